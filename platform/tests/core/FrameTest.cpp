/*
 * Checks the order and timing of the behaviour hooks within a frame, and the clock values that go
 * with them. The behaviours append their label and hook name to the shared g_log, the tests step
 * the Runner, and the log is compared entry by entry. A frame runs outstanding started hooks, then
 * the physics steps that are due, then the frame hooks and last the late hooks. Tests that do not
 * want physics entries raise the fixed step to 1 s, so that one frame never fills it. A separate
 * test checks at compile time which hooks are found for a type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/testing/TestScene.h"

using namespace Platform;

namespace
{
std::vector<std::string> g_log;

// Logs each phase of a behaviour's life. The label is read when a hook runs, so it must be set
// before the first hook that should show it.
class Phases : public Behaviour
{
public:
    std::string label{"x"};
    void OnCreated() override { g_log.push_back(label + ".created"); }
    void OnStarted() override { g_log.push_back(label + ".started"); }
    void OnPhysicsStep() override { g_log.push_back(label + ".physics"); }
    void OnFrame() override { g_log.push_back(label + ".frame"); }
    void OnLateFrame() override { g_log.push_back(label + ".late"); }
};

class StepCounter : public Behaviour
{
public:
    int steps{0};
    void OnPhysicsStep() override { ++steps; }
};

// Clears only the log, which is a global and would otherwise carry entries from one test into the
// next.
class FrameTest : public testing::Test
{
protected:
    void SetUp() override { g_log.clear(); }
};
} // namespace

// The label is assigned after AddComponent, yet "a.created" is expected. During a scene load the
// created hooks therefore wait until the builder has finished, and then run for all objects before
// the first started hook.
TEST_F(FrameTest, LoadedSceneCreatesEverythingBeforeAnyStart)
{
    SceneManager::Register("S", 0,
                           []
                           {
                               for (const char* name : {"a", "b", "c"})
                               {
                                   SceneObject::Create(name)->AddComponent<Phases>()->label = name;
                               }
                           });
    SceneManager::LoadScene("S");
    Time::SetFixedDeltaTime(1.0f); // no physics step in this frame
    Runner::Step(1);
    const std::vector<std::string> expected{"a.created", "b.created", "c.created", "a.started",
                                            "b.started", "c.started", "a.frame",   "b.frame",
                                            "c.frame",   "a.late",    "b.late",    "c.late"};
    EXPECT_EQ(g_log, expected);
}

// The created hook runs inside AddComponentWith, in the middle of the frame. The newcomer then
// gets no started, frame or late hook until the next frame, where it gets all three.
TEST_F(FrameTest, ComponentCreatedDuringFrameStartsNextFrame)
{
    struct Spawner : Behaviour
    {
        // Without this flag the second frame would spawn another component and add entries to the
        // log.
        bool done{false};
        void OnFrame() override
        {
            if (!done)
            {
                done = true;
                GetSceneObject().AddComponentWith<Phases>([](Phases& p) { p.label = "n"; });
            }
        }
    };
    Time::SetFixedDeltaTime(1.0f);
    SceneObject::Create("s")->AddComponent<Spawner>();
    Runner::Step(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"n.created"}));
    Runner::Step(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"n.created", "n.started", "n.frame", "n.late"}));
}

// The frame time equals the fixed step of 0.02 s, so scaled time alone decides the count: 10
// frames at scale 2 hold 0.4 s, or 20 steps. At scale 0.5 a step falls due every second frame,
// which makes 5.
TEST_F(FrameTest, PhysicsStepsPerFrameFollowTheTimeScale)
{
    struct Case
    {
        float scale;
        int expectedSteps;
    };
    for (const Case c : {Case{0.0f, 0}, Case{1.0f, 10}, Case{2.0f, 20}, Case{0.5f, 5}})
    {
        // All cases share one test, so each has to start from a reset runtime before it creates
        // its counter and sets its scale.
        Runtime::ResetForTests();
        StepCounter* counter = SceneObject::Create("c")->AddComponent<StepCounter>();
        Time::SetTimeScale(c.scale);
        Runner::Step(10, 0.02f);
        EXPECT_EQ(counter->steps, c.expectedSteps) << "time scale " << c.scale;
    }
}

// A frame of 1 s is first cut to 1/3 s and then scaled by 2, giving 2/3 s. Game time adds up the
// clamped and scaled value, while the unscaled delta and the real time keep the full second.
TEST_F(FrameTest, DeltaIsClampedAndScaled)
{
    Time::SetTimeScale(2.0f);
    Runner::Step(1, 1.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 1.0f);
    EXPECT_FLOAT_EQ(Time::GameTime(), 2.0f / 3.0f);
    EXPECT_EQ(Time::FrameCount(), 1);
}

// Inside a physics step DeltaTime returns the fixed step, and after the frame it is the frame's
// own delta again. A frame of 0.05 s holds two steps of 0.02 s.
TEST_F(FrameTest, PhysicsStepSeesFixedDelta)
{
    struct Probe : Behaviour
    {
        float seen{0.0f};
        void OnPhysicsStep() override { seen = Time::DeltaTime(); }
    };
    Probe* probe = SceneObject::Create("p")->AddComponent<Probe>();
    Runner::Step(1, 0.05f);
    EXPECT_FLOAT_EQ(probe->seen, 0.02f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
}

TEST_F(FrameTest, DisabledBehaviourGetsNoFrameHooks)
{
    Time::SetFixedDeltaTime(1.0f);
    Phases* p = SceneObject::Create("a")->AddComponent<Phases>();
    p->label = "a";
    Runner::Step(1);
    // The first frame has logged the behaviour's hooks as usual; they are dropped so that only the
    // frame after disabling counts.
    g_log.clear();
    p->SetEnabled(false);
    Runner::Step(1);
    EXPECT_TRUE(g_log.empty());
}

// The victim's behaviour is added first, so its frame hook has already run when the killer
// destroys it, and its late hook is still due in that frame. The dispatch must drop it while it is
// walking its lists.
TEST_F(FrameTest, DestroyInsideFrameHookIsSafe)
{
    struct Killer : Behaviour
    {
        Handle<SceneObject> victim;
        void OnFrame() override
        {
            // In the second frame the handle reads empty, because its object is gone, and the
            // killer does nothing.
            if (victim)
            {
                Object::DestroyImmediate(victim.Get());
            }
        }
    };
    Time::SetFixedDeltaTime(1.0f);
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    b->AddComponent<Phases>()->label = "b";
    a->AddComponent<Killer>()->victim = b;
    Runner::Step(2);
    EXPECT_EQ(SceneObject::Find("b"), nullptr);
}

namespace
{
// Behaviours overriding hooks in every way a game declares them.
class FrameOnly : public Behaviour
{
public:
    std::string label;
    void OnFrame() override { g_log.push_back(label + ".frame"); }
};

// The label stays public so that AddLabelled can set it; only the hook is protected. Dispatch must
// find the override whatever its access.
class LateProtected : public Behaviour
{
public:
    std::string label;

protected:
    void OnLateFrame() override { g_log.push_back(label + ".late"); }
};

class StepPrivate : public Behaviour
{
public:
    std::string label;

private:
    void OnPhysicsStep() override { g_log.push_back(label + ".physics"); }
};

// Overrides nothing itself: its base's protected late hook still runs.
class InheritsLate : public LateProtected
{
};

class PauseAndQuit : public Behaviour
{
public:
    std::string label;
    void OnApplicationPause(bool paused) override
    {
        g_log.push_back(label + (paused ? ".pause" : ".resume"));
    }
    void OnApplicationQuit() override { g_log.push_back(label + ".quit"); }
};

// Sets the label in the initialiser, because outside a scene load the created hook runs before
// AddComponentWith returns.
template <class T> void AddLabelled(const char* name)
{
    SceneObject::Create(name)->AddComponentWith<T>([name](T& t) { t.label = name; });
}
} // namespace

// The checks are static_asserts, so a mistake stops the build and the test body has nothing left
// to do. Each hook list has one bit in the mask: a type without per-frame or application hooks
// gives 0, and one with several gives their bits joined by OR. Phases also overrides created and
// started, but these have no bit in the expected mask.
TEST(HookDispatch, EachTypeIsListedForTheHooksItOverrides)
{
    using Detail::HooksOf;
    constexpr auto bit = [](Detail::HookList list) { return static_cast<std::uint8_t>(1u << list); };
    static_assert(HooksOf<Behaviour>() == 0);
    static_assert(HooksOf<Transform>() == 0);
    static_assert(HooksOf<FrameOnly>() == bit(Detail::FRAME_HOOKS));
    static_assert(HooksOf<LateProtected>() == bit(Detail::LATE_FRAME_HOOKS));
    static_assert(HooksOf<StepPrivate>() == bit(Detail::PHYSICS_STEP_HOOKS));
    static_assert(HooksOf<InheritsLate>() == bit(Detail::LATE_FRAME_HOOKS));
    static_assert(HooksOf<PauseAndQuit>() == (bit(Detail::PAUSE_HOOKS) | bit(Detail::QUIT_HOOKS)));
    static_assert(HooksOf<Phases>() == (bit(Detail::PHYSICS_STEP_HOOKS) | bit(Detail::FRAME_HOOKS) |
                                        bit(Detail::LATE_FRAME_HOOKS)));
    SUCCEED();
}

// Within one hook the behaviours run in the order in which they were added, whatever their type.
// The frame of 0.02 s holds exactly one physics step. The pause and quit behaviour stays silent
// until those events are sent, and they arrive at once without a frame.
TEST_F(FrameTest, HooksReachOverridesHoweverDeclaredInStartOrder)
{
    AddLabelled<StepPrivate>("s");
    AddLabelled<FrameOnly>("f");
    AddLabelled<LateProtected>("l");
    AddLabelled<InheritsLate>("i");
    AddLabelled<Phases>("p");
    AddLabelled<PauseAndQuit>("q");
    Runner::Step(1, 0.02f);
    const std::vector<std::string> expected{"p.created", "p.started", "s.physics", "p.physics", "f.frame",
                                            "p.frame",   "l.late",    "i.late",    "p.late"};
    EXPECT_EQ(g_log, expected);
    g_log.clear();
    Runtime::SendApplicationPause(true);
    Runtime::SendApplicationQuit();
    EXPECT_EQ(g_log, (std::vector<std::string>{"q.pause", "q.quit"}));
}

// A copy must be registered for the same hooks as its original. It takes over the label "o" as
// well, so it is renamed to tell the two apart in the log.
TEST_F(FrameTest, CopiesAndReenabledBehavioursKeepTheirHooks)
{
    Time::SetFixedDeltaTime(1.0f);
    SceneObject* original = SceneObject::Create("o");
    original->AddComponentWith<LateProtected>([](LateProtected& l) { l.label = "o"; });
    SceneObject* copy = SceneObject::Instantiate(*original);
    copy->GetComponent<LateProtected>()->label = "c";
    Runner::Step(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"o.late", "c.late"}));

    // Re-enabled, a behaviour moves to the end of the order.
    g_log.clear();
    original->GetComponent<LateProtected>()->SetEnabled(false);
    original->GetComponent<LateProtected>()->SetEnabled(true);
    Runner::Step(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.late", "o.late"}));
}
