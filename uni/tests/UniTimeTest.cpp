/*
 * Exercises the pause manager through its static operations and checks the time scale, the game
 * clock, the raised events and the stack of names. The fixture records what onPause raises, and
 * its tests empty that record with Take(), so an expectation covers the events since the last
 * call. Frames are stepped by hand, because deltas and object destruction show only after a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestScene.h"
#include "uni/time/UniTime.h"

using Platform::SceneObject;
using Platform::Time;
using PauseManager = UniTime::UniTime;

namespace
{
// Registered during static initialisation, since UniTime.cpp adds its own hook only when
// Instance() or OnCreated() first runs, and the fixture adds a listener before either.
const Platform::ResetHook s_pauseReset{&PauseManager::ResetStatics};

struct PauseFixture : ::testing::Test
{
    std::vector<bool> raised;

    void SetUp() override
    {
        // The lambda holds this, so it must not be raised after the fixture is gone;
        // ResetStatics() drops it by clearing onPause.
        PauseManager::onPause.Add([this](bool paused) { raised.push_back(paused); });
    }
    // The swap hands out the record and leaves it empty in one step.
    std::vector<bool> Take()
    {
        std::vector<bool> taken;
        taken.swap(raised);
        return taken;
    }
};

TEST_F(PauseFixture, NestedNamedPausesRestoreTheTimeScaleOnlyWhenTheLastCloses)
{
    PauseManager::Pause("A", true, false);
    PauseManager::Pause("B", true, false);
    // The second open raises true as well, although the state stays paused. The extra parentheses
    // keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Take(), (std::vector<bool>{true, true}));
    EXPECT_EQ(Time::TimeScale(), 0.0f);

    // Game time stands still while any pause is open.
    const float gameTime = Time::GameTime();
    Platform::Testing::StepFrames(5);
    EXPECT_EQ(Time::GameTime(), gameTime);

    PauseManager::Pause("A", false, false);
    EXPECT_TRUE(PauseManager::Paused());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Raised again so listeners can look at the name now on top.
    EXPECT_EQ(Take(), (std::vector<bool>{true}));
    EXPECT_TRUE(PauseManager::IsTheCurrentPauseName("B"));
    EXPECT_FALSE(PauseManager::IsTheCurrentPauseName("A"));

    PauseManager::Pause("B", false, false);
    EXPECT_FALSE(PauseManager::Paused());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Take(), (std::vector<bool>{false}));
    Platform::Testing::StepFrames(1);
    EXPECT_GT(Time::GameTime(), gameTime);
}

TEST_F(PauseFixture, TheSameNameMovesToTheTopUnlessStacked)
{
    struct Case
    {
        const char* name;
        bool stackUp;
        bool pausedAfterOneClose;
    };
    // Both rows open A twice and close it twice. Without stacking, the second open replaces the
    // first entry, so one close empties the stack and the next finds nothing; with stacking, {A,
    // A} needs both closes.
    const std::vector<Case> cases = {
        {"without stacking one entry stands", false, false},
        {"with stacking each request stands", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PauseManager::Pause("A", true, c.stackUp);
        PauseManager::Pause("A", true, c.stackUp);
        PauseManager::Pause("A", false, false);
        EXPECT_EQ(PauseManager::Paused(), c.pausedAfterOneClose);
        PauseManager::Pause("A", false, false);
        EXPECT_FALSE(PauseManager::Paused());
        EXPECT_TRUE(PauseManager::Instance()->pauseNamesStack.empty());
    }

    // Reopening an older name puts it on top.
    PauseManager::Pause("A", true, false);
    PauseManager::Pause("B", true, false);
    // {A} has grown to {A, B}; this call takes A out and appends it again.
    PauseManager::Pause("A", true, false);
    EXPECT_EQ(PauseManager::Instance()->pauseNamesStack, (std::vector<std::string>{"B", "A"}));
    const std::vector<std::string> menus = {"Menu", "A"};
    EXPECT_TRUE(PauseManager::ContainsTheCurrentPauseName(menus));
    // B is open but not on top, so it does not match.
    EXPECT_FALSE(PauseManager::ContainsTheCurrentPauseName(std::vector<std::string>{"B"}));
}

TEST_F(PauseFixture, ClosingWhatIsNotOpenRaisesNothing)
{
    PauseManager::SetPaused(false);
    PauseManager::Pause("Nobody", false, false);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    PauseManager::Pause("A", true, false);
    // Drops the event from opening A, so the next check sees only what closing Nobody raises.
    Take();
    PauseManager::Pause("Nobody", false, false);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(PauseManager::Paused());

    // The nameless form is the empty name.
    PauseManager::SetPaused(true);
    EXPECT_TRUE(PauseManager::IsTheCurrentPauseName(""));
    PauseManager::Pause(false, false);
    EXPECT_TRUE(PauseManager::IsTheCurrentPauseName("A"));
}

TEST(UniTimeDeltaTest, TheDeltaRunsOnRealTimeWhilePausedCapped)
{
    Platform::Testing::StepFrames(2, 1.0f / 30.0f);
    // While time runs it is the frame delta, and asking makes no manager.
    EXPECT_FLOAT_EQ(PauseManager::DeltaTime(), 1.0f / 30.0f);
    EXPECT_EQ(SceneObject::Find(PauseManager::OBJECT_NAME), nullptr);

    PauseManager::SetPaused(true);
    // A new manager's first update measures from 0 instead of the previous frame; later ones
    // settle on one frame of real time.
    Platform::Testing::StepFrames(3, 1.0f / 30.0f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    // The delta is a difference of two start-up times, so rounding calls for a tolerance.
    EXPECT_NEAR(PauseManager::DeltaTime(), 1.0f / 30.0f, 1e-4f);

    Platform::Testing::StepFrames(1, 2.0f);
    EXPECT_FLOAT_EQ(PauseManager::DeltaTime(), 0.1f);
}

TEST(UniTimeLifeTest, ItMakesItselfOnceAndLeavesTimeRunningWhenDestroyed)
{
    // Asking is enough to create the manager, because Paused() goes through Instance().
    EXPECT_FALSE(PauseManager::Paused());
    SceneObject* object = SceneObject::Find(PauseManager::OBJECT_NAME);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<PauseManager>(), PauseManager::Instance());

    // The capture has to exist before the second component is added, or the warning would go
    // unseen.
    Platform::LogCapture log;
    SceneObject::Create("Second")->AddComponent<PauseManager>();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "A singleton can only be instantiated once!"));
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(SceneObject::Find("Second"), nullptr);

    // Pausing first puts the scale at 0, so the 1 below shows the reset in OnDestroyed().
    PauseManager::SetPaused(true);
    Platform::Object::Destroy(object);
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    // Once the application quits no manager is made any more.
    PauseManager::Instance();
    Platform::Testing::StepFrames(1);
    // The manager made above is alive to receive this and set ms_bApplicationEnd.
    Platform::Runtime::SendApplicationQuit();
    // With the live manager gone, the null result below rests on the quit flag.
    Platform::Object::Destroy(SceneObject::Find(PauseManager::OBJECT_NAME));
    Platform::Testing::StepFrames(1);
    EXPECT_FALSE(PauseManager::Paused());
    PauseManager::SetPaused(true);
    EXPECT_EQ(PauseManager::Instance(), nullptr);
    EXPECT_EQ(SceneObject::Find(PauseManager::OBJECT_NAME), nullptr);
}

} // namespace
