/*
 * Checks the path from keys and axes to buttons. Fed key events reach mappings, lists group
 * mappings under a name such as "Fire", schemes group lists, and the manager answers by list name
 * from the schemes that are active. Small factories build this chain from the inside out, each
 * part on an object of its own. Input is seen only when a frame is stepped, so tests feed a key
 * and then step. Active scheme names, layers and the pause flag are static and outlive a test's
 * objects, hence the reset hooks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputAxis.h"
#include "platform/input/InputFeeder.h"
#include "platform/testing/TestScene.h"
#include "uni/button/Button.h"
#include "uni/input/InputButtonMappingList.h"
#include "uni/input/InputButtonMapping_Axis.h"
#include "uni/input/InputButtonMapping_Button.h"
#include "uni/input/InputButtonMapping_KeyCode.h"
#include "uni/input/InputLayer.h"
#include "uni/input/InputManager.h"
#include "uni/input/InputMappingScheme.h"
#include "uni/input/InputMappingSchemeSelector_Always.h"
#include "uni/input/InputMappingSchemeSelector_ByRuntimePlatform.h"
#include "uni/input/KeyButtonController.h"
#include "uni/tests/ButtonJournal.h"
#include "uni/time/UniTime.h"

using namespace UniButton;
using Platform::Handle;
using Platform::InputFeeder;
using Platform::KeyCode;
using Platform::SceneObject;
using Lines = std::vector<std::string>;

namespace
{
// These statics would otherwise leak between tests: the repeat test leaves the time paused, and
// the selector test leaves "Always" among the active names.
const Platform::ResetHook s_inputManagerReset{&InputManager::ResetStatics};
const Platform::ResetHook s_inputLayerReset{&InputLayer::ResetStatics};
const Platform::ResetHook s_uniTimeReset{&UniTime::UniTime::ResetStatics};

// Frames of 0.125 s: every sum of them, and every axis value below, is exact.
constexpr float FRAME = 0.125f;

void Step(int frames = 1)
{
    Platform::Testing::StepFrames(frames, FRAME);
}

// M cannot be deduced from a lambda through std::function, so callers have to name the mapping
// type.
template <class M> M* Mapping(const std::function<void(M&)>& configure)
{
    return SceneObject::Create("Mapping")->AddComponentWith<M>(configure);
}
InputButtonMapping_KeyCode* KeyMapping(KeyCode key, bool repeat = false, float repeatDelay = 0.01f)
{
    return Mapping<InputButtonMapping_KeyCode>(
        [&](InputButtonMapping_KeyCode& m)
        {
            m.keyCode = key;
            m.repeat = repeat;
            m.repeatDelay = repeatDelay;
        });
}
// The competitors are moved out of the by-value parameter into the component's list, so the
// configuring lambda can be run only once for each call.
InputButtonMapping_Axis* AxisMapping(const std::string& axis,
                                     InputButtonMapping_Axis::EAxisDirection direction, float deadZone,
                                     std::vector<std::string> competitors = {})
{
    return Mapping<InputButtonMapping_Axis>(
        [&](InputButtonMapping_Axis& m)
        {
            m.axisName = axis;
            m.axisDirection = direction;
            m.deadZone = deadZone;
            for (std::string& name : competitors)
            {
                m.concurentialAxes.push_back({std::move(name)});
            }
        });
}
// The object's name is the name of the list: the tests ask the manager for "Fire" or "Move", not
// for a key.
InputButtonMappingList* List(const std::string& name, std::vector<Handle<InputButtonMapping>> mappings)
{
    return SceneObject::Create(name)->AddComponentWith<InputButtonMappingList>(
        [&](InputButtonMappingList& l) { l.inputButtonMappings = std::move(mappings); });
}
// Here too the object's name counts, as it is what ActivateScheme and SetActiveSchemes look for.
InputMappingScheme* Scheme(const std::string& name, std::vector<Handle<InputButtonMappingList>> lists)
{
    return SceneObject::Create(name)->AddComponentWith<InputMappingScheme>(
        [&](InputMappingScheme& s) { s.inputButtonMappingLists = std::move(lists); });
}
InputManager* Manager(std::vector<Handle<InputMappingScheme>> schemes)
{
    return SceneObject::Create("Input")->AddComponentWith<InputManager>(
        [&](InputManager& m) { m.inputMappingSchemes = std::move(schemes); });
}

// Named key axes that read exactly the given values after one frame with their keys held.
class AxisBench
{
public:
    // Lets go of the previous keys first, so that each axis climbs from zero. Value i is driven by
    // the i-th key from A on, through the negative or the positive side according to its sign. One
    // stepped frame then brings the axis to its value.
    void Hold(const std::vector<std::pair<std::string, float>>& values)
    {
        Release();
        std::vector<Platform::InputAxis> axes;
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            const KeyCode key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(i));
            Platform::InputAxis axis;
            axis.name = values[i].first;
            (values[i].second < 0.0f ? axis.negative : axis.positive) = key;
            // An axis grows by its sensitivity times the frame time. For -0.375 the sensitivity is
            // 0.375 / 0.125 = 3, and 3 * 0.125 gives exactly 0.375 on the negative side. A value
            // of zero gives sensitivity zero, so that axis stays at rest with its key held.
            axis.sensitivity = std::fabs(values[i].second) / FRAME;
            // High enough to bring a released axis back to zero in a single frame, which Release
            // depends on.
            axis.gravity = 1000.0f;
            axes.push_back(axis);
            m_held.push_back(key);
        }
        Platform::Input::SetAxes(std::move(axes));
        for (KeyCode key : m_held)
        {
            InputFeeder::KeyDown(key);
        }
        Step();
    }
    void Release()
    {
        for (KeyCode key : m_held)
        {
            InputFeeder::KeyUp(key);
        }
        // With no keys held there is nothing to settle, so no frame is spent.
        if (!m_held.empty())
        {
            Step();
        }
        m_held.clear();
    }

private:
    std::vector<KeyCode> m_held;
};

using Direction = InputButtonMapping_Axis::EAxisDirection;

TEST(InputAxisMappingTest, AnAxisIsHeldPastItsDeadZoneUnlessAStrongerAxisCompetes)
{
    struct Case
    {
        const char* name;
        Direction direction;
        float deadZone;
        float horizontal;
        float vertical;
        bool held;
        float value;
    };
    const std::vector<Case> cases = {
        {"negative, past the dead zone", Direction::Negative, 0.25f, -0.375f, 0.0f, true, -0.375f},
        {"negative, at the dead zone", Direction::Negative, 0.25f, -0.25f, 0.0f, false, -0.25f},
        {"positive, pushed the other way", Direction::Positive, 0.25f, -0.375f, 0.0f, false, -0.375f},
        {"a competitor stronger by more than the threshold", Direction::Positive, 0.0f, 0.25f, 0.375f, false,
         0.0f},
        {"a competitor stronger within the threshold", Direction::Positive, 0.0f, 0.375f, 0.4375f, true,
         0.375f},
        {"a competitor pushed the other way counts by its size", Direction::Positive, 0.0f, 0.25f, -0.375f,
         false, 0.0f},
    };
    AxisBench bench;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Made before the axes move, so that it meets the press as a new one. GetButtonDown must
        // then agree with GetButton.
        InputButtonMapping_Axis* mapping = AxisMapping("Horizontal", c.direction, c.deadZone, {"Vertical"});
        bench.Hold({{"Horizontal", c.horizontal}, {"Vertical", c.vertical}});
        EXPECT_EQ(mapping->GetButton(), c.held);
        EXPECT_EQ(mapping->GetButtonDown(), c.held);
        EXPECT_FLOAT_EQ(mapping->GetAxisValue(), c.value);
    }
}

// The pause stops game time but must not stop the repeat, so the delay has to be measured on real
// time.
TEST(InputRepeatTest, AHeldInputRepeatsOnRealTimeWhileTheGameIsPaused)
{
    UniTime::UniTime::SetPaused(true);
    InputMappingScheme* keys = Scheme("Keys", {List("Fire", {KeyMapping(KeyCode::Space, true, 0.5f)})});
    Manager({keys});
    InputManager::ActivateScheme("Keys", true);

    Step();
    const float gameTime = Platform::Time::GameTime();
    InputFeeder::KeyDown(KeyCode::Space);
    std::vector<int> downs;
    // Held for 1.25 s.
    for (int frame = 0; frame < 10; ++frame)
    {
        // Frame n ends (n + 1) * 0.125 s into the hold, so a delay of 0.5 s takes four frames. The
        // repeats fall on frames 3 and 7, and the next would come on frame 11, after the loop.
        Step();
        if (InputManager::GetButtonDown("Fire"))
        {
            downs.push_back(frame);
        }
    }
    // The press, then 0.5 s and 1.0 s into the hold.
    EXPECT_EQ(downs, (std::vector<int>{0, 3, 7}));
    // Game time has not moved at all, so the repeats cannot have come from it.
    EXPECT_EQ(Platform::Time::GameTime(), gameTime);

    // Released and pressed again, the repeat starts over.
    InputFeeder::KeyUp(KeyCode::Space);
    // The release needs a frame of its own; with the key up and down again in the same frame,
    // there might be no gap to see.
    Step();
    InputFeeder::KeyDown(KeyCode::Space);
    downs.clear();
    for (int frame = 0; frame < 4; ++frame)
    {
        Step();
        if (InputManager::GetButtonDown("Fire"))
        {
            downs.push_back(frame);
        }
    }
    EXPECT_EQ(downs, (std::vector<int>{0, 3}));
}

// Two schemes that answer to the same list names through different inputs, so a result shows which
// scheme was asked. SetUp activates neither of them.
struct TwoSchemes : ::testing::Test
{
    AxisBench bench;
    InputManager* manager{nullptr};

    void SetUp() override
    {
        InputMappingScheme* pad =
            Scheme("Pad", {List("Move", {AxisMapping("Stick", Direction::Positive, 0.0f)}),
                           List("Fire", {KeyMapping(KeyCode::Space)})});
        InputMappingScheme* keys =
            Scheme("Keys", {List("Move", {AxisMapping("Arrows", Direction::Positive, 0.0f)}),
                            List("Fire", {KeyMapping(KeyCode::Return), KeyMapping(KeyCode::Z)})});
        manager = Manager({pad, keys});
    }
};

// Compares magnitudes but returns the signed value: -0.75 beats 0.5. On a tie of 0.5 and -0.5 the
// scheme activated first wins, which is why the second and third cases differ only in the order of
// names.
TEST_F(TwoSchemes, TheStrongestAxisOfTheActiveSchemesWins)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> active;
        float stick;
        float arrows;
        float expected;
    };
    const std::vector<Case> cases = {
        {"the larger magnitude", {"Pad", "Keys"}, -0.75f, 0.5f, -0.75f},
        {"a tie keeps the first scheme met", {"Pad", "Keys"}, 0.5f, -0.5f, 0.5f},
        {"in activation order", {"Keys", "Pad"}, 0.5f, -0.5f, -0.5f},
        {"an inactive scheme is not asked", {"Keys"}, -0.75f, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Replaces the whole set and its order, so nothing carries over from the case before.
        manager->SetActiveSchemes(c.active);
        bench.Hold({{"Stick", c.stick}, {"Arrows", c.arrows}});
        EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), c.expected);
    }
    // A name that no list has reads as zero.
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Nothing"), 0.0f);
}

TEST_F(TwoSchemes, ActivationIsByNameAndOutlivesTheManager)
{
    InputFeeder::KeyDown(KeyCode::Z);
    // Two frames, so that the press itself is already past: once the scheme is active, the key
    // reads as held but not as just pressed.
    Step(2);
    EXPECT_FALSE(InputManager::GetButton("Fire"));

    InputManager::ActivateScheme("Keys", true);
    // Activation takes effect at once, with no frame stepped in between.
    EXPECT_TRUE(InputManager::GetButton("Fire"));
    EXPECT_FALSE(InputManager::GetButtonDown("Fire"));
    EXPECT_FALSE(InputManager::GetButton("Unknown"));

    // Activating twice, then deactivating once, leaves it inactive.
    InputManager::ActivateScheme("Keys", true);
    InputManager::ActivateScheme("Keys", false);
    EXPECT_FALSE(InputManager::GetButton("Fire"));
    // Deactivating an inactive scheme and activating a name without a scheme must both leave the
    // manager's current schemes empty.
    InputManager::ActivateScheme("Keys", false);
    InputManager::ActivateScheme("NoSuchScheme", true);
    EXPECT_TRUE(manager->currentInputMappingSchemes.empty());

    // A name activated without a manager takes effect when the next one is made.
    InputManager::ActivateScheme("Keys", true);
    Platform::Object::DestroyImmediate(&manager->GetSceneObject());
    // Without a manager the static queries still answer, with false and zero.
    EXPECT_FALSE(InputManager::GetButton("Fire"));
    EXPECT_FLOAT_EQ(InputManager::GetAxisValue("Move"), 0.0f);
    // The scheme has an object of its own, so it outlived the first manager and can be given to
    // the next. Z is still held, so the button reads as pressed at once.
    Manager({SceneObject::Find("Keys")->GetComponent<InputMappingScheme>()});
    EXPECT_TRUE(InputManager::GetButton("Fire"));
}

// A selector activates the scheme named after the object it sits on. The platform selector does so
// when being listed differs from invert, so an empty list with invert set always selects. No
// manager exists here: only the static list of names is checked.
TEST(InputSelectorTest, SelectorsActivateTheirSchemeWhenCreated)
{
    Platform::Application::SetPlatform(Platform::RuntimePlatform::Android);
    struct Case
    {
        const char* name;
        std::vector<Platform::RuntimePlatform> platforms;
        bool invert;
        bool selected;
    };
    const std::vector<Case> cases = {
        {"listed", {Platform::RuntimePlatform::IPhone, Platform::RuntimePlatform::Android}, false, true},
        {"not listed", {Platform::RuntimePlatform::Desktop}, false, false},
        {"listed, inverted", {Platform::RuntimePlatform::Android}, true, false},
        {"empty list, inverted", {}, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SceneObject::Create("Touch")->AddComponentWith<InputMappingSchemeSelector_ByRuntimePlatform>(
            [&](InputMappingSchemeSelector_ByRuntimePlatform& s)
            {
                s.runtimePlatforms = c.platforms;
                s.invert = c.invert;
            });
        EXPECT_EQ(InputManager::ms_oActiveInputMappingSchemeNames, c.selected ? Lines{"Touch"} : Lines{});
        // Empties the list of names again for the next case.
        InputManager::ActivateScheme("Touch", false);
    }
    SceneObject::Create("Always")->AddComponent<InputMappingSchemeSelector_Always>();
    EXPECT_EQ(InputManager::ms_oActiveInputMappingSchemeNames, Lines{"Always"});
}

// A button driven by two named inputs, "Fire" on Space and "Jump" on J. The journal has no script
// to count frames, so its lines all begin with 0.
struct KeyDriven : ::testing::Test
{
    UniTesting::ButtonJournal journal;
    Button* button{nullptr};
    KeyButtonController* controller{nullptr};

    // Must be called first in each test, since the button's type is set while the button is being
    // created. The last step lets one frame pass before any key is fed.
    void Make(EButtonType type)
    {
        Manager({Scheme(
            "Keys", {List("Fire", {KeyMapping(KeyCode::Space)}), List("Jump", {KeyMapping(KeyCode::J)})})});
        InputManager::ActivateScheme("Keys", true);
        button =
            SceneObject::Create("Button")->AddComponentWith<Button>([&](Button& b) { b.buttonType = type; });
        controller = button->GetSceneObject().AddComponentWith<KeyButtonController>(
            [&](KeyButtonController& k)
            {
                k.controlledButton = button;
                // These are names of mapping lists, not key codes.
                k.keys = {"Fire", "Jump"};
            });
        journal.Watch(*button);
        Step();
    }
    // Feeds a single change and steps one frame, so the controller sees each change separately.
    void Key(KeyCode key, bool down)
    {
        down ? InputFeeder::KeyDown(key) : InputFeeder::KeyUp(key);
        Step();
    }
};

TEST_F(KeyDriven, AClickButtonClicksWhenTheLastOfItsKeysIsReleased)
{
    Make(EButtonType::ClickButton);
    Key(KeyCode::Space, true);
    Key(KeyCode::J, true);
    // J is still held, so this release changes nothing: the journal shows only the first press.
    Key(KeyCode::Space, false);
    EXPECT_EQ(journal.Take(), (Lines{"0 down", "0 state"}));
    Key(KeyCode::J, false);
    EXPECT_EQ(journal.Take(), (Lines{"0 click", "0 up", "0 state"}));
}

// The first press switches the button on. Neither the release nor the second press adds a line, so
// keys cannot switch it off again.
TEST_F(KeyDriven, AToggleButtonIsOnlyPressedByKeys)
{
    Make(EButtonType::ToggleButton);
    Key(KeyCode::Space, true);
    Key(KeyCode::Space, false);
    Key(KeyCode::Space, true);
    EXPECT_EQ(journal.Take(), (Lines{"0 down", "0 toggle on", "0 state"}));
}

TEST_F(KeyDriven, AButtonThatIsNotUsableIsCancelledAndLeftAlone)
{
    Make(EButtonType::ClickButton);
    Key(KeyCode::Space, true);
    // Drops the lines of the press, so the next check sees only what disabling causes.
    journal.Take();
    button->SetEnabled(false);
    Step();
    // The press ends as a cancel, with no click.
    EXPECT_EQ(journal.Take(), (Lines{"0 up", "0 state cancel"}));
    Key(KeyCode::J, true);
    EXPECT_TRUE(journal.Take().empty());

    // Usable again, it follows the next key down.
    button->SetEnabled(true);
    Step();
    // Space is still held from before the button was disabled, so it has to come up before it can
    // go down again. J stays held all the while.
    Key(KeyCode::Space, false);
    Key(KeyCode::Space, true);
    EXPECT_EQ(journal.Take(), (Lines{"0 enable", "0 down", "0 state"}));

    // Cancelling from code writes the same lines as disabling the button, and does so without a
    // frame being stepped.
    controller->Cancel();
    EXPECT_EQ(journal.Take(), (Lines{"0 up", "0 state cancel"}));
}

// A layer never mentioned before counts as active. Switching off is not counted: after two
// deactivations a single activation brings the layer back, and other layers are not touched.
TEST(InputLayerTest, EveryLayerIsActiveUntilSwitchedOff)
{
    EXPECT_TRUE(InputLayer::IsActive("Menu"));
    InputLayer::Activate("Menu", false);
    InputLayer::Activate("Menu", false);
    EXPECT_FALSE(InputLayer::IsActive("Menu"));
    EXPECT_TRUE(InputLayer::IsActive("Game"));
    InputLayer::Activate("Menu", true);
    EXPECT_TRUE(InputLayer::IsActive("Menu"));
}

} // namespace
