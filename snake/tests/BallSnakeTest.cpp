/*
 * Checks how a chain of balls follows its head, and what happens as heads are used up. Tests move
 * the head with SetPosition_Physical and then call UpdateSnake, which extends the recorded trail
 * and places the other balls along it at a fixed spacing. A hit takes the head away and promotes
 * the next ball; when the last one goes, the game ends and the place and block are remembered for
 * a continue. Each fixture loads a new scene, so no chain carries over between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "snake/tests/SnakeScene.h"

using namespace Quillet;
using namespace SnakeTesting;
using GameFramework::EGameState;
using GameFramework::Game;
using Platform::Vector3;
using Platform::Testing::StepFrames;

namespace
{
// Compares per axis with a small tolerance, since positions along the trail are sums of float
// distances; the label tells which check failed.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Climbs the head straight up to `height` in small steps, laying the chain out after each.
void ClimbTo(BallSnake& snake, float height)
{
    Ball_MovementController& head = *snake.MainBall()->movementController;
    // Small steps make the trail grow as it would in play, with points all along the climb instead
    // of one long jump. Clamping with fmin makes the last step land exactly on the height, which
    // also ends the loop.
    for (float y = head.Position_Physical().y; y < height; y = std::fmin(height, y + 0.05f))
    {
        head.SetPosition_Physical({0.0f, std::fmin(height, y + 0.05f), 0.0f});
        snake.UpdateSnake();
    }
}

struct SnakeFixture : ::testing::Test
{
    SnakeRig rig;
    void SetUp() override { rig = LoadSnakeScene(); }
    BallSnake& Snake() { return *rig.snake; }
};

TEST_F(SnakeFixture, LaunchGivesFiveBallsOnTheHeadAndATrailOfTwoEqualPoints)
{
    ASSERT_EQ(Snake().BallCount(), 5);
    ASSERT_EQ(Snake().points.size(), 2u);
    // The launch has no movement behind it yet, so the trail begins as a segment of zero length,
    // and every ball shares the head's place.
    EXPECT_EQ(Snake().points[0], Snake().points[1]);
    const Vector3 head = PositionOf(Snake().balls[0]);
    for (const auto& ball : Snake().balls)
    {
        ExpectNear(PositionOf(ball), head, "every ball on the head");
    }
    EXPECT_EQ(Snake().MainBall(), Snake().balls[0].Get());
    EXPECT_EQ(BallManager::Instance()->MainBall(), Snake().balls[0].Get());
    EXPECT_TRUE(Snake().balls[0]->movementController->Active());
    // Balls behind the head are placed by the layout and not by physics, so they have no
    // rigidbody, an inactive controller and a disabled collider.
    for (std::size_t i = 1; i < Snake().balls.size(); ++i)
    {
        EXPECT_FALSE(Snake().balls[i]->movementController->Active());
        EXPECT_EQ(Snake().balls[i]->GetSceneObject().GetComponent<Platform::Rigidbody2D>(), nullptr);
        EXPECT_FALSE(Snake().balls[i]->sphereCollider->IsEnabled());
    }
}

TEST_F(SnakeFixture, LayoutKeepsExactSpacingAlongTheTrailAcrossCornersAndTrimsTheRest)
{
    Snake().MainBall()->movementController->SetPosition_Physical({0.0f, 3.0f, 0.0f});
    // Head, then older points: down 0.4, right 0.6, down 2.6, and a tail end no ball needs.
    Snake().points = {
        {0.0f, 3.0f, 0.0f}, {0.0f, 2.6f, 0.0f}, {0.6f, 2.6f, 0.0f}, {0.6f, 0.0f, 0.0f}, {0.6f, -5.0f, 0.0f}};
    Snake().UpdateSnake();
    // Balls sit 0.75 apart along the path, not in a straight line. The first uses 0.4 down and
    // 0.35 right, giving (0.35, 2.6). The second, at 1.5, has 0.5 left after the corner at 1.0,
    // giving y 2.1; the next two are 0.75 lower each, at 1.35 and 0.6.
    const Vector3 expected[] = {
        {0.35f, 2.6f, 0.0f}, {0.6f, 2.1f, 0.0f}, {0.6f, 1.35f, 0.0f}, {0.6f, 0.6f, 0.0f}};
    for (int i = 0; i < 4; ++i)
    {
        ExpectNear(PositionOf(Snake().balls[static_cast<std::size_t>(i + 1)]), expected[i],
                   "ball behind the head");
    }
    // The head, the copy it recorded (it moved more than the resolution), the two corners and the
    // end of the last segment used: the tail end past the last ball is dropped.
    ASSERT_EQ(Snake().points.size(), 5u);
    ExpectNear(Snake().points.back(), {0.6f, 0.0f, 0.0f}, "trail end");
}

TEST_F(SnakeFixture, NewPointsAreRecordedOnlyFromTheResolution)
{
    Ball_MovementController& head = *Snake().MainBall()->movementController;
    // A move of 0.09 falls short of the 0.1 resolution and records nothing. The distance counts
    // from the last recorded point, so reaching 0.1 in a second small move does add one.
    head.SetPosition_Physical({0.0f, 0.09f, 0.0f});
    Snake().UpdateSnake();
    EXPECT_EQ(Snake().points.size(), 2u);
    head.SetPosition_Physical({0.0f, 0.1f, 0.0f});
    Snake().UpdateSnake();
    EXPECT_EQ(Snake().points.size(), 3u);
}

TEST_F(SnakeFixture, ShortTrailStacksTheNewBallsAtItsEnd)
{
    // A climb of 0.5 is shorter than one spacing of 0.75, so even the first follower runs out of
    // trail and has to stop at its end.
    ClimbTo(Snake(), 0.5f);
    const Vector3 end = Snake().points.back();
    Snake().CreateBalls(3);
    Snake().UpdateSnake();
    ASSERT_EQ(Snake().BallCount(), 8);
    for (std::size_t i = 1; i < Snake().balls.size(); ++i)
    {
        ExpectNear(PositionOf(Snake().balls[i]), end, "stacked at the trail's end");
    }
}

TEST_F(SnakeFixture, HeadHitConsumesTheHeadAndTheNextBallTakesOver)
{
    ClimbTo(Snake(), 4.0f);
    Block* block = MakeBlock({0.0f, 6.0f, 0.0f}, 5);
    // Handles are taken before the hit, because afterwards the indices shift and balls[0] is the
    // former second ball.
    const Platform::Handle<Ball> oldHead = Snake().balls[0];
    const Platform::Handle<Ball> second = Snake().balls[1];
    const Platform::Handle<Ball> third = Snake().balls[2];
    ExpectNear(PositionOf(second), {0.0f, 3.25f, 0.0f}, "second before the hit");
    oldHead->Hit(*block);
    ASSERT_EQ(Snake().BallCount(), 4);
    EXPECT_EQ(Snake().MainBall(), second.Get());
    EXPECT_TRUE(second->movementController->Active());
    EXPECT_NE(second->GetSceneObject().GetComponent<Platform::Rigidbody2D>(), nullptr);
    // The consumed ball goes back to its pool but its object still exists, which is why it can be
    // examined here.
    EXPECT_TRUE(oldHead->PoolInstanceIsDestroyed());
    EXPECT_EQ(oldHead->GetSceneObject().GetComponent<Platform::Rigidbody2D>(), nullptr)
        << "the consumed head gives up its body at once";
    ExpectNear(PositionOf(second), {0.0f, 3.25f, 0.0f}, "the new head keeps its place");
    ExpectNear(PositionOf(third), {0.0f, 2.5f, 0.0f}, "the chain follows the new head");
    ExpectNear(Snake().points[0], {0.0f, 3.25f, 0.0f}, "the trail starts at the new head's height");
    for (const Vector3& p : Snake().points)
    {
        // The old head stood at 4 and the new one at 3.25. Points left above it would make the
        // chain run forward before turning back.
        EXPECT_LE(p.y, 3.25f + 1e-4f) << "no trail point is left ahead of the new head";
    }
    EXPECT_EQ(GameFramework::ScoreManager::Instance()->Score(), 1);
    EXPECT_EQ(BallManager::Instance()->MainBall(), second.Get());
}

TEST_F(SnakeFixture, HitRightAfterTheLaunchGivesNoNaN)
{
    // With no climb the trail is still two equal points; dividing by that zero length would put
    // NaN into the positions.
    Block* block = MakeBlock({0.0f, 2.0f, 0.0f}, 5);
    Snake().balls[0]->Hit(*block);
    ASSERT_EQ(Snake().BallCount(), 4);
    for (const Vector3& p : Snake().points)
    {
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    }
    for (const auto& ball : Snake().balls)
    {
        const Vector3 p = PositionOf(ball);
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    }
}

TEST_F(SnakeFixture, HitOnABallThatIsNotTheHeadDoesNothing)
{
    // The third ball is refused because it is not the head, so the hit returns false and the chain
    // keeps all five balls.
    EXPECT_FALSE(Snake().Hit(*Snake().balls[2], nullptr));
    EXPECT_EQ(Snake().BallCount(), 5);
}

struct LastBallFixture : ::testing::Test
{
    SnakeRig rig;
    Block* killer{nullptr};
    void SetUp() override
    {
        // A chain of one makes a single hit fatal. GameStart comes before it so that the game is
        // in play when it ends.
        rig = LoadSnakeScene({.startBallCount = 1});
        Game::Instance()->GameStart();
        rig.snake->MainBall()->movementController->SetPosition_Physical({1.0f, 2.0f, 0.0f});
        killer = MakeBlock({1.0f, 3.5f, 0.0f}, 4);
        rig.snake->MainBall()->Hit(*killer);
    }
};

TEST_F(LastBallFixture, LastBallEndsTheGameAndRecordsTheBlockAndThePlace)
{
    EXPECT_EQ(rig.snake->BallCount(), 0);
    EXPECT_EQ(Game::Instance()->State(), EGameState::GameOver);
    EXPECT_EQ(rig.snake->deathBlock.Get(), killer);
    EXPECT_EQ(rig.snake->deathPosition, (Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(BallManager::Instance()->MainBall(), nullptr);
}

TEST_F(LastBallFixture, ContinueRelaunchesTheStartBallsThereAndBreaksTheLiveDeathBlock)
{
    // Raised after the death, so the relaunch shows that the start count is read at the continue:
    // five balls come back, not one.
    rig.snake->startBallCount = 5;
    GameFramework::ContinueManager::Instance()->AskForContinue();
    EXPECT_EQ(Game::Instance()->State(), EGameState::Play);
    ASSERT_EQ(rig.snake->BallCount(), 5);
    ExpectNear(PositionOf(rig.snake->balls[0]), {1.0f, 2.0f, 0.0f}, "relaunched where it died");
    EXPECT_TRUE(killer->PoolInstanceIsDestroyed());
}

TEST_F(LastBallFixture, ContinueSparesAReusedCopyOfTheDeathBlock)
{
    // Returning the block to its pool must clear deathBlock. The next block made is the same
    // object, so a plain pointer would still match and the continue would break a block that had
    // nothing to do with the death.
    killer->DestroyPoolInstance();
    EXPECT_EQ(rig.snake->deathBlock.Get(), nullptr) << "forgotten when it went back to its pool";
    Block* reused = MakeBlock({3.0f, 9.0f, 0.0f}, 7);
    ASSERT_EQ(reused, killer) << "the pool hands the same copy out again";
    GameFramework::ContinueManager::Instance()->AskForContinue();
    EXPECT_FALSE(reused->PoolInstanceIsDestroyed());
    EXPECT_EQ(reused->Value(), 7);
}

TEST_F(SnakeFixture, BallCounterShowsTheCountBesideTheHead)
{
    Platform::SceneObject* object = Platform::SceneObject::Create("Counter");
    Platform::TextMesh* text = object->AddComponent<Platform::TextMesh>();
    object->AddComponentWith<BallSnake_BallCounter>(
        [&](BallSnake_BallCounter& c)
        {
            c.ballSnake = rig.snake;
            c.valueTextComponent = text;
        });
    Snake().MainBall()->movementController->SetPosition_Physical({2.0f, 1.0f, 0.0f});
    StepFrames(1);
    EXPECT_EQ(text->Text(), "5");
    EXPECT_TRUE(text->IsEnabled());
    ExpectNear(object->GetTransform().Position(), {2.0f, 1.0f, 0.0f}, "beside the head");
}

TEST_F(SnakeFixture, ManagedRestartRelaunchesAFreshChain)
{
    Game::Instance()->GameStart();
    // Grows the chain to nine, so that a restart that only topped up or kept old balls would show.
    Snake().CreateBalls(4);
    Game::Instance()->GameOver();
    Game::Instance()->Restart();
    EXPECT_EQ(Snake().BallCount(), 5);
    int active = 0;
    for (Ball* ball : Platform::SceneObject::FindObjectsOfType<Ball>())
    {
        // The search also finds balls resting in the pool, so those are left out of the count.
        active += ball->PoolInstanceIsDestroyed() ? 0 : 1;
    }
    EXPECT_EQ(active, 5) << "no ball of the old chain is left on the field";
}

} // namespace
