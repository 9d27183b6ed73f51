/*
 * Plays scripted fingers and mouse buttons into touch button controllers and compares the events
 * that follow, frame by frame, with expected lines. A test builds its rigs on a shared corner
 * zone, lets a journal watch the button, the controller or both, and then runs the script. Each
 * journal line starts with the script's frame number, which goes on counting over several Run
 * calls, and Take() empties the journal so that the next check sees later events only. The sharing
 * tests put several rigs on one script and one journal to show which of them gets a finger.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/AllocationCounter.h"
#include "uni/tests/ButtonJournal.h"
#include "uni/tests/GeometryScene.h"
#include "uni/tests/TouchScene.h"
#include "uni/tests/TouchScript.h"
#include "uni/touch/TouchLayer.h"
#include "uni/touch/TouchUtility.h"
#include "uni/zones/TouchZone_ScreenRectangle.h"

using namespace UniButton;
using namespace UniTesting;
using Platform::SceneObject;
using Platform::Vector2;
using Lines = std::vector<std::string>;

namespace
{
// Hands the static reset to the platform. One test below sets deactivateMultiTouch and does not
// put it back itself.
const Platform::ResetHook s_touchUtilityReset{&TouchUtility::ResetStatics};

// The zone: the 100-pixel square at the bottom-left corner of the screen.
constexpr Vector2 IN{50.0f, 50.0f};
constexpr Vector2 IN_TOO{20.0f, 80.0f};
constexpr Vector2 OUT{500.0f, 500.0f};

// The component belongs to its scene object; callers get a reference and must not delete it.
TouchZone_ScreenRectangle& CornerZone()
{
    return *SceneObject::Create("Zone")->AddComponentWith<TouchZone_ScreenRectangle>(
        [](TouchZone_ScreenRectangle& z) {
            z.screenRectangle.rectangle = {0.0f, 0.0f, 100.0f, 100.0f};
        });
}

// Common ground for the tests: camera, usage registry and corner zone are made anew for each test,
// because GoogleTest builds a fresh fixture and calls SetUp every time.
struct TouchFixture : TouchTest
{
    void SetUp() override
    {
        TouchTest::SetUp();
        UniTests::MakePixelCamera();
        MakeUsageManager();
        zone = &CornerZone();
    }
    // A controller on the corner zone; the button's own hold is kept out of the way.
    TouchRig Rig(const std::function<void(TouchButtonController&)>& configure = {},
                 const std::function<void(Button&)>& configureButton = {}, const std::string& name = "Rig")
    {
        return MakeTouchRig(
            name,
            [&](TouchButtonController& c)
            {
                // The zone is set before the test's own configure runs, so a test can still
                // replace it.
                c.touchZones = {zone};
                if (configure)
                {
                    configure(c);
                }
            },
            [&](Button& b)
            {
                // A thousand seconds is far longer than any script here, so the button's own hold
                // cannot mix with EndOnHold, which the controller times itself. A test's
                // configureButton runs later and may change it.
                b.hold.holdDelay = 1000.0f;
                if (configureButton)
                {
                    configureButton(b);
                }
            });
    }

    TouchZone_ScreenRectangle* zone{nullptr};
};

// ---- Modes --------------------------------------------------------------------------------------

struct ModeCase
{
    // One row of the mode table: how to set up the rig, what the fingers do and which lines must
    // come out. The last two fields have defaults, so a row names them only when it needs another
    // button type or frame length.
    const char* name;
    std::function<void(TouchButtonController&)> configure;
    // One entry is one frame, except Idle(n), which stands for n frames: after Down and Idle(5),
    // the next entry is frame 6.
    std::vector<TouchFrame> script;
    // The number in front is the frame of the event, counted from 0. Order within a frame matters
    // too, as whole lists are compared.
    Lines expected;
    // An empty function means the button is left as Rig() made it. The hold rows pass {} here just
    // to reach frameSeconds.
    std::function<void(Button&)> configureButton{};
    float frameSeconds{1.0f / 60.0f};
};

// Sets the three modes together. Unless told otherwise the touch may move to another valid finger,
// so a row that wants a plain end with a second finger down has to pass DontTransfertTouch.
void Modes(TouchButtonController& c, ETouchEndMode end, ETouchCancelationMode cancel,
           ETouchTransfertMode transfer = ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd)
{
    c.touchEndMode = end;
    c.touchCancelationMode = cancel;
    c.touchTransfertMode = transfer;
}

// The three points lie on both sides of the swipe limit: 5 pixels from IN already count as a
// swipe, 4 do not, and 10 are well past it. All of them stay inside the zone, so leaving it plays
// no part.
const Vector2 FIVE_RIGHT{IN.x + 5.0f, IN.y};
const Vector2 FOUR_RIGHT{IN.x + 4.0f, IN.y};
const Vector2 TEN_RIGHT{IN.x + 10.0f, IN.y};

const std::vector<ModeCase>& ModeCases()
{
    using E = ETouchEndMode;
    using C = ETouchCancelationMode;
    // Built on the first call, when the const points above already have their values. A swipe is
    // noticed one frame before it ends the touch: down at x 50 on frame 0, at 55 on frame 1 with
    // "swipe on", click on frame 2 while the finger is still held. The later lift adds nothing.
    // The hold rows use frames of 0.125 s, so half a second is reached on frame 4 (4 x 0.125),
    // while a lift on frame 3, after 0.375 s, cancels.
    static const std::vector<ModeCase> cases = {
        {"release inside clicks",
         [](auto& c) { Modes(c, E::EndOnRelease, C::CancelWhenReleaseOutOfZone); },
         {{Down(0, IN)}, {Up(0, IN)}},
         {"0 down", "0 state", "1 click", "1 up", "1 state"}},
        {"release outside cancels",
         [](auto& c) { Modes(c, E::EndOnRelease, C::CancelWhenReleaseOutOfZone); },
         {{Down(0, IN)}, {Move(0, OUT)}, {Up(0, OUT)}},
         {"0 down", "0 state", "1 swipe on", "2 up", "2 state cancel", "2 swipe off"}},
        {"release outside clicks when never cancelled",
         [](auto& c) { Modes(c, E::EndOnRelease, C::NeverCancel); },
         {{Down(0, IN)}, {Move(0, OUT)}, {Up(0, OUT)}},
         {"0 down", "0 state", "1 swipe on", "2 click", "2 up", "2 state", "2 swipe off"}},
        {"dragging out cancels at once",
         [](auto& c) {
             // With no transfer, leaving the zone on frame 1 cancels in that same frame and the
             // lift on frame 2 is silent. In the next row finger 1 takes over instead: the button
             // stays down through frame 2 and clicks when that finger lifts on frame 3.
             Modes(c, E::EndOnRelease, C::CancelWhenCursorOutOfZone, ETouchTransfertMode::DontTransfertTouch);
         },
         {{Down(0, IN)}, {Move(0, OUT)}, {Up(0, OUT)}},
         {"0 down", "0 state", "1 swipe on", "1 up", "1 state cancel", "1 swipe off"}},
        {"dragging out moves to another finger in the zone",
         [](auto& c) { Modes(c, E::EndOnRelease, C::CancelWhenCursorOutOfZone); },
         {{Down(0, IN)}, {Down(1, IN_TOO)}, {Move(0, OUT)}, {Up(1, IN_TOO)}, {Up(0, OUT)}},
         {"0 down", "0 state", "2 swipe on", "3 swipe off", "3 click", "3 up", "3 state"}},
        {"a swipe of exactly five pixels ends the touch with a click",
         [](auto& c) { Modes(c, E::EndOnSwipe, C::CancelWhenReleaseOutOfZone); },
         {{Down(0, IN)}, {Move(0, FIVE_RIGHT)}, Idle(), {Up(0, FIVE_RIGHT)}},
         {"0 down", "0 state", "1 swipe on", "2 click", "2 up", "2 state", "2 swipe off"}},
        {"lifting before the swipe distance cancels",
         [](auto& c) { Modes(c, E::EndOnSwipe, C::CancelWhenReleaseOutOfZone); },
         {{Down(0, IN)}, {Move(0, FOUR_RIGHT)}, {Up(0, FOUR_RIGHT)}},
         {"0 down", "0 state", "2 up", "2 state cancel"}},
        {"a swipe or a lift both click",
         [](auto& c) { Modes(c, E::EndOnSwipeOrOnRelease, C::CancelWhenReleaseOutOfZone); },
         {{Down(0, IN)}, {Up(0, IN)}, {Down(0, IN)}, {Move(0, TEN_RIGHT)}, Idle(), {Up(0, TEN_RIGHT)}},
         {"0 down", "0 state", "1 click", "1 up", "1 state", "2 down", "2 state", "3 swipe on", "4 click",
          "4 up", "4 state", "4 swipe off"}},
        {"a swipe cancels when the mode says so",
         [](auto& c) { Modes(c, E::EndOnRelease, C::CancelWhenSwiped); },
         {{Down(0, IN)}, {Move(0, TEN_RIGHT)}, Idle(), {Up(0, TEN_RIGHT)}},
         {"0 down", "0 state", "1 swipe on", "2 up", "2 state cancel", "2 swipe off"}},
        {"moving away and back turns the swipe flag on and off",
         [](auto& c) { Modes(c, E::EndOnRelease, C::CancelWhenReleaseOutOfZone); },
         {{Down(0, IN)}, {Move(0, TEN_RIGHT)}, {Move(0, FOUR_RIGHT)}, {Up(0, FOUR_RIGHT)}},
         {"0 down", "0 state", "1 swipe on", "2 swipe off", "3 click", "3 up", "3 state"}},
        {"holding half a second ends the touch with a click",
         [](auto& c) { Modes(c, E::EndOnHold, C::CancelWhenReleaseOutOfZone); },
         {{Down(0, IN)}, Idle(5), {Up(0, IN)}},
         {"0 down", "0 state", "4 click", "4 up", "4 state"},
         {},
         0.125f},
        {"lifting before the hold time cancels",
         [](auto& c) { Modes(c, E::EndOnHold, C::CancelWhenReleaseOutOfZone); },
         {{Down(0, IN)}, Idle(2), {Up(0, IN)}},
         {"0 down", "0 state", "3 up", "3 state cancel"},
         {},
         0.125f},
        {"a finger that touched down elsewhere is not taken when it slides in",
         [](auto&) {},
         {{Down(0, OUT)}, {Move(0, IN)}, {Up(0, IN)}},
         {}},
        {"without the need to tap a new finger is taken on the next frame",
         [](auto& c) { c.touchStartMode = ETouchStartMode::DontNeedToTap; },
         {{Down(0, IN)}, Idle(), {Up(0, IN)}},
         {"1 down", "1 state", "2 click", "2 up", "2 state"}},
        {"without the need to tap a finger sliding in is taken",
         [](auto& c) { c.touchStartMode = ETouchStartMode::DontNeedToTap; },
         {{Down(0, OUT)}, {Move(0, IN)}, {Up(0, IN)}},
         {"1 down", "1 state", "2 click", "2 up", "2 state"}},
        {"without the need to tap a held mouse button is taken at once",
         [](auto& c) { c.touchStartMode = ETouchStartMode::DontNeedToTap; },
         {{MouseDown(0, IN)}, {MouseUp(0, IN)}},
         {"0 down", "0 state", "1 click", "1 up", "1 state"}},
        {"a mouse button outside the click filter is ignored",
         [](auto&) {},
         {{MouseDown(1, IN)}, {MouseUp(1, IN)}, {MouseDown(0, IN)}, {MouseUp(0, IN)}},
         {"2 down", "2 state", "3 click", "3 up", "3 state"}},
        {"two taps within the click window start on the second",
         [](auto& c) { c.clickCountRules.numberOfClickNeeded = 2; },
         {{Down(0, IN)}, {Up(0, IN)}, {Down(0, IN)}, {Up(0, IN)}},
         {"2 down", "2 state", "3 click", "3 up", "3 state"}},
        {"two taps further apart than the click window start nothing",
         [](auto& c) { c.clickCountRules.numberOfClickNeeded = 2; },
         {{Down(0, IN)}, {Up(0, IN)}, Idle(6), {Down(0, IN)}, {Up(0, IN)}},
         {}},
        {"lifting one of two fingers moves the touch to the other, still pressed",
         [](auto& c) { Modes(c, E::EndOnRelease, C::CancelWhenReleaseOutOfZone); },
         {{Down(0, IN)}, {Down(1, IN_TOO)}, {Up(0, IN)}, Idle(), {Up(1, IN_TOO)}},
         {"0 down", "0 state", "4 click", "4 up", "4 state"}},
        {"without the transfer a lift ends the touch though another finger is held",
         [](auto& c) {
             // Same script as the row before, which clicks on frame 4 when the second finger
             // lifts. Here the first lift, on frame 2, ends the touch, and finger 1 starts no new
             // one because it did not tap again.
             Modes(c, E::EndOnRelease, C::CancelWhenReleaseOutOfZone,
                   ETouchTransfertMode::DontTransfertTouch);
         },
         {{Down(0, IN)}, {Down(1, IN_TOO)}, {Up(0, IN)}, Idle(), {Up(1, IN_TOO)}},
         {"0 down", "0 state", "2 click", "2 up", "2 state"}},
        {"an end on a swipe is never transferred",
         [](auto& c) { Modes(c, E::EndOnSwipe, C::CancelWhenReleaseOutOfZone); },
         {{Down(0, IN)},
          {Down(1, IN_TOO)},
          {Move(0, TEN_RIGHT)},
          Idle(),
          {Up(0, TEN_RIGHT)},
          {Up(1, IN_TOO)}},
         {"0 down", "0 state", "2 swipe on", "3 click", "3 up", "3 state", "3 swipe off"}},
        {"a toggle is pressed by one tap and released by the next, without a click",
         [](auto&) {},
         {{Down(0, IN)}, {Up(0, IN)}, {Down(0, IN)}, {Up(0, IN)}},
         {"0 down", "0 toggle on", "0 state", "2 up", "2 toggle off", "2 state"},
         [](Button& b) { b.buttonType = EButtonType::ToggleButton; }},
    };
    // The reference stays valid for the whole run because the table is static. In its last row the
    // toggle changes when a finger goes down, on frames 0 and 2; the lifts on frames 1 and 3 give
    // no lines.
    return cases;
}

TEST_F(TouchFixture, ModesDecideWhenATouchStartsEndsAndCounts)
{
    for (const ModeCase& c : ModeCases())
    {
        SCOPED_TRACE(c.name);
        TouchRig rig = Rig(c.configure, c.configureButton);
        // A new script for each row restarts the frame count, which the expected lines rely on.
        TouchScript script(c.frameSeconds);
        ButtonJournal journal(&script);
        journal.Watch(*rig.button);
        // The swipe lines come from the controller and the others from the button; one journal
        // keeps both in the order they happened.
        journal.Watch(*rig.controller);
        script.Run(c.script);
        EXPECT_EQ(journal.lines, c.expected);
        // A click button must not be left pressed by any row. Toggles are exempt, since their
        // pressed state outlasts the finger.
        EXPECT_FALSE(rig.button->Pressed() && rig.button->buttonType == EButtonType::ClickButton);
        // All rows use the same zone and mostly finger 0, so a rig left alive would react to the
        // next row's script as well.
        Platform::Object::DestroyImmediate(rig.object);
    }
}

TEST_F(TouchFixture, FollowsThePositionAndKeepsItAfterTheEnd)
{
    TouchRig rig = Rig();
    TouchScript script;
    // Finger 3 is the only one down, which shows that the controller reports the finger's own
    // index and not its place among the current touches.
    script.Run({{Down(3, IN)}, {Move(3, TEN_RIGHT)}});
    EXPECT_TRUE(rig.controller->IsTouched());
    EXPECT_TRUE(rig.controller->IsSwiping());
    EXPECT_EQ(rig.controller->CurrentTouchIndex(), 3);
    EXPECT_EQ(rig.controller->StartTouchPosition(), IN);
    EXPECT_EQ(rig.controller->CurrentTouchPosition(), TEN_RIGHT);
    // From x 50 to x 60 at the same height: a distance of 10 and a movement of (10, 0, 0).
    EXPECT_FLOAT_EQ(rig.controller->TouchDistanceFromStart(), 10.0f);
    EXPECT_EQ(rig.controller->TouchMovementFromStart(), Platform::Vector3(10.0f, 0.0f, 0.0f));
    script.Run({{Up(3, TEN_RIGHT)}});
    EXPECT_FALSE(rig.controller->IsTouched());
    // The last position outlives the touch, so code that runs after the end can still read where
    // the finger left.
    EXPECT_EQ(rig.controller->CurrentTouchPosition(), TEN_RIGHT);
}

TEST_F(TouchFixture, FingersAreIgnoredWhenTheFrameworkTurnsThemOff)
{
    TouchRig rig = Rig();
    // Only fingers are switched off: frames 0 and 1 pass in silence, and the mouse press on frame
    // 2 works as usual.
    TouchUtility::deactivateMultiTouch = true;
    TouchScript script;
    ButtonJournal journal(&script);
    journal.Watch(*rig.button);
    script.Run({{Down(0, IN)}, {Up(0, IN)}, {MouseDown(0, IN)}, {MouseUp(0, IN)}});
    EXPECT_EQ(journal.lines, (Lines{"2 down", "2 state", "3 click", "3 up", "3 state"}));
}

TEST_F(TouchFixture, TimersStandStillWhileTheTimeScaleIsZero)
{
    TouchRig rig = Rig([](TouchButtonController& c) { c.touchEndMode = ETouchEndMode::EndOnHold; });
    TouchScript script(0.125f);
    ButtonJournal journal(&script);
    journal.Watch(*rig.button);
    // Frames 1 and 2 bring the hold to 0.25 s of the 0.5 s it needs.
    script.Run({{Down(0, IN)}, Idle(2)});
    Platform::Time::SetTimeScale(0.0f);
    script.Run({Idle(10)});
    // Frames 3 to 12 ran at time scale zero and added nothing. Taking the lines here also clears
    // them for the next check.
    EXPECT_EQ(journal.Take(), (Lines{"0 down", "0 state"}));
    Platform::Time::SetTimeScale(1.0f);
    script.Run({Idle(2)});
    // Frames 13 and 14 add the missing 2 x 0.125 s, so the hold completes on frame 14.
    EXPECT_EQ(journal.Take(), (Lines{"14 click", "14 up", "14 state"}));
}

TEST_F(TouchFixture, TheClickWindowCountsScaledTime)
{
    // Two taps 8 frames (0.133 real seconds) apart: inside the 0.1 s window only at half speed.
    const struct
    {
        // Scaled time is what is compared with the window: 0.133 x 0.5 = 0.067 s fits into 0.1 s,
        // 0.133 x 1 does not.
        float timeScale;
        Lines expected;
    } cases[] = {
        {0.5f, {"8 down", "8 state", "9 click", "9 up", "9 state"}},
        {1.0f, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.timeScale);
        // The row with scale 1 comes last, so the test ends at normal speed.
        Platform::Time::SetTimeScale(c.timeScale);
        TouchRig rig = Rig([](TouchButtonController& t) { t.clickCountRules.numberOfClickNeeded = 2; });
        TouchScript script;
        ButtonJournal journal(&script);
        journal.Watch(*rig.button);
        script.Run({{Down(0, IN)}, {Up(0, IN)}, Idle(6), {Down(0, IN)}, {Up(0, IN)}});
        EXPECT_EQ(journal.lines, c.expected);
        Platform::Object::DestroyImmediate(rig.object);
    }
}

// ---- The controlled button ----------------------------------------------------------------------

TEST_F(TouchFixture, DisablingTheButtonCancelsTheTouchAndReenablingSearchesAgain)
{
    // The start mode decides what happens to a finger that stayed down while the button was
    // disabled.
    struct Case
    {
        ETouchStartMode mode;
        Lines afterReenabling;
    };
    const std::vector<Case> cases = {
        // A plain controller needs a new tap.
        {ETouchStartMode::MustTap, {"2 enable", "4 down", "4 state"}},
        // This one takes the finger still held at once.
        {ETouchStartMode::MustTapButDontNeedToOnEnable, {"2 enable", "2 down", "2 state"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TouchRig rig = Rig([&](TouchButtonController& t) { t.touchStartMode = c.mode; });
        TouchScript script;
        ButtonJournal journal(&script);
        journal.Watch(*rig.button);
        // Disables the button before frame 1 and enables it before frame 2. The callback stays on
        // the script, so it also serves the second Run, where frame 2 falls; from frame 3 on it
        // does nothing.
        script.beforeFrame = [&](int frame)
        {
            if (frame == 1 || frame == 2)
            {
                rig.button->SetEnabled(frame == 2);
            }
        };
        script.Run({{Down(0, IN)}, Idle()});
        // The finger is still held on frame 1, so the cancel comes from the disabled button alone.
        EXPECT_EQ(journal.Take(), (Lines{"0 down", "0 state", "1 up", "1 state cancel"}));
        EXPECT_FALSE(rig.controller->ButtonEnabled());
        if (c.mode == ETouchStartMode::MustTap)
        {
            // Frame 2 enables the button, frame 3 lifts the old finger and frame 4 taps again;
            // only this tap starts a touch.
            script.Run({Idle(), {Up(0, IN)}, {Down(0, IN)}});
        }
        else
        {
            script.Run({Idle()});
        }
        EXPECT_EQ(journal.Take(), c.afterReenabling);
        EXPECT_TRUE(rig.controller->ButtonEnabled());
        // Lifts the finger, so that the next case begins with a real touch-down.
        script.Run({{Up(0, IN)}});
        Platform::Object::DestroyImmediate(rig.object);
    }
}

TEST_F(TouchFixture, DisablingTheControllerCancelsItsTouch)
{
    TouchRig rig = Rig();
    TouchScript script;
    script.Run({{Down(0, IN)}});
    // Stops the test if the press never happened, since the checks for "not pressed" below would
    // then pass without proving anything.
    ASSERT_TRUE(rig.button->Pressed());
    // No frame runs after this line: the cancel and the return of the finger to the registry both
    // happen within the call.
    rig.controller->SetEnabled(false);
    EXPECT_FALSE(rig.button->Pressed());
    EXPECT_FALSE(rig.controller->IsTouched());
    EXPECT_FALSE(TouchUsageManager::IsTouchUsedExclusively(0));
}

TEST_F(TouchFixture, AControllerWithoutAButtonStillFollowsTouches)
{
    TouchRig rig = Rig();
    // Without a button the controller still finds the finger, measures the swipe and ends the
    // touch; only the button events are gone.
    rig.controller->controlledButton = nullptr;
    TouchScript script;
    ButtonJournal journal(&script);
    journal.Watch(*rig.controller);
    script.Run({{Down(0, IN)}, {Move(0, TEN_RIGHT)}});
    EXPECT_TRUE(rig.controller->IsTouched());
    script.Run({{Up(0, TEN_RIGHT)}});
    EXPECT_EQ(journal.lines, (Lines{"1 swipe on", "2 swipe off"}));
}

TEST_F(TouchFixture, MustTapButDontNeedToOnStartTakesAHeldFingerWhenFirstUpdated)
{
    TouchScript script;
    // The finger goes down before the controller exists. A mode that insists on a tap would miss
    // it, because no new touch-down follows.
    script.Run({{Down(0, IN)}, Idle()});
    TouchRig rig = Rig([](TouchButtonController& c)
                       { c.touchStartMode = ETouchStartMode::MustTapButDontNeedToOnStart; });
    script.Run({Idle()});
    EXPECT_TRUE(rig.button->Pressed());
    EXPECT_EQ(rig.controller->CurrentTouchIndex(), 0);
}

// ---- Zones of the controller --------------------------------------------------------------------

TEST_F(TouchFixture, IncludedAndExcludedZonesCombine)
{
    TouchZone_ScreenRectangle& hole =
        *SceneObject::Create("Hole")->AddComponentWith<TouchZone_ScreenRectangle>(
            [](TouchZone_ScreenRectangle& z) {
                // The last two values are width and height: the hole covers 40 to 60 on both axes,
                // so {50, 50} lies in it and {10, 10} does not.
                z.screenRectangle.rectangle = {40.0f, 40.0f, 20.0f, 20.0f};
            });
    struct Case
    {
        const char* name;
        std::vector<Platform::Handle<TouchZoneBase>> included;
        std::vector<Platform::Handle<TouchZoneBase>> excluded;
        bool in;
        bool inHole;
        bool out;
    };
    // A point counts when the included list is empty or one of its entries holds the point, and no
    // excluded entry does. A null entry stands for the whole screen in either list, which is why
    // it opens everything in the first and closes everything in the second.
    const std::vector<Case> cases = {
        {"no zones: the whole screen", {}, {}, true, true, true},
        {"the corner", {zone}, {}, true, true, false},
        {"the corner but its hole", {zone}, {&hole}, true, false, false},
        {"a missing included entry takes every point", {nullptr, zone}, {}, true, true, true},
        {"a missing excluded entry leaves no point", {zone}, {nullptr}, false, false, false},
    };
    const TouchRig rig = Rig();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One rig serves all rows: the lists are read when a point is tested, so replacing them
        // takes effect without running a frame.
        rig.controller->touchZones = c.included;
        rig.controller->touchZonesExcluded = c.excluded;
        EXPECT_EQ(rig.controller->IsInTheTouchZone({10.0f, 10.0f}), c.in);
        EXPECT_EQ(rig.controller->IsInTheTouchZone({50.0f, 50.0f}), c.inHole);
        EXPECT_EQ(rig.controller->IsInTheTouchZone(OUT), c.out);
    }
}

// ---- Sharing fingers ----------------------------------------------------------------------------

struct SharingFixture : TouchFixture
{
    void SetUp() override
    {
        TouchFixture::SetUp();
        MakeScheduler();
    }
    // Makes a rig with a given order and usage mode. Its name goes in front of its journal lines,
    // as in "0 high down". A caller may drop the returned rig, because the scene keeps the object
    // alive.
    TouchRig Sharing(const std::string& name, int order, ETouchUsageMode usage,
                     const std::function<void(TouchButtonController&)>& more = {})
    {
        TouchRig rig = Rig(
            [&](TouchButtonController& c)
            {
                c.touchSortingOrder = order;
                c.touchUsageMode = usage;
                if (more)
                {
                    // Runs last, so it can override everything set so far, the order and usage
                    // mode included.
                    more(c);
                }
            },
            {}, name);
        // Only the button is watched, so no swipe lines appear unless a test also watches the
        // controller.
        journal.Watch(*rig.button, name + " ");
        return rig;
    }

    // Must stay above the journal, which is given its address: members are built in this order and
    // destroyed in reverse.
    TouchScript script;
    ButtonJournal journal{&script};
};

TEST_F(SharingFixture, AFingerInTwoExclusiveZonesGoesToTheHigherPriority)
{
    TouchRig low = Sharing("low", 1, ETouchUsageMode::UseTouchExclusively);
    Sharing("high", 2, ETouchUsageMode::UseTouchExclusively);
    script.Run({{Down(0, IN)}, {Up(0, IN)}});
    // The low rig leaves no line at all: the finger was taken before its turn, and it gets nothing
    // when the finger lifts.
    EXPECT_EQ(journal.Take(),
              (Lines{"0 high down", "0 high state", "1 high click", "1 high up", "1 high state"}));

    // Order 3 now beats 2. The change is made on a living controller and already counts for the
    // touch on the very next frame, frame 2.
    low.controller->SetTouchSortingOrder(3);
    script.Run({{Down(0, IN)}});
    EXPECT_EQ(journal.Take(), (Lines{"2 low down", "2 low state"}));
}

TEST_F(SharingFixture, AFingerUsedWithoutExclusivityIsShared)
{
    Sharing("low", 1, ETouchUsageMode::DontUseTouchExclusively);
    Sharing("high", 2, ETouchUsageMode::DontUseTouchExclusively);
    script.Run({{Down(0, IN)}});
    // Both start in the same frame, and the greater order is still served first.
    EXPECT_EQ(journal.Take(), (Lines{"0 high down", "0 high state", "0 low down", "0 low state"}));
    EXPECT_FALSE(TouchUsageManager::IsTouchUsedExclusively(0));
}

TEST_F(SharingFixture, AnExclusiveFingerIsHeldUntilItLifts)
{
    TouchRig low = Sharing("low", 1, ETouchUsageMode::UseTouchExclusively);
    TouchRig high = Sharing("high", 2, ETouchUsageMode::UseTouchExclusively);
    script.Run({{Down(0, IN)}, {Down(1, IN_TOO)}});
    EXPECT_EQ(high.controller->CurrentTouchIndex(), 0);
    // Finger 0 is held by the other rig, so the lower one waits and takes finger 1 when it lands
    // on frame 1.
    EXPECT_EQ(low.controller->CurrentTouchIndex(), 1);
    EXPECT_TRUE(TouchUsageManager::IsTouchUsedExclusively(0));
    EXPECT_TRUE(TouchUsageManager::IsTouchUsedExclusively(1));

    script.Run({{Up(0, IN)}});
    EXPECT_FALSE(TouchUsageManager::IsTouchUsedExclusively(0));
    EXPECT_EQ(journal.Take(), (Lines{"0 high down", "0 high state", "1 low down", "1 low state",
                                     "2 high click", "2 high up", "2 high state"}));
    // Only finger 1 is still registered; the lift of finger 0 removed its entry in the same frame.
    EXPECT_EQ(TouchUsageManager::ms_oInstance->usedTouches.Count(), 1u);
}

TEST_F(SharingFixture, WithoutAUsageRegistryNoFingerIsExclusive)
{
    // Removes the registry before any controller is made. With nowhere to record a claim, the
    // exclusive mode acts like the shared one and both rigs take the finger.
    Platform::Object::DestroyImmediate(&TouchUsageManager::ms_oInstance->GetSceneObject());
    Sharing("low", 1, ETouchUsageMode::UseTouchExclusively);
    Sharing("high", 2, ETouchUsageMode::UseTouchExclusively);
    script.Run({{Down(0, IN)}});
    EXPECT_EQ(journal.Take(), (Lines{"0 high down", "0 high state", "0 low down", "0 low state"}));
}

TEST_F(SharingFixture, AReleaseCancelsTheCoUsersWithAGreaterOrderOnly)
{
    // The releasing controller ends on a swipe while the others follow the finger on.
    Sharing("releaser", 5, ETouchUsageMode::CancelOtherTouchOnRelease,
            [](TouchButtonController& c) { c.touchEndMode = ETouchEndMode::EndOnSwipe; });
    // The followers never cancel by themselves, so any cancel seen below was forced on them by the
    // releaser.
    const auto follower = [](TouchButtonController& c)
    { c.touchCancelationMode = ETouchCancelationMode::NeverCancel; };
    Sharing("six", 6, ETouchUsageMode::DontUseTouchExclusively, follower);
    TouchRig five = Sharing("five", 5, ETouchUsageMode::DontUseTouchExclusively, follower);
    TouchRig four = Sharing("four", 4, ETouchUsageMode::DontUseTouchExclusively, follower);
    script.Run({{Down(0, IN)}, {Move(0, TEN_RIGHT)}});
    // Throws away the lines of frames 0 and 1; the swipe made on frame 1 ends the releaser's touch
    // on frame 2.
    journal.Take();
    script.Run({Idle()});
    // Order 6 is greater than 5 and is cancelled, before the releaser reports its own click. An
    // equal order (5) and a smaller one (4) keep their touch.
    EXPECT_EQ(journal.Take(), (Lines{"2 six up", "2 six state cancel", "2 releaser click", "2 releaser up",
                                     "2 releaser state"}));
    EXPECT_TRUE(five.button->Pressed());
    EXPECT_TRUE(four.button->Pressed());
}

TEST_F(SharingFixture, AReleaseComparesOrdersOnlyWhateverTheLayers)
{
    // Each call puts its layer above the earlier ones, which leaves High at the top.
    TouchLayer::AddLayerOnTop("Low");
    TouchLayer::AddLayerOnTop("Mid");
    TouchLayer::AddLayerOnTop("High");
    const auto onLayer = [](const char* layer, ETouchEndMode end, ETouchCancelationMode cancel)
    {
        // Captures by copy, because the returned function outlives this call. Of the layer name
        // only the pointer is copied, which is enough for the string literals passed below.
        return [=](TouchButtonController& c)
        {
            c.touchSortingLayerName = layer;
            c.touchEndMode = end;
            c.touchCancelationMode = cancel;
        };
    };
    Sharing("releaser", 5, ETouchUsageMode::CancelOtherTouchOnRelease,
            onLayer("Mid", ETouchEndMode::EndOnSwipe, ETouchCancelationMode::CancelWhenReleaseOutOfZone));
    // A greater order on a higher layer is cancelled; a smaller order on a lower layer is not.
    TouchRig sixHigh =
        Sharing("sixHigh", 6, ETouchUsageMode::DontUseTouchExclusively,
                onLayer("High", ETouchEndMode::EndOnRelease, ETouchCancelationMode::NeverCancel));
    TouchRig fourLow =
        Sharing("fourLow", 4, ETouchUsageMode::DontUseTouchExclusively,
                onLayer("Low", ETouchEndMode::EndOnRelease, ETouchCancelationMode::NeverCancel));
    script.Run({{Down(0, IN)}, {Move(0, TEN_RIGHT)}, Idle()});
    // Kept in a variable because the iterators given to find must come from one and the same list.
    const Lines lines = journal.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2 releaser click"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2 sixHigh state cancel"), lines.end());
    EXPECT_FALSE(sixHigh.controller->IsTouched());
    EXPECT_TRUE(fourLow.controller->IsTouched());
    EXPECT_TRUE(fourLow.button->Pressed());
}

TEST_F(SharingFixture, FingerZeroAndMouseButtonZeroAreOneIndex)
{
    // The same contact may come as a finger and as the mouse: an exclusive hold on one blocks both.
    TouchRig finger = Sharing("finger", 2, ETouchUsageMode::UseTouchExclusively);
    TouchRig mouse = Sharing("mouse", 1, ETouchUsageMode::UseTouchExclusively);
    script.Run({{Down(0, IN)}, {MouseDown(0, IN_TOO)}, Idle()});
    // The finger rig has the greater order and takes index 0 on frame 0. The mouse press on frame
    // 1 then meets an index already in use, although it is at another point.
    EXPECT_EQ(finger.controller->CurrentTouchIndex(), 0);
    EXPECT_FALSE(mouse.controller->IsTouched()) << "index 0 is held exclusively";
    EXPECT_TRUE(TouchUsageManager::IsTouchUsedExclusively(0));
    // Mouse button 1 is another index: with it in the filter, it is taken.
    mouse.controller->clickFilter.mouseButtons = {0, 1};
    script.Run({{MouseDown(1, IN_TOO)}});
    EXPECT_TRUE(mouse.controller->IsTouched());
    EXPECT_EQ(mouse.controller->CurrentTouchIndex(), 1);
}

TEST_F(SharingFixture, AForcedStartTakesTheFingerFromEveryOtherUser)
{
    TouchRig holder = Sharing("holder", 9, ETouchUsageMode::UseTouchExclusively);
    // With order 0 against 9 this rig would lose any normal search, so only the forced start can
    // give it the finger.
    TouchRig taker = Sharing("taker", 0, ETouchUsageMode::UseTouchExclusively);
    journal.Watch(*taker.controller, "taker ");
    script.Run({{Down(0, IN)}});
    journal.Take();
    // The holder is cancelled before the taker starts, so the two never hold the finger together.
    taker.controller->ForceStartTouch(0, true);
    // Between frames 0 and 1.
    EXPECT_EQ(journal.Take(), (Lines{"1 holder up", "1 holder state cancel", "1 taker down", "1 taker state",
                                     "1 taker swipe on"}));
    EXPECT_FALSE(holder.controller->IsTouched());
    EXPECT_TRUE(taker.controller->IsTouched());

    // The holder does not take the finger back; the taker follows it to its end.
    script.Run({Idle(), {Up(0, IN)}});
    // The finger has not moved since it landed, so the swipe flag raised by the forced start drops
    // again on frame 1. The lift on frame 2 is then a normal click.
    EXPECT_EQ(journal.Take(), (Lines{"1 taker swipe off", "2 taker click", "2 taker up", "2 taker state"}));
}

TEST_F(SharingFixture, AForcedStartOfAFingerThatIsNotDownDoesNothing)
{
    TouchRig taker = Sharing("taker", 0, ETouchUsageMode::UseTouchExclusively);
    // Runs one frame without any contact, so index 4 cannot be found when the start is forced.
    script.Run({Idle()});
    taker.controller->ForceStartTouch(4, false);
    EXPECT_FALSE(taker.controller->IsTouched());
    EXPECT_TRUE(journal.lines.empty());
}

// Measures the same 60 frames twice, with the controllers and without them, and demands equal
// allocation counts.
TEST_F(SharingFixture, FollowingFingersAddsNoAllocationToAFrame)
{
    std::vector<TouchRig> rigs;
    for (int i = 0; i < 6; ++i)
    {
        rigs.push_back(
            Sharing("rig" + std::to_string(i), i,
                    i % 2 ? ETouchUsageMode::UseTouchExclusively : ETouchUsageMode::DontUseTouchExclusively));
    }
    // Starts the touches and the swipe before counting, so that what these first steps may
    // allocate stays out of the measurement.
    script.Run({{Down(0, IN), Down(1, IN_TOO)}, {Move(0, TEN_RIGHT)}});
    journal.Take();
    std::vector<TouchFrame> moves;
    for (int i = 0; i < 60; ++i)
    {
        // x runs from 10 to 39 and starts over after 30 frames; with y at 40 and 60 both fingers
        // stay inside the zone.
        const float x = 10.0f + static_cast<float>(i % 30);
        // All frames are prepared here, so building them does not count as an allocation of the
        // run.
        moves.push_back({Move(0, {x, 40.0f}), Move(1, {x, 60.0f})});
    }
    // The same frames without the controllers give what the rest of the runtime allocates.
    const auto allocationsOf = [&]
    {
        const long before = Platform::Testing::AllocationCount();
        script.Run(moves);
        return Platform::Testing::AllocationCount() - before;
    };
    const long withControllers = allocationsOf();
    // The rigs must go between the two measurements, or the second would not be a baseline.
    for (const TouchRig& rig : rigs)
    {
        Platform::Object::DestroyImmediate(rig.object);
    }
    EXPECT_EQ(withControllers, allocationsOf());

    // Proves that the counter works: if it stood still, the comparison above would hold whatever
    // the controllers did.
    const long before = Platform::Testing::AllocationCount();
    const auto allocated = std::make_unique<int>(1);
    EXPECT_GT(Platform::Testing::AllocationCount() - before, 0);
}

TEST_F(TouchFixture, ACopyKeepsTheSettingsAndPointsAtItsOwnButton)
{
    TouchRig rig = Rig(
        [](TouchButtonController& c)
        {
            c.touchEndMode = ETouchEndMode::EndOnHold;
            c.swipe.minDistance = 12.0f;
            c.clickFilter.mouseButtons = {1, 0};
        });
    TouchScript script;
    // The original is in the middle of a touch when it is copied, so the last two checks show that
    // a running touch is not part of what a copy takes over.
    script.Run({{Down(0, IN)}});
    SceneObject* copy = SceneObject::Instantiate(*rig.object);
    const auto* controller = copy->GetComponent<TouchButtonController>();
    // The reference to the button is redirected to the one on the copied object; otherwise the
    // copy would press the original's button.
    EXPECT_EQ(controller->controlledButton.Get(), copy->GetComponent<Button>());
    EXPECT_EQ(controller->touchEndMode, ETouchEndMode::EndOnHold);
    EXPECT_EQ(controller->swipe.minDistance, 12.0f);
    // The order of the entries is kept as well, 1 before 0.
    EXPECT_EQ(controller->clickFilter.mouseButtons, (std::vector<int>{1, 0}));
    EXPECT_EQ(controller->touchZones.size(), 1u);
    EXPECT_FALSE(controller->IsTouched());
    EXPECT_EQ(controller->CurrentTouchIndex(), -1);
}

} // namespace
