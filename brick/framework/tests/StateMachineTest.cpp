/*
 * Drives a state machine component inside a loaded scene and checks its callbacks, log lines and
 * state times. The machine under test registers its states while it initialises, and their
 * callbacks append to lists on the machine itself. A test usually brings it into a starting state,
 * clears those lists, acts, and compares what was added since. State time moves when a test steps
 * frames, so a switch without a step leaves it at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brick/framework/StateMachine.h"
#include "brick/framework/tests/FrameworkTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"

namespace
{
using Qel::StateMachine;

// A float that is widened to double when state times are compared, hence the 1e-6 tolerance: three
// steps give about 0.06, not exactly 0.06.
constexpr float STEP = 0.02f;

// Registers A and B (and C, whose enter switches to A); records every callback in m_events.
class Machine : public StateMachine
{
public:
    std::vector<std::string> m_events;
    // Gets one entry for each "update" entry in m_events, whichever of A or B ran, so back() is
    // the latest update of either state.
    std::vector<double> m_updateTimes;
    int m_postInitializeCount{0};

protected:
    bool Initialize() override
    {
        for (const char* name : {"A", "B"})
        {
            // The callbacks outlive this loop, so each holds its own copy of the name and writes
            // through the machine that registered it.
            const std::string n = name;
            AddState(
                n,
                [this, n](double t)
                {
                    m_events.push_back("update " + n);
                    m_updateTimes.push_back(t);
                    return false;
                },
                [this, n] { m_events.push_back("enter " + n); },
                [this, n] { m_events.push_back("leave " + n); });
        }
        // C's enter runs while SetState("C") is still in progress, which makes the inner switch to
        // A a nested call.
        AddState(
            "C", nullptr, [this] { SetState("A"); }, nullptr);
        return StateMachine::Initialize();
    }
    void PostInitialize() override { ++m_postInitializeCount; }
};

class StateMachineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Whole log lines are compared as text, so the clock must stand still; it is set before
        // the scene loads and the machine is created.
        Qel::Log::SetClock(&BrickTests::ZeroClock);
        // The object's name becomes the "[Board]" prefix in the expected log lines.
        Platform::Testing::LoadScene(
            "machine",
            [this] { m_machine = Platform::SceneObject::Create("Board")->AddComponent<Machine>(); });
    }
    Machine& M() { return *m_machine.Get(); }
    void Physics(int steps) { Platform::Testing::StepFrames(steps, STEP); }

    Platform::Handle<Machine> m_machine;
};

TEST_F(StateMachineTest, CreationRunsTheInitialisePhasesOnce)
{
    EXPECT_EQ(M().m_postInitializeCount, 1);
    // Registering states enters none of them.
    EXPECT_EQ(M().CurState(), nullptr);
    EXPECT_FALSE(M().IsState("A"));
}

TEST_F(StateMachineTest, SwitchLeavesThenTracesThenEnters)
{
    Platform::LogCapture capture;
    StateMachine::State* a = M().SetState("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "A");
    StateMachine::State* b = M().SetState("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(M().CurState(), b);
    EXPECT_EQ(M().CurStateName(), "B");
    EXPECT_TRUE(M().IsState("B"));
    // The first switch has no state to leave, so the list starts with "enter A".
    EXPECT_EQ(M().m_events, (std::vector<std::string>{"enter A", "leave A", "enter B"}));
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, BrickTests::BrickLine(Qel::Log::Level::Trace, "[Board] Set state: A"));
    EXPECT_EQ(capture.Lines()[1].text, BrickTests::BrickLine(Qel::Log::Level::Trace, "[Board] Set state: B"));
}

TEST_F(StateMachineTest, SettingTheCurrentStateAgainChangesNothing)
{
    M().SetState("A");
    Physics(3);
    const double before = M().CurState()->StateTime();
    // Drops the "enter A" and the three updates from the setup, so that an empty list below means
    // no callback ran.
    M().m_events.clear();
    Platform::LogCapture capture;
    // Null means "no switch" here as well as for an unregistered name; the log tells them apart,
    // silent here and one error line there.
    EXPECT_EQ(M().SetState("A"), nullptr);
    EXPECT_TRUE(M().m_events.empty());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_DOUBLE_EQ(M().CurState()->StateTime(), before);
    Physics(1);
    EXPECT_GT(M().CurState()->StateTime(), before);
}

TEST_F(StateMachineTest, UnregisteredNameIsAnErrorAndKeepsTheCurrentState)
{
    M().SetState("A");
    M().m_events.clear();
    Platform::LogCapture capture;
    EXPECT_EQ(M().SetState("Missing"), nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::LogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text,
              BrickTests::BrickLine(Qel::Log::Level::Error, "[Board] Not registered state - Missing"));
    EXPECT_EQ(M().CurStateName(), "A");
    EXPECT_TRUE(M().m_events.empty());
}

TEST_F(StateMachineTest, UpdateGetsTheTimeInTheStatePerPhysicsStepAndFalseDoesNotStopIt)
{
    M().SetState("A");
    Physics(3);
    ASSERT_EQ(M().m_updateTimes.size(), 3u);
    // The time is advanced before the callback gets it: the first update sees 0.02 rather than 0,
    // the third 0.06.
    EXPECT_NEAR(M().m_updateTimes[0], STEP, 1e-6);
    EXPECT_NEAR(M().m_updateTimes[2], 3 * STEP, 1e-6);
    EXPECT_EQ(M().CurStateName(), "A");

    M().SetState("B");
    // B starts from zero although A had reached 0.06, and its first update then gets 0.02.
    EXPECT_DOUBLE_EQ(M().CurState()->StateTime(), 0.0);
    M().ResetStateTime();
    Physics(1);
    EXPECT_NEAR(M().m_updateTimes.back(), STEP, 1e-6);
}

TEST_F(StateMachineTest, PushSwitchPopReentersTheSavedStateFromZero)
{
    M().SetState("A");
    Physics(2);
    M().PushState();
    M().SetState("B");
    M().m_events.clear();
    // Popping is a real switch: B is left, A is entered again, and A's time restarts at 0 instead
    // of resuming at the 0.04 it had when pushed.
    M().PopState();
    EXPECT_EQ(M().m_events, (std::vector<std::string>{"leave B", "enter A"}));
    EXPECT_EQ(M().CurStateName(), "A");
    EXPECT_DOUBLE_EQ(M().CurState()->StateTime(), 0.0);

    M().m_events.clear();
    // The first pop used up the saved entry, so a second one has nothing to return to and keeps A.
    M().PopState();
    EXPECT_TRUE(M().m_events.empty());
    EXPECT_EQ(M().CurStateName(), "A");
}

TEST_F(StateMachineTest, RemovingTheCurrentStateLeavesItButKeepsItsName)
{
    M().SetState("A");
    M().m_events.clear();
    EXPECT_TRUE(M().RemoveState("A"));
    EXPECT_EQ(M().m_events, (std::vector<std::string>{"leave A"}));
    EXPECT_EQ(M().CurState(), nullptr);
    // IsState goes by the remembered name, so it still answers true while CurState is already
    // null. Code that needs a live state must check CurState.
    EXPECT_TRUE(M().IsState("A"));
    EXPECT_FALSE(M().RemoveState("A"));
    EXPECT_EQ(M().SetState("A"), nullptr);
}

TEST_F(StateMachineTest, StateRemovedInsideItsOwnUpdateStaysValidForTheCall)
{
    // Captured by reference, so it must outlive the steps below.
    bool ran = false;
    M().AddState(
        "Self",
        [this, &ran](double)
        {
            M().RemoveState("Self");
            // Uses a capture after the state has been removed; if removal destroyed the running
            // callback at once, this write would go through a dead object.
            ran = true;
            return true;
        },
        nullptr, nullptr);
    M().SetState("Self");
    Physics(2);
    EXPECT_TRUE(ran);
    EXPECT_EQ(M().CurState(), nullptr);
}

TEST_F(StateMachineTest, DisableDropsTheStateWithoutLeavingAndEnableDoesNotRestoreIt)
{
    M().SetState("A");
    M().m_events.clear();
    M().SetEnabled(false);
    // Unlike RemoveState, disabling runs no leave callback, so cleanup placed in a leave callback
    // does not happen here.
    EXPECT_TRUE(M().m_events.empty());
    EXPECT_EQ(M().CurState(), nullptr);
    EXPECT_TRUE(M().IsState("A"));
    M().SetEnabled(true);
    // Steps after enabling would add "update A" entries if the dropped state had come back.
    Physics(3);
    EXPECT_TRUE(M().m_events.empty());
    // A fresh entry, not a repeat of the dropped one.
    ASSERT_NE(M().SetState("A"), nullptr);
    EXPECT_EQ(M().m_events, (std::vector<std::string>{"enter A"}));
}

TEST_F(StateMachineTest, EnterThatSwitchesAgainReturnsTheFinalState)
{
    StateMachine::State* result = M().SetState("C");
    ASSERT_NE(result, nullptr);
    // SetState("C") enters C, whose callback enters A; the outer call then reports A, the state
    // that is current at the end, and not the C it was asked for.
    EXPECT_EQ(result->Name(), "A");
    EXPECT_TRUE(M().IsState("A"));
}

TEST_F(StateMachineTest, DuplicateAddReturnsNothingAndKeepsTheFirst)
{
    bool replacedEntered = false;
    EXPECT_EQ(M().AddState(
                  "A", nullptr, [&] { replacedEntered = true; }, nullptr),
              nullptr);
    // Entering A shows which registration survived: the flag would be set by the second, "enter A"
    // is recorded by the first.
    M().SetState("A");
    EXPECT_FALSE(replacedEntered);
    EXPECT_EQ(M().m_events, (std::vector<std::string>{"enter A"}));
}

TEST_F(StateMachineTest, CopyRegistersStatesOfItsOwn)
{
    Platform::SceneObject* copy = Platform::SceneObject::Instantiate(M().GetSceneObject());
    auto* other = copy->GetComponent<Machine>();
    ASSERT_NE(other, nullptr);
    // Both lists start empty, so an entry shows which machine's callback ran. Had the copy taken
    // over the original's callbacks, "enter A" would land in the original's list, since they
    // capture that machine.
    other->m_events.clear();
    M().m_events.clear();
    other->SetState("A");
    EXPECT_EQ(other->m_events, (std::vector<std::string>{"enter A"}));
    EXPECT_TRUE(M().m_events.empty());
    EXPECT_EQ(M().CurState(), nullptr);
}

} // namespace
