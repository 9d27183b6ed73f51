/*
 * Drives buttons through Press, Release, Cancel and Toggle and compares the events they raise with
 * text lines recorded by a ButtonJournal. A recorded line starts with a frame number, so one
 * comparison checks the kind, the order and the timing of the events together. Time moves when a
 * test calls Run, and calls made between two runs share one number. The hub tests reuse the same
 * set-up with the journal on the controlled button, and the last group covers components that
 * listen to a button or act on a UI button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "uni/button/Button.h"
#include "uni/button/ButtonActionTrigger.h"
#include "uni/button/ButtonHubController.h"
#include "uni/button/ControlUIButtonWithUniButton.h"
#include "uni/button/EnforceDeactivateStateWhenButtonNotInteractable.h"
#include "uni/button/uniButton_Debug_OnClick.h"
#include "uni/tests/ButtonJournal.h"

using namespace UniButton;
using Platform::SceneObject;
using UniTesting::ButtonJournal;
using UniTesting::TouchScript;
using Lines = std::vector<std::string>;

namespace
{

// The button belongs to the scene object created for it, so callers get a plain reference and do
// not free it.
Button& MakeButton(const char* name, const std::function<void(Button&)>& configure = {})
{
    return *SceneObject::Create(name)->AddComponentWith<Button>(
        [&](Button& b)
        {
            // Calling an empty std::function throws std::bad_function_call, and the default
            // argument is an empty one.
            if (configure)
            {
                configure(b);
            }
        });
}

// Frames of 0.125 s: every sum of them is exact.
constexpr float FRAME = 0.125f;

// Fixture for tests that need a clock. Tests that loop over several cases use a local journal
// instead, so that one case's lines do not run into the next.
struct ButtonFixture : ::testing::Test
{
    // Must stay above the journal, which takes its address: members are built in the order they
    // are declared.
    TouchScript frames{FRAME};
    ButtonJournal journal{&frames};

    // The journal is attached after the button has been created and configured, so the expected
    // lists start with the first driver call and hold no line for the creation.
    Button& Watched(const std::function<void(Button&)>& configure = {})
    {
        Button& b = MakeButton("Button", configure);
        journal.Watch(b);
        return b;
    }
    // Advances the clock without touches. Run(8) covers 8 * 0.125 = 1 s, and a call made after it
    // is stamped with frame 8.
    void Run(int count) { frames.Run({UniTesting::Idle(count)}); }
};

// ---- Driver calls -------------------------------------------------------------------------------

TEST_F(ButtonFixture, DriverCallsFollowTheButtonType)
{
    // One row of the table: the calls are made in order on a fresh button of the given type, and
    // the events must match exactly, including their order.
    struct Case
    {
        const char* name;
        EButtonType type;
        // The pointer type takes no argument, so &Button::Toggle picks the overload that flips the
        // state, not the one that is given a target state.
        std::vector<void (Button::*)()> calls;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"press then release clicks",
         EButtonType::ClickButton,
         {&Button::Press, &Button::Release},
         {"down", "state", "click", "up", "state"}},
        {"a second press is ignored",
         EButtonType::ClickButton,
         {&Button::Press, &Button::Press},
         {"down", "state"}},
        {"cancel goes up without a click",
         EButtonType::ClickButton,
         {&Button::Press, &Button::Cancel},
         {"down", "state", "up", "state cancel"}},
        {"cancelling an unpressed button raises nothing", EButtonType::ClickButton, {&Button::Cancel}, {}},
        {"releasing an unpressed button raises nothing", EButtonType::ClickButton, {&Button::Release}, {}},
        {"a toggle is released by a second press, without a click",
         EButtonType::ToggleButton,
         {&Button::Press, &Button::Press},
         {"down", "toggle on", "state", "up", "toggle off", "state"}},
        {"a toggle ignores release",
         EButtonType::ToggleButton,
         {&Button::Press, &Button::Release},
         {"down", "toggle on", "state"}},
        {"a toggle cancels",
         EButtonType::ToggleButton,
         {&Button::Press, &Button::Cancel},
         {"down", "toggle on", "state", "up", "toggle off", "state cancel"}},
        {"toggling flips the state",
         EButtonType::ClickButton,
         {&Button::Toggle, &Button::Toggle},
         {"down", "state", "click", "up", "state"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // This journal has no frame source and stamps its lines with 0, which is why the prefix is
        // added to the expected lines below.
        ButtonJournal local;
        Button& b = MakeButton("Button", [&](Button& button) { button.buttonType = c.type; });
        local.Watch(b);
        for (auto call : c.calls)
        {
            (b.*call)();
        }
        Lines expected;
        for (const std::string& line : c.expected)
        {
            expected.push_back("0 " + line);
        }
        EXPECT_EQ(local.lines, expected);
    }
}

// The overload of Toggle with an argument sets a state rather than flipping it, so repeating a
// call must raise nothing, for both button types.
TEST_F(ButtonFixture, ToggleToTheStateItIsInDoesNothing)
{
    for (const EButtonType type : {EButtonType::ClickButton, EButtonType::ToggleButton})
    {
        SCOPED_TRACE(static_cast<int>(type));
        ButtonJournal local;
        Button& b = MakeButton("Button", [&](Button& button) { button.buttonType = type; });
        local.Watch(b);
        b.Toggle(false);
        EXPECT_TRUE(local.lines.empty());
        b.Toggle(true);
        // A toggle raises one line more than a click button on the way down, \"toggle on\", so the
        // test compares line counts before and after instead of a fixed list.
        const std::size_t afterDown = local.lines.size();
        b.Toggle(true);
        EXPECT_EQ(local.lines.size(), afterDown);
        EXPECT_TRUE(b.Pressed());
    }
}

// ---- Timers -------------------------------------------------------------------------------------

TEST_F(ButtonFixture, TheHoldFiresOncePerPress)
{
    Button& b = Watched();
    b.Press();
    // Frames count from 0, so frame 3 ends the first 4 * 0.125 = 0.5 s, and the hold is expected
    // there. The four frames that follow must not raise it again.
    Run(8);
    EXPECT_TRUE(b.IsHeld());
    EXPECT_FLOAT_EQ(b.PressedTime(), 1.0f);
    b.Release();
    EXPECT_FALSE(b.IsHeld());
    EXPECT_EQ(journal.Take(), (Lines{"0 down", "0 state", "3 hold", "8 click", "8 up", "8 state"}));
}

// The expected order matters here: \"up\" and \"state cancel\" come before \"hold\", so a hold
// listener finds the button already up. The release at frame 6 then meets an unpressed button and
// adds no line, in particular no click.
TEST_F(ButtonFixture, AHoldThatCancelsLeavesNothingToClick)
{
    Button& b = Watched([](Button& button) { button.cancel.onHold = true; });
    b.Press();
    Run(6);
    b.Release();
    EXPECT_EQ(journal.Take(), (Lines{"0 down", "0 state", "3 up", "3 state cancel", "3 hold"}));
    EXPECT_FALSE(b.Pressed());
}

TEST_F(ButtonFixture, ARepeatButtonClicksAfterTheFirstDelayThenEveryPeriod)
{
    // Repeat after 0.25 s, then every 0.125 s; the hold would be restarted by every repeat.
    Button& b = Watched(
        [](Button& button)
        {
            button.repeat.repeatButton = true;
            button.repeat.repeatButtonPeriod = 0.125f;
            // Longer than the 0.25 s before the first repeat and the 0.125 s between repeats, so a
            // hold timer that restarts never gets there. One that ran on would fire in frame 2, at
            // 0.375 s, and add a line.
            button.hold.holdDelay = 0.3f;
        });
    b.Press();
    // Take empties the journal, which drops the lines of the first press so that the next Take
    // holds only the repeats.
    journal.Take();
    Run(4);
    // A repeat is a full release and a new press, so the button ends each one down. That is why
    // the final release still yields a click of its own in frame 4.
    const Lines repeat = {"click", "up", "state", "down", "state"};
    Lines expected;
    for (const char* frame : {"1 ", "2 ", "3 "})
    {
        for (const std::string& line : repeat)
        {
            expected.push_back(frame + line);
        }
    }
    EXPECT_EQ(journal.Take(), expected);
    b.Release();
    EXPECT_EQ(journal.Take(), (Lines{"4 click", "4 up", "4 state"}));
}

TEST_F(ButtonFixture, TimersStandStillWhileTheTimeScaleIsZero)
{
    Button& b = Watched();
    b.Press();
    Platform::Time::SetTimeScale(0.0f);
    // At normal speed 20 frames are 2.5 s, far past the frame in which the default hold fires.
    Run(20);
    EXPECT_EQ(b.PressedTime(), 0.0f);
    EXPECT_FALSE(b.IsHeld());
}

// ---- Enabling -----------------------------------------------------------------------------------

TEST_F(ButtonFixture, DisablingCancelsOnlyWhenAsked)
{
    for (const bool cancelOnDisable : {false, true})
    {
        SCOPED_TRACE(cancelOnDisable);
        Button& b = MakeButton("Button", [&](Button& button) { button.cancel.onDisable = cancelOnDisable; });
        ButtonJournal local;
        local.Watch(b);
        b.Press();
        b.SetEnabled(false);
        // Without the option the press survives the disabling, so Pressed() is the opposite of the
        // flag.
        EXPECT_EQ(b.Pressed(), !cancelOnDisable);
        b.SetEnabled(true);
        EXPECT_EQ(local.lines.back(), "0 enable");
    }
}

// Settings travel with a copy, but the pressed state and the listeners do not.
TEST_F(ButtonFixture, ACopyKeepsTheSettingsAndStartsUp)
{
    Button& b = Watched(
        [](Button& button)
        {
            button.buttonType = EButtonType::ToggleButton;
            button.hold.holdDelay = 2.0f;
            button.repeat.repeatButton = true;
        });
    b.Press();
    SceneObject* copy = SceneObject::Instantiate(b.GetSceneObject());
    Button& c = *copy->GetComponent<Button>();
    EXPECT_EQ(c.buttonType, EButtonType::ToggleButton);
    EXPECT_EQ(c.hold.holdDelay, 2.0f);
    EXPECT_TRUE(c.repeat.repeatButton);
    EXPECT_FALSE(c.Pressed());
    // The journal watches only the original, so a press of the copy that added a line would mean
    // its listeners had been copied too.
    const std::size_t before = journal.lines.size();
    c.Press();
    EXPECT_EQ(journal.lines.size(), before);
}

// ---- Hub ----------------------------------------------------------------------------------------

struct ButtonHubFixture : ButtonFixture
{
    Button* a = &MakeButton("A");
    Button* b = &MakeButton("B");
    Button* controlled = &Watched();
    // Declared last because its configuration reads the three buttons above, which must exist by
    // then. The null between the two inputs checks that the hub skips empty entries and still
    // reaches the one after.
    ButtonHubController* hub = SceneObject::Create("Hub")->AddComponentWith<ButtonHubController>(
        [this](ButtonHubController& h)
        {
            h.controlledButton = controlled;
            h.inputButtons = {a, nullptr, b};
        });
};

// Two presses give a single \"down\", and the first release changes nothing. Only the release of
// the last input brings the controlled button up, with a click.
TEST_F(ButtonHubFixture, TheControlledButtonIsDownWhileAnyInputIs)
{
    a->Press();
    b->Press();
    a->Release();
    EXPECT_TRUE(controlled->Pressed());
    b->Release();
    EXPECT_EQ(journal.Take(), (Lines{"0 down", "0 state", "0 click", "0 up", "0 state"}));
}

// The way the last input goes up decides the outcome: an earlier ordinary release of the other
// input does not turn the cancel into a click.
TEST_F(ButtonHubFixture, CancellingTheLastInputCancelsTheControlledButton)
{
    a->Press();
    b->Press();
    a->Release();
    b->Cancel();
    EXPECT_EQ(journal.Take(), (Lines{"0 down", "0 state", "0 up", "0 state cancel"}));
}

TEST_F(ButtonHubFixture, InputsAreIgnoredWhileTheHubIsOff)
{
    hub->SetEnabled(false);
    a->Press();
    EXPECT_FALSE(controlled->Pressed());
    hub->SetEnabled(true);
    controlled->GetSceneObject().SetActive(false);
    b->Press();
    EXPECT_FALSE(controlled->Pressed());
    // Showing the controlled button again enables it, which brings it in line.
    controlled->GetSceneObject().SetActive(true);
    // No input changes after the object is shown again, so the press can only come from the
    // enabling itself, with the inputs still down.
    EXPECT_TRUE(controlled->Pressed());
}

TEST_F(ButtonHubFixture, ADestroyedHubNoLongerListens)
{
    Platform::Object::DestroyImmediate(&hub->GetSceneObject());
    a->Press();
    EXPECT_FALSE(controlled->Pressed());
}

// ---- Components around the button ---------------------------------------------------------------

struct CallCounter : Platform::Component
{
    int calls{0};
    void Count() { ++calls; }
};

TEST_F(ButtonFixture, ActionTriggersForwardTheirEvent)
{
    // The delay equals one frame, so a single Run(1) is enough to reach the hold.
    Button& button = Watched([](Button& b) { b.hold.holdDelay = FRAME; });
    SceneObject* object = SceneObject::Create("Triggers");
    CallCounter* click = object->AddComponent<CallCounter>();
    CallCounter* down = object->AddComponent<CallCounter>();
    CallCounter* up = object->AddComponent<CallCounter>();
    CallCounter* hold = object->AddComponent<CallCounter>();
    // Generic because the four triggers are different types, though each has the button and
    // onEvent fields set here.
    const auto bind = [&](auto* trigger, CallCounter* counter)
    {
        trigger->button = &button;
        trigger->onEvent.AddPersistent(counter, &CallCounter::Count);
    };
    object->AddComponentWith<ButtonActionTrigger_OnClick>([&](auto& t) { bind(&t, click); });
    object->AddComponentWith<ButtonActionTrigger_OnDown>([&](auto& t) { bind(&t, down); });
    object->AddComponentWith<ButtonActionTrigger_OnUp>([&](auto& t) { bind(&t, up); });
    // Kept because this trigger is destroyed below.
    auto* holdTrigger =
        object->AddComponentWith<ButtonActionTrigger_OnHold>([&](auto& t) { bind(&t, hold); });

    button.Press();
    Run(1);
    button.Release();
    EXPECT_EQ(click->calls, 1);
    EXPECT_EQ(down->calls, 1);
    EXPECT_EQ(up->calls, 1);
    EXPECT_EQ(hold->calls, 1);

    Platform::Object::DestroyImmediate(holdTrigger);
    button.Press();
    Run(1);
    EXPECT_EQ(hold->calls, 1);
    // The second press was raised and forwarded by the trigger still there, so the unchanged hold
    // count is due to the destroyed one.
    EXPECT_EQ(down->calls, 2);
}

TEST_F(ButtonFixture, AUIButtonFollowsTheButton)
{
    Button& button = MakeButton("Driver");
    Platform::UI::Button* ui = SceneObject::Create("UI")->AddComponent<Platform::UI::Button>();
    int uiClicks = 0;
    ui->onClick.Add([&] { ++uiClicks; });
    SceneObject::Create("Bridge")->AddComponentWith<ControlUIButtonWithUniButton>(
        [&](ControlUIButtonWithUniButton& bridge)
        {
            bridge.button = &button;
            bridge.uiButton = ui;
        });
    button.Press();
    EXPECT_TRUE(ui->IsPressed());
    button.Release();
    EXPECT_FALSE(ui->IsPressed());
    EXPECT_EQ(uiClicks, 1);
    button.Press();
    button.Cancel();
    // A cancelled press lets the UI button go without a click, so the count stays at the one from
    // the release.
    EXPECT_EQ(uiClicks, 1);
}

TEST_F(ButtonFixture, TheDebugLoggerNamesTheClickedObject)
{
    Button& button = MakeButton("Play");
    button.GetSceneObject().AddComponent<uniButton_Debug_OnClick>();
    // Created before the press so that the line logged by the click falls within the capture.
    Platform::LogCapture log;
    button.Press();
    button.Release();
    EXPECT_TRUE(log.Contains(std::string(uniButton_Debug_OnClick::CLICK_LINE) + "Play"));
}

TEST_F(ButtonFixture, ANonInteractableUIButtonsAnimatorIsHeldInItsDisabledState)
{
    auto controller = std::make_shared<Platform::AnimatorController>("UIButton");
    // The default names serve as parameter names and as state names, so the checks at the end can
    // ask for a state by its trigger.
    const Platform::UI::AnimationTriggers triggers;
    controller->AddParameter(triggers.normalTrigger, Platform::AnimatorParameterType::Trigger);
    controller->AddParameter(triggers.disabledTrigger, Platform::AnimatorParameterType::Trigger);
    auto& layer = controller->AddLayer();
    layer.AddState(triggers.normalTrigger, 1.0f, true);
    layer.AddState(triggers.disabledTrigger, 1.0f, true);
    // Nothing leads back to the normal state, so once the disabled trigger fires the animator
    // stays there.
    layer.AddAnyStateTransition(triggers.disabledTrigger)
        .When(Platform::AnimatorConditionMode::If, triggers.disabledTrigger);

    SceneObject* object = SceneObject::Create("UI");
    Platform::Animator* animator = object->AddComponentWith<Platform::Animator>(
        [&](Platform::Animator& a) { a.SetController(controller); });
    // With no transition of its own the UI button does not drive the animator, which leaves the
    // change of state to the component under test.
    Platform::UI::Button* ui = object->AddComponentWith<Platform::UI::Button>(
        [](Platform::UI::Button& b) { b.SetTransition(Platform::UI::SelectableTransition::None); });
    object->AddComponentWith<EnforceDeactivateStateWhenButtonNotInteractable>(
        [&](EnforceDeactivateStateWhenButtonNotInteractable& e) { e.uiButton = ui; });
    // The first frame confirms the starting state; otherwise an animator that began in the
    // disabled state would pass the last check.
    Run(1);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName(triggers.normalTrigger));
    ui->SetInteractable(false);
    Run(1);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName(triggers.disabledTrigger));
}

} // namespace
