/*
 * Drives the scene clock with frames of chosen length and checks its millisecond count, its pause
 * and brake effects on the global Time settings, and the timers it hands out. Each test loads a
 * fresh scene holding one clock, then steps frames and compares differences in CurrentTime,
 * because the clock has already run a little by the time Load returns. Time scale and fixed step
 * are shared global state: the clock changes them while braking or paused and puts them back when
 * it is destroyed. Timers read the clock's time, so they stop when it does.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "helpers/SceneTimeManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestScene.h"

using namespace Platform;

namespace
{

class SceneClockTest : public testing::Test
{
protected:
    // Replaces the scene and returns its clock. The reference holds only until the next load or
    // until the clock's object is destroyed, so loops over cases call this again for each case.
    SceneTimeManager& Load()
    {
        Testing::LoadScene("Clock", [] { SceneObject::Create("Clock")->AddComponent<SceneTimeManager>(); });
        return *SceneTimeManager::GetInstance();
    }
};

TEST_F(SceneClockTest, CountsWholeMillisecondsWithoutLosingTheFractions)
{
    SceneTimeManager& clock = Load();
    const int start = clock.CurrentTime();
    Testing::StepFrames(60);
    // 60 frames of 16.67 ms: a second, not 60 x 16 ms.
    EXPECT_EQ(clock.CurrentTime() - start, 1000);
    // The extra 1/60 is a frame that passed before the 60 stepped here: 61 frames in all.
    EXPECT_NEAR(clock.GameTime(), 1.0f + 1.0f / 60.0f, 1e-4f);
}

TEST_F(SceneClockTest, StandsStillWhilePaused)
{
    SceneTimeManager& clock = Load();
    clock.SetPause(true);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const int paused = clock.CurrentTime();
    Testing::StepFrames(30);
    EXPECT_EQ(clock.CurrentTime(), paused);
    clock.SetPause(false);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    Testing::StepFrames(6);
    // Six frames of 16.67 ms make 100 ms; the 30 paused frames add nothing, not even on resuming.
    EXPECT_EQ(clock.CurrentTime(), paused + 100);
}

TEST_F(SceneClockTest, RunsOnScaledGameTime)
{
    SceneTimeManager& clock = Load();
    Time::SetTimeScale(0.5f);
    const int start = clock.CurrentTime();
    // Ten frames of 100 ms real time count 50 ms each at half speed, which gives 500.
    Testing::StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(clock.CurrentTime() - start, 500);
}

TEST_F(SceneClockTest, ABrakeSlowsAtOnceAndEasesBackOverRealTime)
{
    SceneTimeManager& clock = Load();
    clock.OrderTimeBrake(0.2f, 1.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f);
    // The fixed step shrinks with the time scale: 0.02 * 0.2 = 0.004.
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.004f);
    Testing::StepSeconds(0.5f, 0.05f);
    // Halfway through the period the scale is halfway back: 0.2 + 0.8 * 0.5 = 0.6, and the fixed
    // step is 0.02 * 0.6 = 0.012. The period runs on real time, so the slowdown does not stretch
    // it.
    EXPECT_NEAR(Time::TimeScale(), 0.6f, 1e-4f);
    EXPECT_NEAR(Time::FixedDeltaTime(), 0.012f, 1e-5f);
    // Brings the total to 1.05 s, one frame past the period, so rounding in the summed frames
    // cannot leave the brake just short of its end.
    Testing::StepSeconds(0.55f, 0.05f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_FALSE(clock.Brake().IsLerping());
}

TEST_F(SceneClockTest, ABrakeFromStandstillOrWithoutTimeStaysANumber)
{
    struct Case
    {
        const char* name;
        float power;
        float period;
        float frameDelta;
    };
    // Zero inputs that could turn a ratio into 0 / 0, such as no elapsed time over a period of
    // zero. A NaN scale would spread into everything timed by it.
    const Case cases[] = {
        {"time scale 0", 0.0f, 1.0f, 0.1f},
        {"frame of zero length", 0.5f, 1.0f, 0.0f},
        {"period of zero", 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SceneTimeManager& clock = Load();
        clock.OrderTimeBrake(c.power, c.period);
        Testing::StepFrames(3, c.frameDelta);
        EXPECT_FALSE(std::isnan(Time::TimeScale()));
        EXPECT_FALSE(std::isnan(clock.Brake().Power()));
        // 1.2 s of real time outlasts the longest period in the table, so the scale must be back
        // at 1 in each case.
        Testing::StepFrames(12, 0.1f);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
        // Failed expectations do not leave the loop, so the scale is set by hand to keep one case
        // from affecting the next.
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(SceneClockTest, ABrakeOrderedDuringAPauseWaitsForTheEndOfThePause)
{
    SceneTimeManager& clock = Load();
    clock.SetPause(true);
    clock.OrderTimeBrake(0.2f, 1.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "still paused";
    const int paused = clock.CurrentTime();
    // Twice the brake's period passes during the pause, so a brake that ran on regardless would
    // already be over at the resume.
    Testing::StepSeconds(2.0f, 0.05f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(clock.CurrentTime(), paused);
    clock.SetPause(false);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f) << "the brake starts when play resumes";
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.004f);
    Testing::StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(Time::TimeScale(), 0.6f, 1e-4f);
}

TEST_F(SceneClockTest, DestroyingTheClockRestoresTheBaseTimeSettings)
{
    SceneTimeManager& clock = Load();
    // A period of 5 s keeps the brake in force when the clock is destroyed one frame later.
    clock.OrderTimeBrake(0.25f, 5.0f);
    Object::Destroy(&clock.GetSceneObject());
    Testing::StepFrames(1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST_F(SceneClockTest, AFrequencyTimerCountsItsFirstTickFromZero)
{
    SceneTimeManager& clock = Load();
    const int created = clock.CurrentTime();
    FrequencyTimer timer = clock.CreateFrequencyTimer(1.0f);
    // 10 ms frames from here.
    int passedAt = -1;
    // Bounded at 200 frames, or 2 s. If the timer never passes, passedAt stays -1 and the first
    // check below fails.
    for (int frame = 0; frame < 200 && passedAt < 0; ++frame)
    {
        Testing::StepFrames(1, 0.01f);
        if (timer.EnoughTimeLeft())
        {
            passedAt = clock.CurrentTime();
        }
    }
    EXPECT_GT(passedAt, 1000);
    EXPECT_LE(passedAt, 1010);
    // The first tick is due when the clock itself exceeds 1000, not 1000 ms after creation, so the
    // wait is shorter by the time already on the clock.
    EXPECT_LT(passedAt - created, 1000);
    // Accepting a tick restarts the count, so the same moment does not pass twice.
    EXPECT_FALSE(timer.CheckEnoughTimeLeft());
    EXPECT_EQ(timer.GetFrequencyOffset(), 0);
    // A period sooner: the next frame passes instead of a second later.
    timer.ForceTime();
    // A full period is not enough, more is needed: 1000 ms fails here and the next 10 ms frame
    // passes.
    EXPECT_FALSE(timer.CheckEnoughTimeLeft());
    Testing::StepFrames(1, 0.01f);
    EXPECT_TRUE(timer.EnoughTimeLeft());
}

TEST_F(SceneClockTest, AFrequencyOfZeroIsAlwaysComplete)
{
    SceneTimeManager& clock = Load();
    FrequencyTimer timer = clock.CreateFrequencyTimer(0.0f);
    // A share of a zero period would divide by zero; the timer reports completion instead.
    EXPECT_EQ(timer.GetFrequencyProgress(), 100.0f);
    Testing::StepFrames(1, 0.01f);
    EXPECT_TRUE(timer.EnoughTimeLeft());
    EXPECT_EQ(timer.GetFrequencyProgress(), 100.0f) << "no time since the accepted tick";
}

TEST_F(SceneClockTest, LongActivityTimersReportTheirProgressPastSixHours)
{
    struct Case
    {
        float periodHours;
        float elapsedHours;
        float percent;
    };
    // In milliseconds, elapsed * 100 leaves the 32-bit int range just before six hours: 7 h is
    // 25,200,000 ms, and times 100 that is 2,520,000,000, above 2,147,483,647. The one-hour case
    // stays well inside.
    const Case cases[] = {{10.0f, 7.0f, 70.0f}, {24.0f, 18.0f, 75.0f}, {1.0f, 0.25f, 25.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.periodHours);
        SceneTimeManager& clock = Load();
        // Raises the limit on a frame's length so that a 60 s frame counts in full; 7 h then takes
        // 420 frames.
        Time::SetMaximumDeltaTime(60.0f);
        ActivityTimer timer = clock.CreateActivityTimer(c.periodHours * 3600.0f, true);
        Testing::StepFrames(static_cast<int>(c.elapsedHours * 60.0f), 60.0f);
        EXPECT_EQ(timer.GetProgressPercent(), c.percent);
        EXPECT_TRUE(timer.IsActive());
    }
}

TEST_F(SceneClockTest, ActivityTimersLiveTheirPeriodOfGameTime)
{
    SceneTimeManager& clock = Load();
    ActivityTimer born = clock.CreateActivityTimer(0.5f, true);
    ActivityTimer expired = clock.CreateActivityTimer(0.5f, false);
    // A negative period means the timer does not expire.
    ActivityTimer forever = clock.CreateActivityTimer(-1.0f, true);
    EXPECT_FALSE(expired.IsActive());
    EXPECT_EQ(expired.GetProgressPercent(), 0.0f);
    EXPECT_TRUE(born.IsActive());
    EXPECT_EQ(born.TimeOfActivity(), 500);

    Testing::StepFrames(25, 0.01f);
    EXPECT_EQ(born.GetProgressPercent(), 50.0f);
    EXPECT_EQ(born.MiliSecondsOfLife(), 250);
    // Game time stands still at time scale 0, and so do the timers.
    Time::SetTimeScale(0.0f);
    Testing::StepFrames(100, 0.01f);
    EXPECT_EQ(born.MiliSecondsOfLife(), 250);
    Time::SetTimeScale(1.0f);
    // 250 + 300 = 550 ms, past the 500 ms period.
    Testing::StepFrames(30, 0.01f);
    EXPECT_FALSE(born.IsActive());
    // An expired timer reports 0, the same as one created inactive, and not 100.
    EXPECT_EQ(born.GetProgressPercent(), 0.0f);
    EXPECT_TRUE(forever.IsActive());

    born.Restart();
    EXPECT_TRUE(born.IsActive());
    born.Deactivate();
    EXPECT_FALSE(born.IsActive());
}

TEST_F(SceneClockTest, ATimerOutlivingItsClockKeepsTheLastTime)
{
    SceneTimeManager& clock = Load();
    ActivityTimer timer = clock.CreateActivityTimer(1.0f, true);
    Testing::StepFrames(10, 0.01f);
    const int last = timer.TickCount();
    Object::Destroy(&clock.GetSceneObject());
    Testing::StepFrames(10, 0.01f);
    EXPECT_EQ(timer.TickCount(), last);
    // Only 100 ms of its 1 s had passed, and with the time frozen it cannot expire any more.
    EXPECT_TRUE(timer.IsActive());
}

} // namespace
