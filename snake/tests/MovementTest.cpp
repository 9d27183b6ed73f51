/*
 * Drives the snake's head through a headless scene and checks the numbers its movement comes out
 * with: climb speed, the pause between hits on a block, sideways dragging, swipes and contacts.
 * Tests set up state, feed hits or pointer events, advance the scene with StepFrames and then read
 * the movement manager, the stick or the head's physics body. Time passes only inside StepFrames,
 * so an input has no visible effect until a frame has run after it. Movement also needs
 * Game::GameStart, which DragFixture calls in its set-up and other tests call themselves where the
 * head has to move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/testing/TestScene.h"
#include "snake/tests/SnakeScene.h"

using namespace Quillet;
using namespace SnakeTesting;
using GameFramework::Game;
using GameFramework::ScoreManager;
using Platform::InputFeeder;
using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Rigidbody2D;
using Platform::Screen;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Testing::StepFrames;

namespace
{
// One frame of 0.02 s is one physics step.
constexpr float STEP = 0.02f;

// Looks the main ball up on each call, so the result belongs to whichever ball leads at that
// moment. The rig must hold a snake whose main ball has a Rigidbody2D.
Rigidbody2D& HeadBody(const SnakeRig& rig)
{
    return *rig.snake->MainBall()->GetSceneObject().GetComponent<Rigidbody2D>();
}

TEST(ClimbSpeed, FollowsTheScoreBySteps)
{
    const SnakeRig rig = LoadSnakeScene();
    struct Row
    {
        int score;
        float speed;
    };
    // The rows sit on both sides of each edge: one unit is gained per full 50 points, and the gain
    // ends at 15. For 499, nine full fifties give 5 + 9 = 14; 500 gives 15, and 10000 still gives
    // 15.
    const Row rows[] = {{0, 5.0f}, {49, 5.0f}, {50, 6.0f}, {499, 14.0f}, {500, 15.0f}, {10000, 15.0f}};
    for (const Row& row : rows)
    {
        ScoreManager::Instance()->Set_Score(row.score);
        EXPECT_FLOAT_EQ(rig.movement->VerticalSpeed(), row.speed) << "score " << row.score;
    }
}

// Two blocks at the same height but in different columns, so a test can switch targets. The game
// is not started here: hit counting and the pause work without it, and tests that need a moving
// head start it themselves.
struct PacingFixture : ::testing::Test
{
    SnakeRig rig;
    Block* first{nullptr};
    Block* second{nullptr};
    void SetUp() override
    {
        rig = LoadSnakeScene();
        // Keys pair a hit count with a delay in seconds: 0.1 for the first hit, 0.06 for the
        // second, 0.02 at the fifth. The first key's delay is also the reference for the hit
        // animation's speed.
        rig.movement->delayBetweenHitByHitCountCurve.keys = {{1.0f, 0.1f}, {2.0f, 0.06f}, {5.0f, 0.02f}};
        first = MakeBlock({0.0f, 4.0f, 0.0f}, 9);
        second = MakeBlock({2.0f, 4.0f, 0.0f}, 9);
    }
};

TEST_F(PacingFixture, SameBlockCountsUpAndAnotherBlockStartsAgainAtOne)
{
    rig.movement->NotifyBallHitBlock(*first);
    EXPECT_EQ(rig.movement->currentBlockHitCount, 1);
    EXPECT_FLOAT_EQ(rig.movement->currentDelayBetweenHits, 0.1f);
    rig.movement->NotifyBallHitBlock(*first);
    EXPECT_EQ(rig.movement->currentBlockHitCount, 2);
    EXPECT_FLOAT_EQ(rig.movement->currentDelayBetweenHits, 0.06f);
    rig.movement->NotifyBallHitBlock(*second);
    EXPECT_EQ(rig.movement->currentBlockHitCount, 1);
    EXPECT_FLOAT_EQ(rig.movement->remainingTimeBeforeCanHitAgain, 0.1f);
    EXPECT_EQ(rig.movement->CurrentHitBlock(), second);
}

// A pool may hand the same object out again, so a manager that compared pointers alone could carry
// on counting at 2. The null check proves the block was forgotten on its return, before the next
// one is made.
TEST_F(PacingFixture, BlockBackInItsPoolIsForgottenSoItsCopyStartsAtOne)
{
    rig.movement->NotifyBallHitBlock(*first);
    first->DestroyPoolInstance();
    EXPECT_EQ(rig.movement->CurrentHitBlock(), nullptr);
    Block* again = MakeBlock({0.0f, 4.0f, 0.0f}, 3);
    rig.movement->NotifyBallHitBlock(*again);
    EXPECT_EQ(rig.movement->currentBlockHitCount, 1);
}

TEST_F(PacingFixture, PauseLastsItsDelayInPhysicsSteps)
{
    rig.movement->NotifyBallHitBlock(*first);
    // The second hit replaces the 0.1 s delay with the 0.06 s one, so the pause measured below is
    // the shorter of the two.
    rig.movement->NotifyBallHitBlock(*first);
    // 0.06 s: three steps.
    std::vector<bool> canHit;
    for (int i = 0; i < 4; ++i)
    {
        StepFrames(1, STEP);
        canHit.push_back(rig.movement->CanHit());
    }
    // The step that uses up the remaining time already allows a hit: after steps one and two 0.04
    // and 0.02 s are left, after the third nothing.
    EXPECT_EQ(canHit, (std::vector<bool>{false, false, true, true}));
}

TEST_F(PacingFixture, CatchUpAboveOneHundredIsLoggedAndHeldThere)
{
    Game::Instance()->GameStart();
    Block* far = MakeBlock({0.0f, 40.0f, 0.0f}, 9);
    // One key makes the delay 0.02 s for this first hit, exactly one step, so the catch-up speed
    // is worked out in the single frame that follows. 39.65 / 0.02 is 1982.5, far over the limit
    // of 100.
    rig.movement->delayBetweenHitByHitCountCurve.keys = {{0.0f, 0.02f}};
    rig.movement->NotifyBallHitBlock(*far);
    LogCapture log;
    StepFrames(1, STEP);
    // The gap is 39.65 over 0.02 s.
    EXPECT_TRUE(log.Contains(LogLevel::Error, BallMovementManager::SPEED_ERROR));
    // Set by hand so that VerticalSpeed answers with the held catch-up speed and not with the
    // climb that follows the score.
    rig.movement->wasHittingLastFrame = true;
    EXPECT_FLOAT_EQ(rig.movement->VerticalSpeed(), 100.0f);
}

// The speed is the first key's delay divided by the current one, so a shorter pause plays the
// animation faster: 0.1 / 0.06 is about 1.67. With a delay of zero the result is
// minBlockHitAnimationSpeed.
TEST_F(PacingFixture, HitAnimationSpeedFitsTheDelayAndNeverDividesByZero)
{
    rig.movement->NotifyBallHitBlock(*first);
    EXPECT_FLOAT_EQ(rig.movement->BlockHitAnimationSpeed(), 1.0f) << "first key 0.1 over 0.1 s";
    rig.movement->NotifyBallHitBlock(*first);
    EXPECT_FLOAT_EQ(rig.movement->BlockHitAnimationSpeed(), 0.1f / 0.06f);
    rig.movement->delayBetweenHitByHitCountCurve.keys = {{0.0f, 0.0f}};
    rig.movement->minBlockHitAnimationSpeed = 2.5f;
    rig.movement->NotifyBallHitBlock(*first);
    EXPECT_FLOAT_EQ(rig.movement->BlockHitAnimationSpeed(), 2.5f);
}

// The pause ends in the manager's part of a step and the head, moved in the same step, already
// climbs at the catch-up speed: the manager runs first.
TEST_F(PacingFixture, TheManagerRunsBeforeTheHeadInsideOneStep)
{
    Game::Instance()->GameStart();
    // With almost no smoothing the velocity reaches its target within one step; otherwise a slow
    // ramp could hide which speed the head was given.
    rig.movement->verticalSmoothTime = 1e-4f;
    StepFrames(5, STEP);
    rig.movement->delayBetweenHitByHitCountCurve.keys = {{0.0f, 0.02f}};
    Block* above = MakeBlock({0.0f, 6.0f, 0.0f}, 9);
    rig.movement->NotifyBallHitBlock(*above);
    // Clears the climb already under way, so the velocity read after the next step comes from that
    // step alone. The ordinary climb is 5 here, so a value above 10 has to be the catch-up speed.
    HeadBody(rig).SetVelocity({0.0f, 0.0f});
    StepFrames(1, STEP);
    EXPECT_TRUE(rig.movement->CanHit());
    EXPECT_GT(rig.snake->MainBall()->movementController->VerticalVelocity(), 10.0f)
        << "the step that ended the pause moved the head at the catch-up speed";
}

// Measures drags in centimetres: 254 dots per inch / 2.54 gives 100 pixels each. Press has to come
// before DragTo, since a drag counts from where the finger went down.
struct DragFixture : ::testing::Test
{
    SnakeRig rig;
    const Vector2 start{540.0f, 600.0f};
    void SetUp() override
    {
        // 100 pixels to the centimetre.
        Screen::SetDpi(254.0f);
        rig = LoadSnakeScene({.withStick = true});
        Game::Instance()->GameStart();
    }
    void Press()
    {
        InputFeeder::PointerDown(0, start);
        StepFrames(1, STEP);
    }
    // The distance is taken from the starting point, not from the last position: DragTo(2.0f)
    // followed by DragTo(1.5f) moves the finger back by half a centimetre.
    void DragTo(float centimetres)
    {
        InputFeeder::PointerMove(0, {start.x + centimetres * 100.0f, start.y});
        StepFrames(1, STEP);
    }
    float HeadX() const { return rig.snake->MainBall()->movementController->Position_Physical().x; }
};

// Without the speed cap the head reaches every commanded position, so it settles on the target.
TEST_F(DragFixture, OneCentimetreToTheRightLeadsTheHeadFiveUnitsRight)
{
    rig.movement->limitHorizontalSpeed = false;
    Press();
    DragTo(1.0f);
    EXPECT_NEAR(rig.stick->Horizontal(), 1.0f, 1e-4f);
    StepFrames(150, STEP);
    EXPECT_NEAR(HeadX(), 5.0f, 0.05f);
}

TEST_F(DragFixture, SidewaysSpeedIsCappedAndSlowsTheClimbToThreeQuarters)
{
    // The climb follows its target at once, so it reads the slowing of this very step.
    rig.movement->verticalSmoothTime = 1e-4f;
    Press();
    // 0.8 cm asks for 4 units, which takes 0.8 s at 5 units a second. The eleven steps run here
    // last 0.22 s, so the head is still travelling at the cap when it is measured.
    DragTo(0.8f);
    float fastest = 0.0f;
    for (int i = 0; i < 10; ++i)
    {
        StepFrames(1, STEP);
        fastest = std::max(fastest, std::abs(HeadBody(rig).Velocity().x));
    }
    ASSERT_NEAR(std::abs(HeadBody(rig).Velocity().x), 5.0f, 1e-3f);
    EXPECT_NEAR(fastest, 5.0f, 1e-3f);
    // 5 * (1 - 5 / 20).
    EXPECT_NEAR(rig.snake->MainBall()->movementController->VerticalVelocity(), 3.75f, 0.01f);
}

TEST_F(DragFixture, TheWallMovesTheFingersReferenceSoMovingBackActsAtOnce)
{
    rig.movement->limitHorizontalSpeed = false;
    Press();
    // Two centimetres ask for 10 units, well past the wall. If the reference stayed put, going
    // back to 1.5 cm would still ask for 7.5 and the head would remain pressed against the wall.
    DragTo(2.0f);
    StepFrames(150, STEP);
    EXPECT_NEAR(HeadX(), 5.275f, 0.05f) << "held at the wall";
    DragTo(1.5f);
    StepFrames(2, STEP);
    EXPECT_LT(HeadBody(rig).Velocity().x, -1.0f) << "moving the finger back leaves the wall at once";
}

TEST_F(DragFixture, ReleaseStopsTheSidewaysMovementAtOnce)
{
    Press();
    DragTo(1.0f);
    StepFrames(10, STEP);
    ASSERT_GT(HeadBody(rig).Velocity().x, 1.0f);
    // The finger lifts exactly where the drag left it, so the stop comes from the release and not
    // from a last movement.
    InputFeeder::PointerUp(0, {start.x + 100.0f, start.y});
    StepFrames(2, STEP);
    EXPECT_FLOAT_EQ(HeadBody(rig).Velocity().x, 0.0f);
    StepFrames(100, STEP);
    EXPECT_NEAR(rig.snake->MainBall()->movementController->VerticalVelocity(), 5.0f, 0.05f);
}

// After 0.6 s the head climbs faster than 2. The one step inside Press must bring it below that,
// although the target speed is still 5.
TEST_F(DragFixture, NewTouchStopsTheHeadForAnInstant)
{
    StepFrames(30, STEP);
    ASSERT_GT(HeadBody(rig).Velocity().y, 2.0f);
    Press();
    EXPECT_LT(rig.snake->MainBall()->movementController->VerticalVelocity(), 2.0f);
}

TEST(StickDpi, PlatformWithoutADpiCountsThreeHundredTwentySix)
{
    Screen::SetDpi(163.0f);
    SnakeRig rig = LoadSnakeScene({.withStick = true});
    EXPECT_FLOAT_EQ(rig.stick->DotsPerInch(0.0f), 326.0f);
    EXPECT_FLOAT_EQ(rig.stick->DotsPerInch(-1.0f), 326.0f);
    EXPECT_FLOAT_EQ(rig.stick->DotsPerInch(163.0f), 163.0f);
    InputFeeder::PointerDown(0, {100.0f, 500.0f});
    StepFrames(1);
    // At 163 dots per inch one centimetre is 163 / 2.54, about 64.2 pixels, which the stick must
    // report as 1. Falling back to 326 would report half of that.
    InputFeeder::PointerMove(0, {100.0f + 163.0f / 2.54f, 500.0f});
    StepFrames(1);
    EXPECT_NEAR(rig.stick->Horizontal(), 1.0f, 1e-3f) << "the platform's own value when it has one";
}

TEST(SwipeMode, HeadFollowsTheLastSwipeAtFiveUnitsASecond)
{
    SnakeRig rig = LoadSnakeScene({.withSwipe = true});
    rig.movement->useSwipe = true;
    // A score of 400 would make the ordinary climb 5 + 8 = 13, so a speed of 5 shows that swipe
    // mode leaves the score out.
    ScoreManager::Instance()->Set_Score(400);
    Game::Instance()->GameStart();
    StepFrames(2, STEP);
    EXPECT_EQ(HeadBody(rig).Velocity(), (Vector2{0.0f, 5.0f})) << "upward at first, whatever the score";
    struct Row
    {
        Vector2 to;
        Vector3 direction;
    };
    const Vector2 from{500.0f, 500.0f};
    // None of the swipes is straight, and the longer axis decides: (200, 20) is right, (-200, -50)
    // is left and (10, -300) is down.
    const Row rows[] = {{{700.0f, 520.0f}, {1.0f, 0.0f, 0.0f}},
                        {{300.0f, 450.0f}, {-1.0f, 0.0f, 0.0f}},
                        {{510.0f, 200.0f}, {0.0f, -1.0f, 0.0f}}};
    for (const Row& row : rows)
    {
        InputFeeder::PointerDown(0, from);
        StepFrames(1, STEP);
        InputFeeder::PointerMove(0, row.to);
        StepFrames(1, STEP);
        InputFeeder::PointerUp(0, row.to);
        StepFrames(2, STEP);
        EXPECT_EQ(rig.swipe->CurrentDirection(), row.direction);
        EXPECT_EQ(HeadBody(rig).Velocity(), (Vector2{row.direction.x * 5.0f, row.direction.y * 5.0f}));
    }
}

// A static box above the head: the head is stopped under it, and the contact, seen from the box,
// passes the from-below test.
class ContactProbe : public Platform::Behaviour
{
public:
    // Kept apart from fromBelow so that a test can tell a missing contact from one that came from
    // another side.
    bool touched{false};
    bool fromBelow{false};
    void OnCollisionEnter2D(const Platform::Collision2D& collision) override
    {
        touched = true;
        fromBelow = Block_Collider::IsHitFromBelow(collision);
    }
};

TEST(HeadPhysics, HeadUnderAStaticBoxIsStoppedAndTouchesItFromBelow)
{
    ContactProbe* probe = nullptr;
    SnakeRig rig = LoadSnakeScene();
    Platform::SceneObject* box = Platform::SceneObject::Create("Box");
    box->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    box->AddComponentWith<Platform::BoxCollider2D>(
        [](Platform::BoxCollider2D& b) {
            b.SetSize({2.0f, 2.0f});
        });
    probe = box->AddComponent<ContactProbe>();
    Game::Instance()->GameStart();
    // Two seconds at the normal climb would carry the head far beyond the box, so its resting
    // height shows that the box stopped it. The box's lower face is at 3 - 1 = 2, and the head's
    // centre rests one radius below that.
    StepFrames(100, STEP);
    ASSERT_TRUE(probe->touched);
    EXPECT_TRUE(probe->fromBelow);
    const float headY = rig.snake->MainBall()->movementController->Position_Physical().y;
    EXPECT_NEAR(headY, 3.0f - 1.0f - SnakeModels::BALL_RADIUS, 0.05f);
}

TEST(HeadPhysics, SideContactIsNotFromBelow)
{
    Platform::Collision2D side;
    side.contactCount = 1;
    // The normal has to point mostly upward: a y of 0.3 is too little and 0.9 is enough. A
    // downward normal fails, and so does a collision without contacts.
    side.contacts[0].normal = {0.9f, 0.3f};
    Platform::Collision2D below;
    below.contactCount = 1;
    below.contacts[0].normal = {0.3f, 0.9f};
    Platform::Collision2D above;
    above.contactCount = 1;
    above.contacts[0].normal = {0.0f, -1.0f};
    EXPECT_FALSE(Block_Collider::IsHitFromBelow(side));
    EXPECT_TRUE(Block_Collider::IsHitFromBelow(below));
    EXPECT_FALSE(Block_Collider::IsHitFromBelow(above));
    EXPECT_FALSE(Block_Collider::IsHitFromBelow(Platform::Collision2D{}));
}

} // namespace
