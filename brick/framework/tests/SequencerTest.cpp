/*
 * Checks in which frame, and at which point of the frame, a Sequencer runs its queued steps and
 * its end callback. A step that returns true lets the next one run at once inside Run; one that
 * returns false holds the queue until its trigger is called, and the queue then moves on at the
 * end of that frame. The fixture drives frames one at a time through a probe component on the same
 * object, and records stamped events in one list that the tests compare as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brick/framework/Sequencer.h"
#include "brick/framework/tests/FrameworkTestSupport.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestScene.h"

namespace
{
using Qel::Sys::Sequencer;
using Strings = std::vector<std::string>;

// Events are stamped "name f<frames since Run> p<frame phase>": p5 is the frame hook, p10 the
// end of the frame.
class SequencerTest : public testing::Test
{
protected:
    // The sequencer and the probe share one object, so destroying it in a test removes both. The
    // end callback is set after the load, and tests that need another simply call Initialize
    // again.
    void SetUp() override
    {
        Platform::Testing::LoadScene("sequence",
                                     [this]
                                     {
                                         Platform::SceneObject* holder =
                                             Platform::SceneObject::Create(Sequencer::OBJECT_NAME);
                                         m_sequencer = holder->AddComponent<Sequencer>();
                                         m_probe = holder->AddComponent<BrickTests::FrameProbe>();
                                     });
        S().Initialize([this] { Record("end"); });
    }

    // Goes through the handle, so it may be used only while the sequencer is alive.
    Sequencer& S() { return *m_sequencer.Get(); }

    void Record(const std::string& name)
    {
        // Frames are counted from m_runFrame, which is set when Run is called; events recorded
        // before that would carry the absolute frame count.
        m_events.push_back(name + " f" + std::to_string(Platform::Time::FrameCount() - m_runFrame) + " p" +
                           std::to_string(Platform::Runtime::CurrentPhase()));
    }

    Sequencer::Processor Finished(const std::string& name)
    {
        // Ignores its trigger and reports itself done, so the queue goes on without leaving Run.
        return [this, name](Sequencer&, Sequencer::NextTriggerCallback)
        {
            Record(name);
            return true;
        };
    }
    // Keeps its trigger in `trigger` and asks to be waited for.
    Sequencer::Processor Waiting(const std::string& name, Sequencer::NextTriggerCallback& trigger)
    {
        // Holds `trigger` by reference and fills it only when the step runs. The variable must
        // outlive the run, and calling it before the step has run would call an empty function.
        return [this, name, &trigger](Sequencer&, Sequencer::NextTriggerCallback next)
        {
            Record(name);
            trigger = std::move(next);
            return false;
        };
    }

    // One frame whose frame hook runs `body`.
    void Frame(const std::function<void()>& body = {})
    {
        m_probe->onFrame = [this, body]
        {
            // Taken out first: clearing the hook destroys this lambda.
            const std::function<void()> once = body;
            m_probe->onFrame = nullptr;
            // An empty body is allowed and just lets a frame pass.
            if (once)
            {
                once();
            }
        };
        Platform::Testing::StepFrames(1);
    }
    // Runs the sequencer inside the next frame's frame hook; frames count from there.
    void RunInFrame()
    {
        Frame(
            [this]
            {
                m_runFrame = Platform::Time::FrameCount();
                S().Run();
                // Separates steps that ran inside Run, listed before "returned", from those that
                // ran later.
                Record("returned");
            });
    }

    Platform::Handle<Sequencer> m_sequencer;
    Platform::Handle<BrickTests::FrameProbe> m_probe;
    Strings m_events;
    std::int64_t m_runFrame{0};
};

TEST_F(SequencerTest, EmptyQueueEndsAtTheEndOfTheFrame)
{
    // Initialize replaces the end callback and does not add to it: neither the fixture's first one
    // nor "replaced end" is recorded, and one "end" remains.
    S().Initialize([this] { Record("replaced end"); });
    S().Initialize([this] { Record("end"); });
    RunInFrame();
    Frame();
    EXPECT_EQ(m_events, (Strings{"returned f0 p5", "end f0 p10"}));
}

TEST_F(SequencerTest, FinishedStepsRunInsideRunAndTheEndFollowsOnce)
{
    S().AddProcessor(Finished("one"));
    S().AddProcessor(Finished("two"));
    S().AddProcessor(Finished("three"));
    RunInFrame();
    // More frames than needed, to show that the end callback is not repeated.
    Platform::Testing::StepFrames(3);
    EXPECT_EQ(m_events, (Strings{"one f0 p5", "two f0 p5", "three f0 p5", "returned f0 p5", "end f0 p10"}));
    EXPECT_FALSE(S().IsRunning());
}

TEST_F(SequencerTest, WaitedStepHoldsTheNextUntilTheEndOfTheFrameItsTriggerFiredIn)
{
    Sequencer::NextTriggerCallback trigger;
    S().AddProcessor(Waiting("wait", trigger));
    S().AddProcessor(Finished("next"));
    RunInFrame();
    Frame();
    Frame(
        [&]
        {
            Record("trigger");
            trigger();
        });
    Platform::Testing::StepFrames(3);
    // Run is in frame 0, frame 1 is idle and the trigger fires in frame 2. The next step follows
    // at the end of frame 2, still before the frame changes, and the end callback at the end of
    // frame 3.
    EXPECT_EQ(m_events,
              (Strings{"wait f0 p5", "returned f0 p5", "trigger f2 p5", "next f2 p10", "end f3 p10"}));
}

TEST_F(SequencerTest, RunWhileRunningDoesNothing)
{
    Sequencer::NextTriggerCallback trigger;
    S().AddProcessor(Waiting("wait", trigger));
    RunInFrame();
    // A second run would record "wait" again; the expected list has it once.
    S().Run();
    EXPECT_TRUE(S().IsRunning());
    Frame([&] { trigger(); });
    Platform::Testing::StepFrames(2);
    // A wait that ends at the end of a frame waits for the end of the next one.
    EXPECT_EQ(m_events, (Strings{"wait f0 p5", "returned f0 p5", "end f2 p10"}));
}

TEST_F(SequencerTest, StepAddedDuringTheRunRunsInItAfterTheQueuedOnes)
{
    S().AddProcessor(
        [this](Sequencer& sequencer, Sequencer::NextTriggerCallback)
        {
            Record("first");
            // Goes to the back of the queue, behind "queued", but is still picked up by the run in
            // progress.
            sequencer.AddProcessor(Finished("added"));
            return true;
        });
    S().AddProcessor(Finished("queued"));
    RunInFrame();
    Frame();
    EXPECT_EQ(m_events,
              (Strings{"first f0 p5", "queued f0 p5", "added f0 p5", "returned f0 p5", "end f0 p10"}));
}

TEST_F(SequencerTest, TriggerCalledBeforeReturningFalseIsNotWaitedFor)
{
    S().AddProcessor(
        [this](Sequencer&, Sequencer::NextTriggerCallback next)
        {
            Record("early");
            // The trigger counts even before the step has returned, so the false below starts no
            // wait and "next" runs in the same frame.
            next();
            return false;
        });
    S().AddProcessor(Finished("next"));
    RunInFrame();
    EXPECT_EQ(m_events, (Strings{"early f0 p5", "next f0 p5", "returned f0 p5", "end f0 p10"}));
}

TEST_F(SequencerTest, TriggerEndsOnlyTheWaitOfItsOwnStep)
{
    Sequencer::NextTriggerCallback late;
    Sequencer::NextTriggerCallback own;
    S().AddProcessor(
        [this, &late](Sequencer&, Sequencer::NextTriggerCallback next)
        {
            Record("finished");
            // A finished step's trigger stays callable. It belongs to that step alone and must not
            // release the wait of whichever step is current.
            late = std::move(next);
            return true;
        });
    S().AddProcessor(Waiting("wait", own));
    S().AddProcessor(Finished("last"));
    RunInFrame();
    // The first step's trigger, called late and twice, leaves the second step waiting.
    Frame(
        [&]
        {
            late();
            late();
        });
    Frame();
    Frame([&] { own(); });
    // Called again after its step is done: nothing to end any more.
    Frame([&] { own(); });
    // The late calls come in frame 1 and change nothing. The step's own trigger in frame 3
    // releases "last" at the end of that frame, and the repeat in frame 4 does not disturb the end
    // callback due then.
    EXPECT_EQ(m_events,
              (Strings{"finished f0 p5", "wait f0 p5", "returned f0 p5", "last f3 p10", "end f4 p10"}));
}

TEST_F(SequencerTest, OnEndProcessEndsThePendingWait)
{
    Sequencer::NextTriggerCallback unused;
    S().AddProcessor(Waiting("wait", unused));
    S().AddProcessor(Finished("next"));
    RunInFrame();
    // Has the effect of the pending step's trigger without needing it: called in frame 1, it lets
    // "next" run at the end of frame 1.
    Frame([this] { S().OnEndProcess(); });
    Frame();
    EXPECT_EQ(m_events, (Strings{"wait f0 p5", "returned f0 p5", "next f1 p10", "end f2 p10"}));
}

TEST_F(SequencerTest, DestroyedDuringAWaitNeverEnds)
{
    Sequencer::NextTriggerCallback trigger;
    S().AddProcessor(Waiting("wait", trigger));
    S().AddProcessor(Finished("next"));
    RunInFrame();
    Frame([this] { Platform::Object::Destroy(&S().GetSceneObject()); });
    EXPECT_FALSE(m_sequencer);
    // The trigger outlives the sequencer here; calling it runs neither the next step nor the end
    // callback.
    trigger();
    Platform::Testing::StepFrames(3);
    EXPECT_EQ(m_events, (Strings{"wait f0 p5", "returned f0 p5"}));
}

TEST_F(SequencerTest, RunDuringTheEndWaitStartsASecondRunWithItsOwnEnd)
{
    S().AddProcessor(Finished("first run"));
    // RunInFrame calls Run once, so this test sets m_runFrame itself and calls Run twice within
    // one hook.
    Frame(
        [this]
        {
            m_runFrame = Platform::Time::FrameCount();
            S().Run();
            // The sequencer no longer counts as running once its steps are done, although its end
            // callback is still due. That is why the next Run is accepted, and why two ends arrive
            // in frame 0.
            EXPECT_FALSE(S().IsRunning());
            S().AddProcessor(Finished("second run"));
            S().Run();
        });
    Platform::Testing::StepFrames(2);
    EXPECT_EQ(m_events, (Strings{"first run f0 p5", "second run f0 p5", "end f0 p10", "end f0 p10"}));
}

TEST_F(SequencerTest, CanRunAgainOnceIdle)
{
    RunInFrame();
    Frame();
    S().AddProcessor(Finished("again"));
    // Frame counting starts anew here, so the second run is stamped f0 as well.
    RunInFrame();
    EXPECT_EQ(m_events,
              (Strings{"returned f0 p5", "end f0 p10", "again f0 p5", "returned f0 p5", "end f0 p10"}));
}

} // namespace
