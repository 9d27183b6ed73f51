/*
 * Drives the ball through the tutorial level with direct requests, keys and mouse drags, and
 * checks which moves start, end and collide. Listen hooks the current controller into one shared
 * Moves record, so a test enters the game first, then listens, then sends input and steps frames.
 * The slide timing test builds its own one-row grid instead. Expected moves are written as
 * start>end, with (0, 0) at the bottom left of the picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/input/InputFeeder.h"
#include "platform/services/PhoneBridge.h"
#include "platform/testing/TestScene.h"
#include "tile_maze/player/TilePainter.h"
#include "tile_maze/tests/TileMazeTesting.h"

using namespace Platform;
using namespace TileMazeTesting;

namespace
{
// Pixels of the test screen (1920 high) per screen-height unit of the swipe recognizer.
constexpr float PIXELS_PER_UNIT = 1920.0f / 24.5f;

struct Moves
{
    std::vector<std::string> started;
    int ended{0};
    int collisions{0};
    int firstRequests{0};
};

// The record is static, so the listeners stay valid after this returns, and it is cleared here to
// start each case at zero. Call it once per game, after EnterGame, because it adds listeners to
// the controller found at that moment.
Moves& Listen()
{
    static Moves moves;
    moves = {};
    OrvanaPlayerController& controller = Controller();
    controller.onPlayerMovementStartedEvent.AddListener(
        [](Tile* start, Tile* end, EDirection)
        {
            moves.started.push_back(std::to_string(start->X()) + "," + std::to_string(start->Y()) + ">" +
                                    std::to_string(end->X()) + "," + std::to_string(end->Y()));
        });
    controller.onPlayerMovementEndedEvent.AddListener([](Tile*, Tile*) { ++moves.ended; });
    controller.collisionEvent.Add([] { ++moves.collisions; });
    controller.movementStartedEvent.AddListener([] { ++moves.firstRequests; });
    return moves;
}

// Moves the mouse in equal parts, one frame apiece, and lands on the target at the last one. With
// release false the button stays down and the caller has to let it go.
void Drag(Vector2 from, Vector2 to, int steps, bool release)
{
    InputFeeder::MouseButtonDown(0, from);
    Runner::Step(1);
    for (int i = 1; i <= steps; ++i)
    {
        InputFeeder::MouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Runner::Step(1);
    }
    if (release)
    {
        InputFeeder::MouseButtonUp(0, to);
        Runner::Step(2);
    }
}
} // namespace

TEST(Movement, TheTutorialStartsWithTheBallOnItsFirstCellPainted)
{
    EnterGame();
    // The bottom line is y 0. Only (2, 1) is free in the middle row, so the way from (0, 0) is
    // right, up, left.
    EXPECT_EQ(Picture(Grid()), "...\n##.\no..\n");
    EXPECT_TRUE(ThePlayer().CurrentTile()->IsPainted());
    EXPECT_TRUE(ThePlayer().CurrentTile()->IsFirstTile);
    EXPECT_EQ(PaintedCount(Grid()), 1);
    const Vector3 ball = ThePlayer().GetTransform().Position();
    const Vector3 cell = ThePlayer().CurrentTile()->GetTransform().Position();
    EXPECT_FLOAT_EQ(ball.x, cell.x);
    EXPECT_FLOAT_EQ(ball.z, cell.z);
}

TEST(Movement, ASlidePaintsEveryCellItPassesInOrder)
{
    EnterGame();
    std::vector<int> paintedX;
    for (int x = 0; x < 3; ++x)
    {
        // The start cell was painted on entering, before these listeners, so the 0 in the expected
        // list comes from the slide itself.
        Grid().TileAt(x, 0)->OnPaintedEvent.AddListener([&paintedX, x] { paintedX.push_back(x); });
    }
    Moves& moves = Listen();
    Slide(EDirection::Right);
    EXPECT_EQ(moves.started, std::vector<std::string>{"0,0>2,0"});
    EXPECT_EQ(moves.ended, 1);
    EXPECT_EQ(moves.collisions, 1);
    EXPECT_EQ(paintedX, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Picture(Grid()), "...\n##.\n**o\n");
    EXPECT_EQ(Controller().MovementDirection(), EDirection::Right);
}

TEST(Movement, ASlideTakesItsDistanceOverTheSpeedAndCollidesLateInIt)
{
    // Five cells at spacing 0.99: 4.95 world units at 25 per second.
    SceneObject* grid = SceneObject::Create("Grid");
    // A grid of its own, because the tutorial's slides are only two cells long. The ball stands on
    // the first cell once the player is ready and a frame has passed.
    OrvnGrid* field = grid->AddComponent<OrvnGrid>();
    grid->AddComponent<GridHelper>()->grid = field;
    field->root = &SceneObject::Create("Tiles", &grid->GetTransform())->GetTransform();
    TileDataArray cells(6, 1);
    for (int x = 0; x < 6; ++x)
    {
        cells.At(x, 0).IsFree = true;
    }
    field->Create(cells, EFieldRotation::_360);
    SceneObject* ball = SceneObject::Create("Ball");
    Player* player = ball->AddComponent<Player>();
    OrvanaPlayerController* controller = ball->AddComponent<OrvanaPlayerController>();
    controller->player = player;
    player->SetReady();
    Runner::Step(1);
    ASSERT_EQ(player->CurrentTile(), field->TileAt(0, 0));

    // -1 makes a missing event fail, since its time minus start is then below zero.
    float endedAt = -1.0f;
    float collidedAt = -1.0f;
    const float start = Time::GameTime();
    controller->onPlayerMovementEndedEvent.AddListener([&endedAt](Tile*, Tile*)
                                                       { endedAt = Time::GameTime(); });
    controller->collisionEvent.Add([&collidedAt] { collidedAt = Time::GameTime(); });
    controller->MoveDirection(EDirection::Right);
    // Frames of a millisecond keep the measured times within the 0.003 tolerance. The collision is
    // due at 0.198 * 0.835 = 0.165 s, about 0.033 s before the end.
    Runner::RunFor(0.5f, 0.001f);
    EXPECT_NEAR(endedAt - start, 0.198f, 0.003f);
    EXPECT_NEAR(collidedAt - start, 0.198f * 0.835f, 0.003f);
    EXPECT_EQ(player->CurrentTile(), field->TileAt(5, 0));
}

TEST(Movement, ABlockedMoveFiresOnlyTheFirstRequestLatch)
{
    EnterGame();
    Moves& moves = Listen();
    const int pulses = PhoneBridge::HapticCount();
    // From (0, 0) up is a wall and left is off the field. The two requests still give one
    // firstRequests, as the latch stays set after the first.
    Controller().MoveDirection(EDirection::Up);
    Controller().MoveDirection(EDirection::Left);
    Runner::Step(30);
    EXPECT_TRUE(moves.started.empty());
    EXPECT_EQ(moves.ended, 0);
    EXPECT_EQ(moves.collisions, 0);
    EXPECT_EQ(moves.firstRequests, 1);
    EXPECT_FALSE(Controller().IsMoving());
    EXPECT_EQ(PhoneBridge::HapticCount(), pulses);
    Controller().MoveDirection(EDirection::Right);
    EXPECT_TRUE(Controller().IsMoving()) << "the next request is taken at once";
    EXPECT_EQ(moves.started.size(), 1u);
}

TEST(Movement, NoNewMoveWhileMovingOrOnceTheLevelEnded)
{
    EnterGame();
    Moves& moves = Listen();
    Controller().MoveDirection(EDirection::Right);
    Controller().MoveDirection(EDirection::Left);
    Runner::Step(2);
    Controller().MoveDirection(EDirection::Left);
    EXPECT_EQ(moves.started.size(), 1u);
    Runner::RunUntil([] { return !Controller().IsMoving(); });
    World().WinGame();
    // Up is open from (2, 0) and the slide is over, so only the won game can refuse this request.
    Controller().MoveDirection(EDirection::Up);
    EXPECT_EQ(moves.started.size(), 1u);
    EXPECT_FALSE(Controller().IsMoving());
}

TEST(Movement, HeldKeysRepeatAndTheFirstThatCanMoveWins)
{
    EnterGame();
    Moves& moves = Listen();
    // At (0, 0) up and left are blocked: right is the first of the held keys that moves.
    InputFeeder::KeyDown(KeyCode::W);
    InputFeeder::KeyDown(KeyCode::RightArrow);
    InputFeeder::KeyDown(KeyCode::A);
    Runner::RunUntil([&moves] { return moves.ended >= 1; });
    EXPECT_EQ(moves.started, std::vector<std::string>{"0,0>2,0"});
    // Up wins from (2, 0) and keeps repeating while held, one move after the other.
    Runner::RunUntil([&moves] { return moves.ended >= 3; });
    // Read as soon as the third move ends, because right is still held and open from (0, 2).
    EXPECT_EQ(moves.started, (std::vector<std::string>{"0,0>2,0", "2,0>2,2", "2,2>0,2"}));
    InputFeeder::KeyUp(KeyCode::W);
    InputFeeder::KeyUp(KeyCode::RightArrow);
    InputFeeder::KeyUp(KeyCode::A);
}

TEST(Movement, KeysOfEitherSetMove)
{
    const struct
    {
        KeyCode key;
        const char* move;
    } cases[] = {{KeyCode::D, "0,0>2,0"}, {KeyCode::RightArrow, "0,0>2,0"}};
    for (const auto& c : cases)
    {
        Testing::ResetAll();
        EnterGame();
        Moves& moves = Listen();
        InputFeeder::KeyPress(c.key);
        Runner::Step(2);
        EXPECT_EQ(moves.started, std::vector<std::string>{c.move});
    }
}

TEST(Movement, SwipesMoveOnReleaseAboveOneUnitAndWhileHeldAboveOneAndAHalf)
{
    const Vector2 from{300.0f, 800.0f};
    const struct
    {
        float units;
        bool release;
        std::size_t moves;
    } cases[] = {{1.2f, true, 1}, {0.8f, true, 0}, {1.6f, false, 1}, {1.4f, false, 0}};
    // The cases sit on both sides of the two limits. 1.2 units, about 94 pixels, is too short for
    // a held swipe, so its move can only come from the release.
    for (const auto& c : cases)
    {
        Testing::ResetAll();
        EnterGame();
        Moves& moves = Listen();
        Drag(from, from + Vector2(c.units * PIXELS_PER_UNIT, 0.0f), 4, c.release);
        EXPECT_EQ(moves.started.size(), c.moves) << c.units << (c.release ? " released" : " held");
        if (c.moves > 0)
        {
            EXPECT_EQ(moves.started.front(), "0,0>2,0");
        }
        if (!c.release)
        {
            // Goes back to the start point before letting go, so the release is no swipe and the
            // next case begins with the button up.
            InputFeeder::MouseButtonUp(0, from);
            Runner::Step(2);
        }
    }
}

TEST(Movement, ALongDragMovesAgainFromWhereTheLastMoveWasTriggered)
{
    EnterGame();
    Moves& moves = Listen();
    const Vector2 from{300.0f, 600.0f};
    const Vector2 right = from + Vector2(2.0f * PIXELS_PER_UNIT, 0.0f);
    // Three steps of 2/3 unit reach 0.67, 1.33 and 2.0, so 1.5 is passed only at the last one and
    // the move is triggered at the end point itself.
    Drag(from, right, 3, false);
    ASSERT_EQ(moves.started.size(), 1u);
    Runner::RunUntil([] { return !Controller().IsMoving(); });
    // Still down: up from the point where the first move was triggered.
    const Vector2 top = right + Vector2(0.0f, 2.0f * PIXELS_PER_UNIT);
    for (int i = 1; i <= 3; ++i)
    {
        // Measured from the first press, the drag would end as far right as up; measured from the
        // trigger point it goes straight up.
        InputFeeder::MouseMove(right + (top - right) * (static_cast<float>(i) / 3.0f));
        Runner::Step(1);
    }
    InputFeeder::MouseButtonUp(0, top);
    Runner::Step(2);
    EXPECT_EQ(moves.started, (std::vector<std::string>{"0,0>2,0", "2,0>2,2"}));
}
