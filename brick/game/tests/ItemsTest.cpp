/*
 * Plays small levels written as text grids and checks the items that damage or remove bricks: the
 * bomb, the line bomb and the removal of three lines. In a grid, each entry names a column and a
 * cell, with the durability after the colon, and the number in front is the level row. An item
 * acts at once on the board, but impacts, scrolling and the change of state follow after a delay,
 * so the tests step time before reading the result.
 */
#include <gtest/gtest.h>

#include "brick/game/ball/Ball.h"
#include "brick/game/board/CameraShake.h"
#include "brick/game/board/Projectile.h"
#include "brick/game/cells/CellBuilder.h"
#include "brick/game/tests/BoardTestSupport.h"
#include "platform/core/Resources.h"

namespace
{
using namespace BrickGameTests;
using Mirtle::Ovindo::Tarsk::Level;
using Platform::AudioEventKind;
using Platform::Testing::StepSeconds;
using Talvor::BrickPlayBoard;
using Talvor::Destroyable;

// From 10 the 30 percent would be 3, raised to 5, leaving 5. From 100 it is 30, leaving 70. From
// 1000 it would be 300, capped at 200, leaving 800. Durability 1 has nothing to give.
TEST(BombItem, EveryBrickLosesThirtyPercentAtLeastFiveAtMostTwoHundredNeverItsLast)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(8, {{4, "1:1 1:10 1:100 1:1000 . . . . ."}})));
    EXPECT_TRUE(scene.board->Bomb());
    // Long enough for the projectiles to land; the durabilities drop on impact, not when Bomb is
    // called.
    StepSeconds(0.7f);
    const int expected[] = {1, 5, 70, 800};
    for (int column = 0; column < 4; ++column)
    {
        EXPECT_EQ(scene.Brick(column, 4)->CurDurability(), expected[column]) << column;
    }
    // Three impacts sound; the brick of durability 1 is left untouched and silent.
    EXPECT_EQ(scene.Heard(AudioEventKind::Started, "projectile_hit"), 3);
    EXPECT_EQ(scene.Heard(AudioEventKind::Started, "projectile_fire"), 4);
    EXPECT_EQ(scene.board->Score(), 0);
}

TEST(BombItem, DamageTable)
{
    struct Case
    {
        int durability, damage;
    };
    // Leaving one point wins over the minimum of five: 5 loses 4 and 2 loses 1. 17 gives 5.1 and
    // loses 5.
    for (const Case& c :
         {Case{1, 0}, Case{2, 1}, Case{5, 4}, Case{10, 5}, Case{100, 30}, Case{1000, 200}, Case{17, 5}})
    {
        EXPECT_EQ(Talvor::Projectile::DamageFor(c.durability, 0.3f), c.damage) << c.durability;
    }
}

// Cells 7 and 8 are trigger cells and not bricks, so the bomb finds no target and reports false.
TEST(BombItem, WithoutABrickInPlayNothingHappens)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(8, {{4, "7 8 . . . . . . ."}})));
    EXPECT_FALSE(scene.board->Bomb());
}

TEST(BombItem, AProjectileWhoseBrickIsGoneMeanwhileHitsNothing)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(8, {{4, "1:50 . . . . . . . ."}, {6, "1:50 . . . . . . . ."}})));
    Destroyable* brick = scene.Brick(0, 4);
    EXPECT_TRUE(scene.board->Bomb());
    // Gone before the impacts, and its object handed out again for a new brick.
    brick->OnHit(-1, true);
    scene.board->ResetPhase();
    StepSeconds(0.7f);
    // The surviving brick loses 30 percent of 50, which is 15. The other projectile must not
    // strike the reused object, hence the single impact sound.
    EXPECT_EQ(scene.Brick(0, 6)->CurDurability(), 35);
    EXPECT_EQ(scene.Heard(AudioEventKind::Started, "projectile_hit"), 1);
}

TEST(LineBomb, TheLowestRowGoesAndTheLastBricksWinHalfASecondLater)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(8, {{3, "1:5 3:9 . 7 . . 1:2 . ."}})));
    EXPECT_TRUE(scene.board->DestroyLastLine());
    EXPECT_TRUE(scene.level->IsClear(3));
    EXPECT_EQ(scene.board->DestroyableCount(), 0u);
    // Left to right along the ray: 1 x 10, the shield brick 2 x 20, then 1 x 30.
    EXPECT_EQ(scene.board->Score(), 10 + 40 + 30);
    // The state holds at 0.4 seconds and has changed by 0.55, which brackets the half second
    // delay.
    StepSeconds(0.4f);
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_START);
    StepSeconds(0.15f);
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_SUCCESS);
    EXPECT_EQ(scene.level->m_scrollPos, 0);
    // Drops the sounds of the bomb itself so that the comparison below sees only the result sound.
    scene.heard.clear();
    StepSeconds(0.3f);
    EXPECT_EQ(scene.heard, (std::vector<std::string>{"ResultSuccess"}));
    // Settled at once: a turn reset cannot bring them back.
    EXPECT_EQ(scene.board->ReservedCount(), 0u);
}

// With row 9 gone the level scrolls by one, and the brick of row 10, not placed before, comes into
// play.
TEST(LineBomb, TheTopRowOfTheWindowGoesAndTheRowsScrollInANewOne)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(12, {{9, "1:5 1:5 . . . . . . ."}, {10, ". . 1:7 . . . . . ."}})));
    EXPECT_TRUE(scene.board->DestroyLastLine());
    EXPECT_TRUE(scene.level->IsClear(9));
    StepSeconds(0.6f);
    EXPECT_EQ(scene.level->m_scrollPos, 1);
    EXPECT_NE(scene.Brick(2, 10), nullptr);
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_START);
}

TEST(LineBomb, NothingEligibleRefusesAndChangesNothing)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> rows;
        int scroll;
    };
    const Case cases[] = {
        {"only the bottom row", Grid(12, {{0, "1:5 . . . . . . . ."}}), 0},
        {"nothing but trigger cells", Grid(12, {{4, "7 8 . . . . . . ."}}), 0},
        {"an empty level below a negative scroll position", Grid(4, {{3, "7 . . . . . . . ."}}), -5},
        {"the bricks above the window", Grid(14, {{12, "1:5 . . . . . . . ."}}), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardScene scene;
        const auto asset = BoardScene::Asset(c.rows);
        std::shared_ptr<Level> level = asset->Instantiate();
        // The scroll position is set on the instance before Play, so the board is built from that
        // position.
        level->m_scrollPos = c.scroll;
        scene.Play(asset, level);
        const std::size_t before = scene.board->EntityCount();
        EXPECT_FALSE(scene.board->DestroyLastLine());
        // Outlasts the half second after which a win or a scroll would show, so a late change
        // would be caught too.
        StepSeconds(0.6f);
        EXPECT_EQ(scene.board->EntityCount(), before);
        EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_START);
    }
}

// The 2x2 brick has its own entry in row 2 and fills its other places with -2, two of them in row
// 3. Removing row 3 must therefore clear row 2 as well.
TEST(LineBomb, ShieldsAndTriggerCellsInTheLineAreDestroyedToo)
{
    BoardScene scene;
    // A shielded brick (covered when placed), a trigger cell and a tall brick reaching into the row.
    Talvor::CellSpec shielded;
    shielded.name = "Shielded";
    shielded.id = 61;
    shielded.kind = Talvor::CellKind::Brick;
    shielded.coverable = true;
    shielded.coveredAtStart = false;
    // The template is registered under its path first, because the next step loads it from there
    // to make id 61 usable in a grid.
    Platform::Resources::RegisterTemplate("Cell/Shielded",
                                          [shielded] { return Talvor::CellBuilder::Build(shielded); });
    Level::RegisterCell(*Platform::Resources::LoadTemplate("Cell/Shielded")->GetComponent<Talvor::Cell>());
    scene.Play(BoardScene::Asset(Grid(
        12, {{2, ". . . . 2:30 -2 . . ."}, {3, "61:40 7 . . -2 -2 . . ."}, {9, "1:5 . . . . . . . ."}})));
    ASSERT_TRUE(scene.Brick(0, 3)->IsCovered());
    auto* plus = scene.CellAt(1, 3);
    scene.board->DestroyLine(3);
    EXPECT_EQ(scene.Brick(0, 3), nullptr);
    // The one brick left is in row 9, which the line does not touch.
    EXPECT_EQ(scene.board->DestroyableCount(), 1u) << "the tall brick reaching into the row went too";
    EXPECT_FALSE(plus->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(scene.level->IsClear(3));
    EXPECT_TRUE(scene.level->IsClear(2));
}

// Ending the turn scrolls the brick of row 1 into the bottom row, which fails the level. The brick
// in row 12 lies beyond the three removed rows, so play goes on and the level is not won.
TEST(RemoveThreeLines, TheBottomRowsGoAndTheNextTurnStarts)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(14, {{1, "1:5 . . . . . . . ."}, {12, "1:5 . . . . . . . ."}})));
    scene.EndTurn();
    ASSERT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_WAIT) << "failed: bricks in the bottom row";
    // After the scroll the bricks stand in relative rows 0 and more rows are to come.
    scene.board->Remove3Lines();
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_CONTINUE);
    StepSeconds(0.5f);
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_START);
    EXPECT_TRUE(scene.board->IsEmptyRow(0));
    EXPECT_EQ(scene.board->ReservedCount(), 0u);
}

TEST(RemoveThreeLines, WhenTheyHeldTheLastBricksTheLevelIsWon)
{
    BoardScene scene;
    // After the scroll the bricks stand in relative rows 0 and 2, both within the three removed,
    // so nothing is left.
    scene.Play(BoardScene::Asset(Grid(4, {{1, "1:5 . . . . . . . ."}, {3, ". 1:5 . . . . . . ."}})));
    scene.EndTurn();
    ASSERT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_WAIT);
    scene.board->Remove3Lines();
    StepSeconds(0.5f);
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_SUCCESS);
}

// Counts the line effects spawned.
class LineProbe : public Platform::Behaviour, public Qel::Internal::IReusableObject
{
public:
    // Shared by the instances made from the template, so it has to be set back to 0 before a test
    // counts.
    static inline int spawned = 0;
    void OnActiveReusable() override { ++spawned; }
    void OnInactiveResuable() override {}
};

TEST(RemoveThreeLines, OnlyRowsTheLevelHasAreTouched)
{
    BoardScene scene;
    Platform::SceneObject* effect = nullptr;
    {
        // The effect is created inside the template scope, which closes before the level is
        // played.
        Platform::TemplateScope scope;
        effect = Platform::SceneObject::Create("LineFx");
        effect->AddComponent<LineProbe>();
    }
    scene.board->m_destroyLineFxPrefab = effect;
    LineProbe::spawned = 0;
    const auto asset = BoardScene::Asset(Grid(6, {{0, "1:5 . . . . . . . ."}, {5, "1:5 . . . . . . . ."}}));
    std::shared_ptr<Level> level = asset->Instantiate();
    // The three relative rows become level rows -2, -1 and 0, so only the last exists and gets an
    // effect.
    level->m_scrollPos = -2;
    scene.Play(asset, level);
    scene.board->ForceFailed();
    StepSeconds(0.2f);
    scene.board->Remove3Lines();
    StepSeconds(0.5f);
    EXPECT_EQ(LineProbe::spawned, 1) << "relative rows 0 and 1 are level rows -2 and -1";
    EXPECT_TRUE(level->IsClear(0));
    // Row 5 is relative row 7, outside the three, and its brick keeps the level from being won.
    EXPECT_FALSE(level->IsClear(5));
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_START);
}

} // namespace
