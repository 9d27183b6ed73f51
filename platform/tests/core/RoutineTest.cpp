/*
 * Drives coroutines and delayed calls frame by frame and checks when each part runs. Host's
 * routines append a word to `trace` as they pass each wait, so comparing the trace after a Step or
 * RunFor shows which waits have ended. A routine's first segment runs inside StartRoutine, and
 * later ones run while the Runner advances frames. Other tests stop routines by handle, name,
 * deactivation or destruction, and the last two cover Invoke and its repeating form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace Platform;

namespace
{
class Host : public Behaviour
{
public:
    std::vector<std::string> trace;

    Routine Steps()
    {
        trace.push_back("begin");
        co_await NextFrame{};
        trace.push_back("frame");
        co_await EndOfFrame{};
        trace.push_back("end");
    }

    Routine Game(float seconds)
    {
        co_await WaitSeconds{seconds};
        trace.push_back("game");
    }

    Routine Real(float seconds)
    {
        co_await WaitRealSeconds{seconds};
        trace.push_back("real");
    }

    // Has no end of its own, so the trace stops growing only when something stops the routine.
    Routine Forever()
    {
        while (true)
        {
            trace.push_back("tick");
            co_await NextFrame{};
        }
    }

    Routine Inner()
    {
        trace.push_back("inner.begin");
        co_await NextFrame{};
        trace.push_back("inner.end");
    }

    Routine Outer()
    {
        trace.push_back("outer.begin");
        // Waits for Inner to finish; the outer routine does not run in between.
        co_await Inner();
        trace.push_back("outer.end");
    }

    // The routine keeps a copy of the pointer and not of the flag, so the flag must outlive the
    // wait.
    Routine Until(bool* flag)
    {
        co_await WaitUntil{[flag] { return *flag; }};
        trace.push_back("until");
    }

    Routine Physics()
    {
        co_await NextPhysicsStep{};
        trace.push_back("physics");
    }
};

Host* MakeHost()
{
    return SceneObject::Create("host")->AddComponent<Host>();
}
} // namespace

TEST(Routines, FirstSegmentRunsInsideStart)
{
    Host* h = MakeHost();
    h->StartRoutine(h->Steps());
    EXPECT_EQ(h->trace, (std::vector<std::string>{"begin"}));
    Runner::Step(1);
    // A single step passes both waits: the next frame begins, then the same frame ends.
    EXPECT_EQ(h->trace, (std::vector<std::string>{"begin", "frame", "end"}));
}

TEST(Routines, NextFrameWaitStartedInAFrameHookResumesNextFrame)
{
    struct Starter : Behaviour
    {
        int resumedFrame{-1};
        bool started{false};
        Routine Body()
        {
            co_await NextFrame{};
            resumedFrame = static_cast<int>(Time::FrameCount());
        }
        void OnFrame() override
        {
            if (!started)
            {
                // Set before the start so that later frames do not start a second routine and
                // overwrite the recorded frame.
                started = true;
                StartRoutine(Body());
            }
        }
    };
    Starter* s = SceneObject::Create("s")->AddComponent<Starter>();
    Runner::Step(3);
    // The hook starts the routine in frame 1. A wait that also ended in frame 1 would record 1.
    EXPECT_EQ(s->resumedFrame, 2);
}

TEST(Routines, DeactivationStopsButDisablingDoesNot)
{
    Host* h = MakeHost();
    h->StartRoutine(h->Forever());
    h->SetEnabled(false);
    Runner::Step(2);
    // One tick inside StartRoutine and two from the frames, although the component is disabled.
    EXPECT_EQ(h->trace.size(), 3u);
    h->GetSceneObject().SetActive(false);
    Runner::Step(2);
    EXPECT_EQ(h->trace.size(), 3u);
    h->GetSceneObject().SetActive(true);
    Runner::Step(2);
    EXPECT_EQ(h->trace.size(), 3u) << "a stopped routine stays stopped";
}

TEST(Routines, ParentDeactivationStopsChildRoutines)
{
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", &parent->GetTransform());
    Host* h = child->AddComponent<Host>();
    h->StartRoutine(h->Forever());
    parent->SetActive(false);
    Runner::Step(2);
    // The single tick is the one from StartRoutine. The child was never deactivated itself; its
    // parent's state is enough.
    EXPECT_EQ(h->trace.size(), 1u);
}

TEST(Routines, GameSecondsFreezeAtTimeScaleZeroRealSecondsGoOn)
{
    Host* h = MakeHost();
    h->StartRoutine(h->Game(0.5f));
    h->StartRoutine(h->Real(0.5f));
    Time::SetTimeScale(0.0f);
    // One second of frames ends the 0.5 s real wait, while game time stands still at scale 0.
    Runner::RunFor(1.0f);
    EXPECT_EQ(h->trace, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1.0f);
    // The game wait still has its full 0.5 s to go, which 0.6 s at scale 1 covers.
    Runner::RunFor(0.6f);
    EXPECT_EQ(h->trace, (std::vector<std::string>{"real", "game"}));
}

TEST(Routines, GameSecondsResumeOnTheFirstFramePastTheirTime)
{
    Host* h = MakeHost();
    h->StartRoutine(h->Game(0.1f));
    // Five frames of 0.02 s come to about 0.1 s and are not yet past the wait; the sixth, at 0.12
    // s, is.
    Runner::Step(5, 0.02f);
    EXPECT_TRUE(h->trace.empty());
    Runner::Step(1, 0.02f);
    EXPECT_EQ(h->trace, (std::vector<std::string>{"game"}));
}

// Even a wait of no length suspends the routine, so "game" is absent right after the start.
TEST(Routines, ZeroSecondWaitLastsAFrame)
{
    Host* h = MakeHost();
    h->StartRoutine(h->Game(0.0f));
    EXPECT_TRUE(h->trace.empty());
    Runner::Step(1);
    EXPECT_EQ(h->trace, (std::vector<std::string>{"game"}));
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn)
{
    Host* h = MakeHost();
    h->StartRoutine(h->Outer());
    EXPECT_EQ(h->trace, (std::vector<std::string>{"outer.begin", "inner.begin"}));
    Runner::Step(1);
    // The outer routine goes on in the same frame in which the inner one ends, with no extra frame
    // between them.
    EXPECT_EQ(h->trace, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.end"}));
}

TEST(Routines, StopByHandleAndByName)
{
    Host* h = MakeHost();
    RoutineHandle a = h->StartRoutine(h->Forever());
    h->StartRoutine("named", h->Forever());
    EXPECT_TRUE(h->IsRoutineRunning("named"));
    h->StopRoutine(a);
    h->StopRoutine("named");
    EXPECT_FALSE(h->IsRoutineRunning("named"));
    EXPECT_FALSE(RoutineScheduler::IsRunning(a));
    // Both routines ticked once inside their start calls, so the trace already has entries and
    // growth is what matters.
    const std::size_t before = h->trace.size();
    Runner::Step(2);
    EXPECT_EQ(h->trace.size(), before);
}

TEST(Routines, StoppingANestedRoutineDestroysBothFrames)
{
    Host* h = MakeHost();
    RoutineHandle r = h->StartRoutine(h->Outer());
    // The handle belongs to Outer, which is suspended inside Inner at this point.
    h->StopRoutine(r);
    Runner::Step(2);
    EXPECT_EQ(h->trace, (std::vector<std::string>{"outer.begin", "inner.begin"}));
    // The count covers the whole scheduler, so it also relies on no other routine being alive.
    EXPECT_EQ(RoutineScheduler::ActiveCount(), 0);
}

TEST(Routines, ConditionAndRoutineWaits)
{
    Host* h = MakeHost();
    bool flag = false;
    h->StartRoutine(h->Until(&flag));
    Runner::Step(3);
    EXPECT_TRUE(h->trace.empty());
    flag = true;
    Runner::Step(1);
    EXPECT_EQ(h->trace, (std::vector<std::string>{"until"}));

    struct Waiter : Behaviour
    {
        bool done{false};
        Routine Body(RoutineHandle other)
        {
            co_await WaitRoutine{other};
            done = true;
        }
    };
    // The handle is passed to a routine on another component, so the wait works across components.
    RoutineHandle game = h->StartRoutine(h->Game(0.1f));
    Waiter* w = h->GetSceneObject().AddComponent<Waiter>();
    w->StartRoutine(w->Body(game));
    // 0.05 s is short of the 0.1 s game wait; the further 0.2 s takes it well past.
    Runner::RunFor(0.05f);
    EXPECT_FALSE(w->done);
    Runner::RunFor(0.2f);
    EXPECT_TRUE(w->done);
}

TEST(Routines, PhysicsStepWait)
{
    Host* h = MakeHost();
    h->StartRoutine(h->Physics());
    // The first frame of 0.01 s brings no physics step and the second does, so this wait follows
    // physics steps and not frames.
    Runner::Step(1, 0.01f);
    EXPECT_TRUE(h->trace.empty());
    Runner::Step(1, 0.01f);
    EXPECT_EQ(h->trace, (std::vector<std::string>{"physics"}));
}

TEST(Routines, StartOnInactiveObjectFails)
{
    Host* h = MakeHost();
    h->GetSceneObject().SetActive(false);
    // The start is refused before the first segment, so the handle is null and no tick is
    // recorded.
    EXPECT_TRUE(h->StartRoutine(h->Forever()).IsNull());
    EXPECT_TRUE(h->trace.empty());
}

TEST(Routines, DestroyingTheOwnerStopsRoutines)
{
    Host* h = MakeHost();
    h->StartRoutine(h->Forever());
    // Destroy is followed by frames before the check, so the routine need not have gone at once.
    Object::Destroy(&h->GetSceneObject());
    Runner::Step(3);
    EXPECT_EQ(RoutineScheduler::ActiveCount(), 0);
}

TEST(Invokes, DelayedRepeatingAndCancelled)
{
    Host* h = MakeHost();
    int once = 0;
    int repeated = 0;
    // Frames of 1/64 s and a period of 4 frames: the sums are exact, so each call's frame is known.
    constexpr float FRAME = 1.0f / 64.0f;
    // 0.1 s is 6.4 frames of 1/64 s, so this is due in the seventh.
    h->Invoke("once", 0.1f, [&] { ++once; });
    h->InvokeRepeating("tick", 0.0f, 4.0f * FRAME, [&] { ++repeated; });
    EXPECT_TRUE(h->IsInvoking("once"));
    EXPECT_EQ(repeated, 0) << "not inside the call";
    Runner::Step(1, FRAME);
    EXPECT_EQ(repeated, 1) << "a delay of 0 calls on the next frame";
    Runner::Step(2, FRAME);
    EXPECT_EQ(repeated, 1);
    Runner::Step(1, FRAME);
    EXPECT_EQ(repeated, 2) << "one period after the first due time, not after the first call";
    Runner::Step(12, FRAME); // 0.25 s in all
    // After 16 frames the calls have come in frames 1, 4, 8, 12 and 16.
    EXPECT_EQ(repeated, 5);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(h->IsInvoking("once"));
    h->CancelInvoke("tick");
    // Left running, the repeat would have been called again in frames 20 and 24.
    Runner::Step(10, FRAME);
    EXPECT_EQ(repeated, 5);
}

TEST(Invokes, DieWithTheirComponent)
{
    Host* h = MakeHost();
    int calls = 0;
    h->Invoke("later", 0.1f, [&] { ++calls; });
    // Destroys the component alone; its scene object stays, so the call must be tied to the
    // component.
    Object::DestroyImmediate(h);
    Runner::RunFor(0.5f);
    EXPECT_EQ(calls, 0);
}
