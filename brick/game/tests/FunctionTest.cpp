/*
 * Exercises the special cells, for the most part on a played board: row strikes, bomb blasts and
 * their chains, ball abilities, shifters and warps. Grids are written as text, a row number with
 * nine columns, where "1:9" is a cell id with its durability and "." an empty field. No ball has
 * to fly: the tests call OnTrigger on a cell's Supporter side or OnHit on a brick and then read
 * durabilities, ball state or positions. An extra cell has to be registered before Play, since the
 * grid refers to it by id.
 */
#include <gtest/gtest.h>

#include "brick/game/ball/Ball.h"
#include "brick/game/cells/CellBuilder.h"
#include "brick/game/functions/Functions.h"
#include "brick/game/tests/BoardTestSupport.h"
#include "brick/game/tests/CellTestSupport.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

namespace
{
using namespace BrickGameTests;
using Mirtle::Ovindo::Tarsk::Level;
using Platform::AudioEventKind;
using Talvor::Ball;
using Talvor::Destroyable;
using Talvor::Supporter;
namespace Fn = Talvor::Function;

// Registers an extra template for the level's cells.
void Register(const Talvor::CellSpec& spec)
{
    const std::string path = "Cell/" + spec.name;
    // The lambda keeps its own copy of spec, because the template may be built when the caller's
    // argument no longer exists. Registration has to come before LoadTemplate, which looks up the
    // same path.
    Platform::Resources::RegisterTemplate(path, [spec] { return Talvor::CellBuilder::Build(spec); });
    Level::RegisterCell(*Platform::Resources::LoadTemplate(path)->GetComponent<Talvor::Cell>());
}

Ball* MakeBall()
{
    return Platform::SceneObject::Create("Ball")->AddComponent<Ball>();
}

TEST(Striker, ItHitsTheRowToTheRightNearestFirstThenToTheLeft)
{
    BoardScene scene;
    // The striker, id 5, stands at column 4 with bricks at columns 0, 2, 6 and 8; the brick in row
    // 5 is there to show that other rows are left alone.
    scene.Play(BoardScene::Asset(Grid(12, {{4, "1:9 . 1:9 . 5 . 1:9 . 1:9"}, {5, "1:9 . . . . . . . ."}})));
    auto* striker = scene.CellAt(4, 4)->GetComponent<Fn::Striker>();
    ASSERT_NE(striker, nullptr);
    Fn::TargetList targets;
    EXPECT_EQ(striker->GetDestroyableOnHorizontal(targets), 4);
    std::vector<int> columns;
    for (const auto& ref : targets)
    {
        columns.push_back(ref->m_fieldPosition.x);
    }
    // The right side comes first, outwards from column 4: 6, 8. Then the left side, again nearest
    // first: 2, 0.
    EXPECT_EQ(columns, (std::vector<int>{6, 8, 2, 0}));
    // A ball passing hits each of them once, shields respected, and the strike sounds.
    Ball* ball = MakeBall();
    dynamic_cast<Supporter*>(scene.CellAt(4, 4))->OnTrigger(*ball);
    for (int column : {0, 2, 6, 8})
    {
        // 9 minus one hit gives 8; a brick struck twice would show 7.
        EXPECT_EQ(scene.Brick(column, 4)->CurDurability(), 8) << column;
    }
    EXPECT_EQ(scene.Brick(0, 5)->CurDurability(), 9);
}

TEST(Bomb, RangeTwoHitsTheTwentyFourCellsAroundIt)
{
    BoardScene scene;
    Talvor::CellSpec bomb = CellScene::Brick(62);
    // Register derives the template path from the name, so the name is settled before that call.
    bomb.name = "BigBomb";
    Talvor::FunctionSpec blast;
    blast.kind = Talvor::FunctionKind::Bomb;
    blast.effectiveRange = Fn::EffectiveRange::Range;
    blast.range = 2;
    bomb.functions = {blast};
    Register(bomb);
    // With 250 a brick outlasts the blast: 200 are taken and 50 remain. A second hit would not
    // leave 50, so the check also proves that each brick is hit once.
    const std::string full = "1:250 1:250 1:250 1:250 1:250 1:250 1:250 . .";
    const std::string middle = "1:250 1:250 1:250 1:250 62:1 1:250 1:250 . .";
    scene.Play(BoardScene::Asset(
        Grid(12, {{1, full}, {2, full}, {3, full}, {4, middle}, {5, full}, {6, full}, {7, full}})));
    // The bomb has durability 1, so one hit of 1 destroys it and sets off the blast.
    scene.Brick(4, 4)->OnHit(1, false);
    int hit = 0;
    for (int row = 1; row <= 7; ++row)
    {
        for (int column = 0; column <= 6; ++column)
        {
            const Destroyable* brick = scene.Brick(column, row);
            // True for rows 2 to 6 and columns 2 to 6 without the centre: 5 * 5 - 1 = 24. The scan
            // covers more than that, so bricks above, below and to the left of the blast are
            // checked as untouched.
            const bool near =
                std::abs(row - 4) <= 2 && std::abs(column - 4) <= 2 && !(row == 4 && column == 4);
            if (near)
            {
                ASSERT_NE(brick, nullptr);
                EXPECT_EQ(brick->CurDurability(), 50) << column << ", " << row;
                ++hit;
            }
            else if (brick)
            {
                // The null check passes over the centre, where the bomb has been destroyed.
                EXPECT_EQ(brick->CurDurability(), 250) << column << ", " << row;
            }
        }
    }
    EXPECT_EQ(hit, 24);
}

TEST(Bomb, ABlastThatDestroysABombChainsIntoItsBlast)
{
    BoardScene scene;
    // Bomb bricks of the shipped catalogue blow up their eight neighbours.
    scene.Play(BoardScene::Asset(Grid(12, {{3, "1:100 1:100 1:100 1:100 . . . . ."},
                                           {4, "1:100 4:1 4:1 1:100 . . . . ."},
                                           {5, "1:100 1:100 1:100 1:100 . . . . ."},
                                           {9, ". . . . . . . . 1:5"}})));
    // The bomb at column 1 reaches columns 0 to 2 and so the bomb at column 2, whose own blast
    // reaches columns 1 to 3. Column 3 is cleared only if the chain works.
    scene.Brick(1, 4)->OnHit(1, false);
    for (int row = 3; row <= 5; ++row)
    {
        for (int column = 0; column <= 3; ++column)
        {
            EXPECT_EQ(scene.Brick(column, row), nullptr) << column << ", " << row;
        }
    }
    EXPECT_NE(scene.Brick(8, 9), nullptr);
    // Ten bricks and two bombs, each scoring with the growing combo.
    EXPECT_EQ(scene.board->ComboCount(), 12);
}

TEST(Ability, ABallKeepsTheFirstAbilityItGets)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(12, {{4, "9 14 . . . . . . ."}, {9, "1:5 . . . . . . . ."}})));
    auto* power = dynamic_cast<Supporter*>(scene.CellAt(0, 4));
    auto* size = dynamic_cast<Supporter*>(scene.CellAt(1, 4));
    Ball* ball = MakeBall();
    power->OnTrigger(*ball);
    EXPECT_EQ(ball->CurAbility(), Ball::Ability::PowerUp);
    EXPECT_EQ(ball->Power(), 2);
    // The ball ignores the second cell. The other ball below meets the same two cells in reverse,
    // which shows that the order decides and not the kind of ability.
    size->OnTrigger(*ball);
    EXPECT_EQ(ball->CurAbility(), Ball::Ability::PowerUp);
    Ball* other = MakeBall();
    size->OnTrigger(*other);
    EXPECT_EQ(other->CurAbility(), Ball::Ability::SizeUp);
    EXPECT_EQ(other->AbilityValue(), 150);
    power->OnTrigger(*other);
    EXPECT_EQ(other->CurAbility(), Ball::Ability::SizeUp);
}

TEST(Shifter, AnglesStayWithinTheirSpread)
{
    // NextAngle takes no generator here, so the shared one is seeded to make the extremes
    // repeatable.
    Platform::Random::InitState(4242);
    Platform::SceneObject* object = Platform::SceneObject::Create("Shifter");
    auto* shifter = object->AddComponent<Fn::Shifter>();
    // Both start values lie outside the possible angles, so the first draw replaces them.
    float low = 1000.0f, high = -1000.0f;
    for (int i = 0; i < 2000; ++i)
    {
        const float angle = shifter->NextAngle();
        low = std::min(low, angle);
        high = std::max(high, angle);
    }
    // No reference direction: anywhere in a full turn, random or not.
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 360.0f);
    // Of 2000 even draws over 360 degrees about 28 fall into each 5-degree end, so both ends
    // should be reached.
    EXPECT_LT(low, 5.0f);
    EXPECT_GT(high, 355.0f);
    Platform::SceneObject* reference = Platform::SceneObject::Create("Direction", &object->GetTransform());
    reference->GetTransform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    shifter->m_refDirection = &reference->GetTransform();
    // With m_random not yet switched on, the reference's angle comes back without any spread.
    EXPECT_NEAR(shifter->NextAngle(), 30.0f, 1e-3f);
    shifter->m_random = true;
    // The spread applies to both sides: 30 - 20 = 10 up to 30 + 20 = 50. The allowance of 1e-3 in
    // the checks is for float rounding.
    shifter->m_spreadRange = 20.0f;
    low = 1000.0f;
    high = -1000.0f;
    for (int i = 0; i < 2000; ++i)
    {
        const float angle = shifter->NextAngle();
        low = std::min(low, angle);
        high = std::max(high, angle);
    }
    EXPECT_GE(low, 10.0f - 1e-3f);
    EXPECT_LE(high, 50.0f + 1e-3f);
    EXPECT_LT(low, 11.0f);
    EXPECT_GT(high, 49.0f);
}

TEST(Shifter, ItThrowsTheBallFromTheCellsCentre)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(12, {{4, ". . 10 . . . . . ."}, {9, "1:5 . . . . . . . ."}})));
    Talvor::Cell* shifter = scene.CellAt(2, 4);
    Ball* ball = MakeBall();
    // This checks where the throw starts; its angle is covered by the test above.
    dynamic_cast<Supporter*>(shifter)->OnTrigger(*ball);
    EXPECT_EQ(ball->GetTransform().Position(), shifter->GetTransform().Position());
}

TEST(Warp, AnEntranceSendsTheBallToItsExit)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(
        12,
        {{2, "11:1:A . . . . . . . 12:1:B"}, {7, ". . . . 12:1:A . . . ."}, {9, "1:5 . . . . . . . ."}})));
    Ball* ball = MakeBall();
    // The letters pair entrances with exits: A at column 0, row 2 leads to A at column 4, row 7,
    // although exit B stands in the entrance's own row.
    dynamic_cast<Supporter*>(scene.CellAt(0, 2))->OnTrigger(*ball);
    EXPECT_EQ(ball->GetTransform().Position(), scene.CellAt(4, 7)->GetTransform().Position());
    // Entering an exit does nothing to the ball.
    const Platform::Vector3 at = ball->GetTransform().Position();
    // Exit B is away from where the ball now is, so a move to it would change the position.
    dynamic_cast<Supporter*>(scene.CellAt(8, 2))->OnTrigger(*ball);
    EXPECT_EQ(ball->GetTransform().Position(), at);
    EXPECT_TRUE(scene.CellAt(4, 7)->GetComponent<Fn::Warp>()->IsWarpExit());
    EXPECT_FALSE(scene.CellAt(0, 2)->GetComponent<Fn::Warp>()->IsWarpExit());
}

} // namespace
