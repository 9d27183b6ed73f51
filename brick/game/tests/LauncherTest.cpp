/*
 * Plays small levels in a simulated field and checks how the launcher aims, fires, collects its
 * balls and carries its ball counts into the next turn. A test builds a FieldScene, calls Play
 * with a level and a volley size, then feeds pointer input or calls the launcher directly, and
 * steps time before looking at the result. Ball drops are made by calling the ball's own callback,
 * so they need no flight path. The time scale is global and outlives a scene, so the two speed-up
 * tests set it back to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "brick/framework/EventMessenger.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/tests/PlayFieldTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace
{
using namespace BrickGameTests;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Talvor::Ball;
using Talvor::Launcher;

// A level with one strong brick far up, so volleys have room.
std::vector<std::string> QuietLevel()
{
    // Rows are listed from the top, so index 2 of 12 is the third row down. The 999 is the brick's
    // durability, high enough that stray hits don't clear the level during a test.
    std::vector<std::string> rows(12, EMPTY_ROW);
    rows[2] = "1:999 . . . . . . . .";
    return rows;
}

TEST(Launcher, AimingAnglesFollowThePointerWithinTheLimit)
{
    FieldScene scene;
    scene.Play(QuietLevel(), 3);
    const Platform::Vector3 guide = scene.guider->GetTransform().Position();
    struct Case
    {
        Platform::Vector3 offset;
        float angle;
    };
    // Angles are in degrees from straight up and positive to the left, which is atan2(-x, y): an
    // offset of (-1, 1.732) gives 30. The offset (40, 0.5) would give about -89.3 and is held at
    // the limit of -85.
    const Case cases[] = {
        {{0.0f, 5.0f, 0.0f}, 0.0f},        {{-3.0f, 3.0f, 0.0f}, 45.0f},  {{3.0f, 3.0f, 0.0f}, -45.0f},
        {{-1.0f, 1.732051f, 0.0f}, 30.0f}, {{40.0f, 0.5f, 0.0f}, -85.0f}, {{-40.0f, 0.5f, 0.0f}, 85.0f},
    };
    for (const Case& c : cases)
    {
        // AimAt takes a screen point, so the world offset from the guide goes through the camera
        // first. Launcher and guider must then agree on the angle.
        scene.launcher->AimAt(scene.camera->WorldToScreenPoint(guide + c.offset));
        EXPECT_NEAR(scene.launcher->CurrentAngle(), c.angle, 0.05f) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(scene.guider->CurrentAngle(), c.angle, 0.05f);
    }
    // A point level with or below the guide keeps the angle.
    scene.launcher->AimAt(scene.camera->WorldToScreenPoint(guide + Platform::Vector3(-2.0f, 2.0f, 0.0f)));
    // The aim before this one set 45 degrees. Were the low point used, (3, -1) would give about
    // -108 and end at the limit of -85, so reading 45 shows that it was ignored.
    scene.launcher->AimAt(scene.camera->WorldToScreenPoint(guide + Platform::Vector3(3.0f, -1.0f, 0.0f)));
    EXPECT_NEAR(scene.launcher->CurrentAngle(), 45.0f, 0.05f);
    // The limit also holds for an angle set directly, not just for one derived from a pointer.
    scene.launcher->SetAngle(-120.0f);
    EXPECT_FLOAT_EQ(scene.launcher->CurrentAngle(), -85.0f);
}

TEST(Launcher, ATapFiresAndADragBelowTheSpawnPointCancels)
{
    FieldScene scene;
    scene.Play(QuietLevel(), 3);
    ASSERT_TRUE(scene.launcher->IsStandby());
    const Platform::Vector3 guide = scene.guider->GetTransform().Position();
    const Platform::Vector2 aim = scene.Screen(guide + Platform::Vector3(-2.0f, 2.0f, 0.0f));
    Platform::InputFeeder::MouseButtonDown(0, aim);
    // Input is handled when a frame runs, so each fed event needs a step before the state is
    // checked.
    StepFrames(1);
    EXPECT_TRUE(scene.launcher->IsAiming());
    EXPECT_NEAR(scene.launcher->CurrentAngle(), 45.0f, 0.1f);
    // Dragged below the spawn point: the aim is cancelled and nothing is fired.
    Platform::InputFeeder::MouseMove(scene.Screen(guide + Platform::Vector3(0.5f, -0.4f, 0.0f)));
    StepFrames(1);
    EXPECT_TRUE(scene.launcher->IsStandby());
    // The release comes after the cancel and must not count as a shot. The two frames that follow
    // give a wrongly started volley time to show up in the fired count.
    Platform::InputFeeder::MouseButtonUp(0, scene.Screen(guide + Platform::Vector3(0.5f, -0.4f, 0.0f)));
    StepFrames(2);
    EXPECT_EQ(scene.launcher->FiredBallCount(), 0);
    // A touch lifted where it went down fires at the angle of the touch point.
    Platform::InputFeeder::Tap(0, aim);
    StepFrames(2);
    // Either state is right here: a volley of three is short enough that the last ball may already
    // have left after two frames.
    EXPECT_TRUE(scene.launcher->IsState(Launcher::STATE_LAUNCHING) ||
                scene.launcher->IsState(Launcher::STATE_RECOVERY));
    EXPECT_NEAR(scene.launcher->CurrentAngle(), 45.0f, 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(scene.launcher->FiredBallCount(), 3);
    // A touch outside the touch area starts nothing.
    FieldScene other;
    // A fresh field is needed because the first launcher is already in the middle of its turn. The
    // point (2, 2) lies in the very corner of the screen.
    other.Play(QuietLevel(), 3);
    Platform::InputFeeder::Tap(0, {2.0f, 2.0f});
    StepFrames(2);
    EXPECT_TRUE(other.launcher->IsStandby());
}

TEST(Launcher, OneBallLeavesEverySecondStepAndPauseStopsFiring)
{
    FieldScene scene;
    scene.Play(QuietLevel(), 6);
    scene.Launch(10.0f);
    std::vector<int> fired;
    for (int step = 0; step < 6; ++step)
    {
        // Each frame is made exactly one fixed step long, so the fired count can be read after
        // every physics step.
        StepFrames(1, Platform::Time::FixedDeltaTime());
        fired.push_back(scene.launcher->FiredBallCount());
    }
    // Balls leave on steps 1, 3 and 5, and the steps between them only wait.
    EXPECT_EQ(fired, (std::vector<int>{1, 1, 2, 2, 3, 3}));
    Talvor::EventMessenger::Broadcast(Talvor::Message::Pause);
    for (int step = 0; step < 6; ++step)
    {
        StepFrames(1, Platform::Time::FixedDeltaTime());
    }
    EXPECT_EQ(scene.launcher->FiredBallCount(), 3);
    Talvor::EventMessenger::Broadcast(Talvor::Message::Resume);
    // Six paused steps added no ball. The first step after the resume fires at once, as step 7 of
    // the unbroken rhythm would have done.
    StepFrames(1, Platform::Time::FixedDeltaTime());
    EXPECT_EQ(scene.launcher->FiredBallCount(), 4);
    // Balls five and six need four of these steps at one ball every second step. The remaining two
    // let the launcher move on to recovery.
    for (int step = 0; step < 6; ++step)
    {
        StepFrames(1, Platform::Time::FixedDeltaTime());
    }
    EXPECT_EQ(scene.launcher->FiredBallCount(), 6);
    EXPECT_TRUE(scene.launcher->IsState(Launcher::STATE_RECOVERY));
}

TEST(Launcher, AVolleyOfNoBallsStartsWithOne)
{
    FieldScene scene;
    // The capture has to exist before Play, since the warning is logged while the volley is being
    // set up.
    Platform::LogCapture log;
    scene.Play(QuietLevel(), 0);
    EXPECT_EQ(scene.launcher->MaxBall(), 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "A volley of no balls starts with one ball."));
}

// Drops a fired ball at the world point as the bottom line would.
void Drop(Ball& ball, Platform::Vector3 at)
{
    // Invokes the callback directly with the ball and the landing point, so a test picks the order
    // and place of drops without simulating a fall.
    ball.onDropped(ball, at);
}

TEST(Launcher, TheFirstDropSetsTheNextLaunchPointWithinTheBoard)
{
    FieldScene scene;
    scene.Play(QuietLevel(), 3);
    scene.Launch(0.0f);
    StepSeconds(0.1f);
    ASSERT_EQ(scene.launcher->FiredBallCount(), 3);
    // The pointer is kept because the same ball is dropped again below, after it has been hidden.
    Ball* first = scene.launcher->ActiveBalls()[0].Get();
    Drop(*first, {4.4f, -5.5f, 0.0f});
    EXPECT_TRUE(scene.launcher->IsIndicatorShown());
    const Platform::SceneObject* indicator = scene.launcher->m_indicatorGroup.Get();
    // The drop at x = 4.4 is pulled in to 4.1, so the next launch point stays inside the side
    // wall.
    EXPECT_NEAR(indicator->GetTransform().LocalPosition().x, 4.1f, 1e-5f);
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(scene.launcher->m_indicatorText->Text(), "1");
    // A second report from a ball already out of play is ignored.
    Drop(*first, {0.0f, -5.5f, 0.0f});
    EXPECT_EQ(scene.launcher->RecoveredBallCount(), 1);
    Drop(*scene.launcher->ActiveBalls()[1].Get(), {-4.4f, -5.5f, 0.0f});
    // Only the first drop of a turn sets the launch point; the second one at -4.4 leaves it at
    // 4.1.
    EXPECT_NEAR(indicator->GetTransform().LocalPosition().x, 4.1f, 1e-5f);
}

TEST(Launcher, ALaterDropFliesBackToTheLaunchPointThenHidesAndIsCounted)
{
    FieldScene scene;
    // Two drops of four balls stay below the speed-up's three quarters.
    scene.Play(QuietLevel(), 4);
    scene.Launch(0.0f);
    StepSeconds(0.1f);
    // Two balls in flight are enough here, so the test doesn't wait for the whole volley of four.
    ASSERT_GE(scene.launcher->FiredBallCount(), 2);
    Drop(*scene.launcher->ActiveBalls()[0].Get(), {4.4f, -5.5f, 0.0f});
    Ball* second = scene.launcher->ActiveBalls()[1].Get();
    Drop(*second, {-4.4f, -5.5f, 0.0f});
    // 0.05 s before it leaves, 0.3 s on the way.
    StepSeconds(0.3f);
    // The trip takes 0.35 s in all, so after 0.3 s the ball is still visible and the indicator
    // counts just the first ball.
    EXPECT_TRUE(second->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(scene.launcher->m_indicatorText->Text(), "1");
    // Brings the total to 0.4 s, past the 0.35 s of the trip. The ball is now hidden at the launch
    // point and joins the count.
    StepSeconds(0.1f);
    EXPECT_FALSE(second->GetSceneObject().IsActiveSelf());
    const Platform::Vector3 launchPoint = scene.launcher->m_indicatorGroup->GetTransform().Position();
    EXPECT_NEAR(second->GetTransform().Position().x, launchPoint.x, 1e-4f);
    EXPECT_NEAR(second->GetTransform().Position().y, launchPoint.y, 1e-4f);
    EXPECT_EQ(scene.launcher->m_indicatorText->Text(), "2");
}

TEST(Launcher, SpeedUpListenersAddedDuringTheCallWaitForTheNextOne)
{
    FieldScene scene;
    scene.Play(QuietLevel(), 4);
    std::vector<std::string> calls;
    scene.launcher->AddActivateSpeedUpListener(
        [&]
        {
            calls.push_back("first");
            // Adds a listener while the list is being called. An implementation that walks the
            // live list could call it in the same round, or lose its place when the list grows.
            scene.launcher->AddActivateSpeedUpListener([&] { calls.push_back("added"); });
        });
    scene.launcher->AddActivateSpeedUpListener([&] { calls.push_back("second"); });
    // The board refuses a second speed-up in one turn: a new turn comes between the two.
    ASSERT_TRUE(scene.launcher->SpeedUp());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    scene.board->SetState(Talvor::BrickPlayBoard::STATE_PREPARE);
    calls.clear();
    ASSERT_TRUE(scene.launcher->SpeedUp());
    // "first" adds another "added" listener during this second call too. It appears once in the
    // result because the new one waits again.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));
    Platform::Time::SetTimeScale(1.0f);
}

TEST(Launcher, SpeedUpStartsAtThreeQuartersOfTheVolley)
{
    struct Case
    {
        int balls;
        int dropAt;
    };
    // A dropAt of 0 means that the speed-up never starts, as with a single ball. With 8 balls it
    // starts at the sixth drop, 8 * 0.75; with 10 at the seventh, and with 2 only at the last.
    for (const Case& c : {Case{8, 6}, Case{10, 7}, Case{2, 2}, Case{1, 0}})
    {
        SCOPED_TRACE(c.balls);
        FieldScene scene;
        scene.Play(QuietLevel(), c.balls);
        scene.Launch(0.0f);
        // The wait grows with the volley, 0.42 s for 8 balls and 0.14 s for one, so that all balls
        // are out before the first drop.
        StepSeconds(0.1f + 0.04f * static_cast<float>(c.balls));
        ASSERT_EQ(scene.launcher->FiredBallCount(), c.balls);
        int startedAt = 0;
        for (int i = 0; i < c.balls && startedAt == 0; ++i)
        {
            // Indexing by i relies on ActiveBalls keeping dropped balls in their places. If a drop
            // removed its entry, the loop would skip balls and run past the end.
            Drop(*scene.launcher->ActiveBalls()[static_cast<std::size_t>(i)].Get(), {0.0f, -5.5f, 0.0f});
            if (scene.board->IsActivatedSpeedUp())
            {
                startedAt = i + 1;
            }
        }
        EXPECT_EQ(startedAt, c.dropAt);
        EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), c.dropAt ? 2.0f : 1.0f);
        // SpeedUp is called for the single ball as well, but its result doesn't matter there
        // because dropAt is 0. That call may change the time scale, so the reset below is needed
        // in every case.
        EXPECT_FALSE(scene.launcher->SpeedUp() && c.dropAt) << "a second speed-up is refused";
        Platform::Time::SetTimeScale(1.0f);
    }
}

TEST(Launcher, ASoftRecallBringsTheFlyingBallsBackAndKeepsTheUnfired)
{
    FieldScene scene;
    scene.Play(QuietLevel(), 10);
    scene.Launch(20.0f);
    StepFrames(4);
    const int fired = scene.launcher->FiredBallCount();
    // The recall has to come in mid-volley, with balls both in the air and still unfired;
    // otherwise the counts below would prove nothing.
    ASSERT_GT(fired, 0);
    ASSERT_LT(fired, 10);
    scene.launcher->Recovery(false);
    EXPECT_TRUE(scene.launcher->IsState(Launcher::STATE_RECOVERY));
    // Recalled balls count as recovered at once, before they have flown back. If 2 of 10 were out,
    // 2 are recovered and 8 stay available.
    EXPECT_EQ(scene.launcher->RecoveredBallCount(), fired);
    EXPECT_EQ(scene.launcher->AvailableBallCount(), 10 - fired);
    // Leaves time for the flight back and the change of turn, after which the fired count starts
    // again from zero and the volley is still 10.
    StepSeconds(2.2f);
    EXPECT_EQ(scene.launcher->FiredBallCount(), 0) << "the volley completed with the recalled balls";
    EXPECT_EQ(scene.board->CurStateName(), Talvor::BrickPlayBoard::STATE_START) << "next turn";
    EXPECT_EQ(scene.launcher->MaxBall(), 10);
}

TEST(Launcher, ExtraBallsOfTheItemAreSeventyPercentAtLeastFive)
{
    struct Case
    {
        int balls, added;
    };
    // The share is rounded down and then raised to at least 5: 3 balls give 2.1 and so 5, 8 give
    // 5.6 and so 5, 10 give 7, and 20 give 14.
    for (const Case& c : {Case{3, 5}, Case{7, 5}, Case{8, 5}, Case{10, 7}, Case{20, 14}})
    {
        FieldScene scene;
        scene.Play(QuietLevel(), c.balls);
        scene.board->AddAddTemporaryBall();
        EXPECT_EQ(scene.launcher->MaxBall(), c.balls + c.added) << c.balls;
        EXPECT_EQ(scene.launcher->TemporaryBallCount(), c.added);
        EXPECT_EQ(scene.launcher->m_indicatorText->Text(), std::to_string(c.balls + c.added));
    }
}

TEST(Launcher, GainedBallsJoinAtTheNextTurnAndTemporaryOnesLeave)
{
    FieldScene scene;
    scene.Play(QuietLevel(), 3);
    scene.board->AddAddTemporaryBall();
    scene.launcher->AddBall(2, {1.0f, 2.0f, 0.0f});
    EXPECT_EQ(scene.launcher->AdditionalBallCount(), 2);
    // Three balls plus five temporary ones make 8. The two gained balls are held apart and don't
    // enlarge the volley of this turn.
    EXPECT_EQ(scene.launcher->MaxBall(), 8);
    scene.Launch(5.0f);
    StepSeconds(0.4f);
    scene.launcher->Recovery(false);
    StepSeconds(2.0f);
    EXPECT_EQ(scene.board->CurStateName(), Talvor::BrickPlayBoard::STATE_START);
    // The five temporary balls are gone and the two gained ones have joined: 3 + 2 = 5. Both side
    // counts go back to zero, so nothing is added twice in a later turn.
    EXPECT_EQ(scene.launcher->MaxBall(), 5);
    EXPECT_EQ(scene.launcher->AdditionalBallCount(), 0);
    EXPECT_EQ(scene.launcher->TemporaryBallCount(), 0);
    EXPECT_EQ(scene.launcher->m_indicatorText->Text(), "5");
}

} // namespace
