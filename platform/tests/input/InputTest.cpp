/*
 * Feeds made-up finger, mouse, key, scroll and text events through InputFeeder and checks what
 * Input reports for them. A test queues events, calls Frame() so that the runner takes them in,
 * and only then reads Input; the checks depend on that order. Fingers and keys stay held until a
 * release is fed, so a later step in a test builds on the earlier ones. Each test counts on
 * starting with nothing held and the default settings, and the last one checks the screen's
 * defaults, limits and reset.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"
#include "platform/testing/Precondition.h"

using namespace Platform;

namespace
{
void Frame()
{
    // A step lasts 1/60 s: the axis test below expects 3/60 after one step for an axis that eases
    // at 3 per second.
    Runner::Step(1);
}
} // namespace

TEST(Touches, PhasesFollowTheFingerFrameByFrame)
{
    InputFeeder::PointerDown(3, {100, 200});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));

    InputFeeder::PointerMove(3, {110, 230});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the last frame's position: (110 - 100, 230 - 200) = (10, 30). The
    // raw position stays where the finger went down.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 30));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(100, 200));

    // Nothing is fed for this frame, so a held finger must turn Stationary by itself and lose its
    // old delta.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::Zero());

    InputFeeder::PointerUp(3, {110, 230});
    Frame();
    // A lifted finger is still counted for the frame that reports Ended, and is gone one frame
    // later.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Touches, DownAndUpBeforeOneFrameAreSplitOverTwoFrames)
{
    // Both halves of the tap are queued before any frame runs. A touch has one phase per frame, so
    // the release has to wait or Began would be lost.
    InputFeeder::Tap(0, {5, 5});
    InputFeeder::KeyPress(KeyCode::Escape);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The key waits behind the finger's release: order is kept.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // The release frees the queue, so the key's press arrives in this same frame; the key's own
    // release then waits for the next one.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // GetKeyUp holds for a single frame.
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(Touches, CanceledTouchIsReportedAsCanceled)
{
    InputFeeder::PointerDown(1, {5, 5});
    Frame();
    InputFeeder::PointerCancel(1);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(Touches, MultiTouchOffReportsOnlyTheFirstFinger)
{
    Input::SetMultiTouchEnabled(false);
    InputFeeder::PointerDown(0, {10, 10});
    InputFeeder::PointerDown(1, {50, 50});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);

    // The first frame reports finger 0 as Ended and the second drops it. Only after both does a
    // count of zero show that finger 1 did not take its place.
    InputFeeder::PointerUp(0, {10, 10});
    Frame();
    Frame();
    // Finger 1 went down while finger 0 was held: it stays unreported.
    EXPECT_EQ(Input::TouchCount(), 0);

    // Finger 1 is still down, so it appears on the next frame without a new PointerDown.
    Input::SetMultiTouchEnabled(true);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST(Touches, QuickSecondTapNearTheFirstCountsTwo)
{
    InputFeeder::Tap(0, {100, 100});
    // One frame for the press and one for the release, so the second tap starts with the first one
    // finished.
    Frame();
    Frame();
    InputFeeder::Tap(0, {110, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    Frame();
    // The third tap lands exactly where the second did, so only the elapsed second can bring the
    // count back to 1.
    Runner::RunFor(1.0f);
    InputFeeder::Tap(0, {110, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST(TouchesDeathTest, OutOfRangeIndexStopsDebugBuildsAndGivesADefaultTouch)
{
    InputFeeder::PointerDown(3, {10, 10});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // With one touch the only valid index is 0: -1 lies below the range, 1 is the first past its
    // end and 2 is further out.
    for (const int index : {-1, 1, 2})
    {
        // Starts as the real touch, finger 3 at (10, 10), so the zeros expected below can only
        // come from the assignment.
        Touch touch = Input::GetTouch(0);
        EXPECT_PRECONDITION_BROKEN(touch = Input::GetTouch(index), "is out of range");
        // Where a broken precondition stops the program the call never returns, so the fallback
        // value can be checked only in the other builds.
        if (!Testing::PRECONDITIONS_STOP)
        {
            EXPECT_EQ(touch.fingerId, 0) << index;
            EXPECT_EQ(touch.position, Vector2{}) << index;
        }
    }
}

TEST(Mouse, FirstTouchDrivesTheMouseUnlessSwitchedOff)
{
    // Id 4 shows that being the first touch is what counts, not having id 0.
    InputFeeder::PointerDown(4, {300, 400});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(300, 400));
    // A simulated mouse moves and clicks but does not count as a present one.
    EXPECT_FALSE(Input::MousePresent());
    InputFeeder::PointerUp(4, {300, 400});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Input::SetSimulateMouseWithTouches(false);
    Frame();
    InputFeeder::PointerDown(4, {300, 400});
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST(Mouse, MouseAsTouchMakesButtonZeroFingerZero)
{
    InputFeeder::SetMouseAsTouch(true);
    InputFeeder::MouseButtonDown(0, {20, 30});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::MousePresent());

    InputFeeder::MouseMove({40, 30});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::MouseDelta(), Vector2(20, 0));

    InputFeeder::MouseButtonUp(0, {40, 30});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // The right button never becomes a finger.
    InputFeeder::MouseButtonDown(1, {40, 30});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
    // Asking for a button that was never pressed, even one with an unusual number, gives false.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST(Axes, KeyAxisEasesTowardsThePressedSideAndRawSnaps)
{
    InputFeeder::KeyDown(KeyCode::D);
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // At 0.05 a frame the axis is full after 20 steps; the exact 1 after 31 shows that it stops
    // there.
    Runner::Step(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // The opposite side jumps through zero.
    InputFeeder::KeyUp(KeyCode::D);
    // Release and press land in the same frame. Easing back from 1 would give 0.95; the jump to
    // zero first gives -0.05.
    InputFeeder::KeyDown(KeyCode::LeftArrow);
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60.0f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
}

TEST(Axes, ButtonsAndDeltaAxes)
{
    InputFeeder::MouseButtonDown(0, {0, 0});
    InputFeeder::Scroll({0, 2});
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    // The wheel axis scales the raw scroll by 0.1: 2 becomes 0.2, while MouseScrollDelta stays
    // unscaled.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));

    // The press above put the mouse at (0, 0), so the move is (50, -10), which the same 0.1 scale
    // turns into 5 and -1.
    InputFeeder::MouseMove({50, -10});
    Frame();
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST(Axes, TableIsDataAndUnknownNamesAreLoggedOnce)
{
    InputAxis fly;
    fly.name = "Fly";
    fly.positive = KeyCode::F;
    Input::AddAxis(fly);
    InputFeeder::KeyDown(KeyCode::F);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fly"));

    LogCapture log;
    // Two different queries use the same unknown name, yet a single line may be logged.
    EXPECT_EQ(Input::GetAxis("Nope"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Nope"));
    EXPECT_EQ(log.Count("\"Nope\""), 1);
}

TEST(Text, TypedCharactersLastOneFrame)
{
    InputFeeder::Text("ab");
    Frame();
    EXPECT_EQ(Input::InputString(), "ab");
    Frame();
    EXPECT_EQ(Input::InputString(), "");
}

TEST(ScreenValues, DefaultsAndChecks)
{
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::Dpi(), 320.0f);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));

    {
        LogCapture log;
        // Each rejected call logs one line and leaves the old value in place.
        Screen::SetResolution(0, 100);
        Screen::SetDpi(-1.0f);
        EXPECT_EQ(log.Lines().size(), 2u);
    }
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Dpi(), 320.0f);

    // The area is clipped to the screen: x from -10 to 1190 becomes 0 to 1080, while y from 60 to
    // 1860 already fits in 1920.
    Screen::SetSafeArea(Rect(-10, 60, 1200, 1800));
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 60, 1080, 1800));

    // Turning to landscape swaps width and height and replaces the custom safe area with the full
    // screen.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1920, 1080));
    // Going from one landscape to the other must not swap the sides again.
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::Width(), 1920);

    Runtime::ResetForTests();
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}
