/*
 * Checks the turn cycle of the board: scoring, coins, scrolling, winning, failing, resetting and
 * the building of cells from a level. Levels are written as text rows, and BoardScene records the
 * scores, events, sounds and launcher calls that the tests compare. Tests hit cells directly
 * instead of flying balls at them, then end the turn or report the launcher's recovery, which is
 * what moves the board on. From the start state a recovery leads to another turn, a win, a failure
 * or a reset, and both a win and a failure finish in the wait state. Several results arrive only
 * after a delay, so time must be stepped before they are read.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "brick/game/ball/Ball.h"
#include "brick/game/cells/CellBuilder.h"
#include "brick/game/tests/BoardTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace
{
using namespace BrickGameTests;
using Mirtle::Ovindo::Tarsk::Level;
using Platform::AudioEventKind;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Talvor::BrickPlayBoard;
using Talvor::Destroyable;
using Talvor::Supporter;

TEST(Board, TheCombosOfATurnScoreTenTwentyThirtyAndRestartNextTurn)
{
    BoardScene scene;
    // A slot is written as template id and durability, so 1:5 is a brick of template 1 that takes
    // five points of damage. The brick in row 9 survives the first turn, which keeps the level
    // from being won when the three others break.
    scene.Play(BoardScene::Asset(Grid(12, {{4, "1:1 1:1 1:1 . . . . . ."}, {9, "1:5 . . . . . . . ."}})));
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_START);
    // Starting a level reports a score as well, so the record is emptied to leave just the calls
    // caused by the hits.
    scene.scores.clear();
    for (int column = 0; column < 3; ++column)
    {
        ASSERT_NE(scene.Brick(column, 4), nullptr);
        scene.Brick(column, 4)->OnHit(1, false);
    }
    // Each record holds the total, the points gained and the combo. The gain is ten times the
    // combo, so three bricks give 10 + 20 + 30 = 60.
    EXPECT_EQ(scene.scores, (std::vector<BoardScene::ScoreCall>{{10, 10, 1}, {30, 20, 2}, {60, 30, 3}}));
    EXPECT_EQ(scene.board->ComboCount(), 3);
    scene.EndTurn();
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_START);
    EXPECT_EQ(scene.board->ComboCount(), 0);
    EXPECT_EQ(scene.board->StoredScore(), 60);
    scene.scores.clear();
    // Cells are still addressed by their level row after the board has scrolled, so this is the
    // same row 9 as in the grid above.
    scene.Brick(0, 9)->OnHit(5, false);
    EXPECT_EQ(scene.scores, (std::vector<BoardScene::ScoreCall>{{70, 10, 1}}));
}

TEST(Board, DestroyedCellsGrantPointsBallsAndCoins)
{
    BoardScene scene;
    // A template with a life provider of 3 and a score provider of 2.
    Talvor::CellSpec special;
    special.name = "LifeAndScore";
    special.id = 50;
    special.kind = Talvor::CellKind::Brick;
    special.score = 2;
    special.life = 3;
    // The template must be registered before the level is played, or id 50 in the grid could not
    // be resolved. The lambda holds its own copy of the spec because the registration can outlive
    // this scope.
    Platform::Resources::RegisterTemplate("Cell/LifeAndScore",
                                          [special] { return Talvor::CellBuilder::Build(special); });
    Level::RegisterCell(
        *Platform::Resources::LoadTemplate("Cell/LifeAndScore")->GetComponent<Talvor::Cell>());

    // Row 11 lies above the ten rows first shown. Its brick keeps the level unfinished after all
    // the bricks in row 4 are broken.
    scene.Play(BoardScene::Asset(Grid(12, {{4, "1:1 1:1 1:1 50:1 8 . . . ."}, {11, "1:5 . . . . . . . ."}})));
    for (int column = 0; column < 3; ++column)
    {
        scene.Brick(column, 4)->OnHit(1, false);
    }
    // Read before the hit, because the hit breaks the brick and the added balls must be reported
    // at the place where it stood.
    const Platform::Vector3 at = scene.Brick(3, 4)->GetTransform().Position();
    scene.Brick(3, 4)->OnHit(1, false);
    // This is the fourth brick of the turn, so it is worth 40, doubled to 80 by its score
    // provider. The total goes from 60 to 140.
    EXPECT_EQ(scene.scores.back(), (BoardScene::ScoreCall{60 + 80, 80, 4}));
    ASSERT_EQ(scene.launcher->addedBalls.size(), 1u);
    EXPECT_EQ(scene.launcher->addedBalls[0].first, 3);
    EXPECT_EQ(scene.launcher->addedBalls[0].second, at);

    // A coin cell gives its coins when the turn ends.
    auto* coin = dynamic_cast<Supporter*>(scene.CellAt(4, 4));
    ASSERT_NE(coin, nullptr);
    auto* ball = Platform::SceneObject::Create("Ball")->AddComponent<Talvor::Ball>();
    coin->OnTrigger(*ball);
    EXPECT_EQ(scene.board->AddedMoney(), 5);
    // Touching the coin cell only adds to the money of the current turn. Nothing is credited until
    // the turn ends, which also sets that amount back to zero.
    EXPECT_EQ(scene.credited, 0);
    scene.EndTurn();
    EXPECT_EQ(scene.credited, 5);
    EXPECT_EQ(scene.board->AddedMoney(), 0);
    // A coin cell scores nothing.
    EXPECT_EQ(scene.board->Score(), 140);
}

TEST(Board, BricksOneScrollFromTheBottomFailTheLevelWithTheFailureSound)
{
    BoardScene scene;
    // The first scroll makes row 1 the bottom row, and a brick there loses the level. The warning
    // is therefore already on before the turn ends.
    scene.Play(BoardScene::Asset(Grid(14, {{1, ". . . 1:3 . . . . ."}, {12, "1:5 . . . . . . . ."}})));
    EXPECT_TRUE(scene.board->IsWarning());
    scene.launcher->calls.clear();
    scene.EndTurn();
    // The scroll and the phase count still advance on a failing turn. The failure is found only
    // after the board has moved.
    EXPECT_EQ(scene.level->m_scrollPos, 1);
    EXPECT_EQ(scene.level->m_phase, 2);
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_WAIT);
    EXPECT_EQ(scene.heard,
              (std::vector<std::string>{"StartPhase", "ScrollDown", "EndPhase", "ResultFailed"}));
    EXPECT_EQ(scene.Heard(AudioEventKind::Started, "failed"), 1);
    // The failure sound takes the place of the scroll sound, even though the board did scroll.
    EXPECT_EQ(scene.Heard(AudioEventKind::Started, "scroll"), 0);
    EXPECT_FALSE(scene.board->IsPlaying());
    // The recalled launcher waits: it can never fire the same volley again.
    const auto recovery =
        std::find(scene.launcher->calls.begin(), scene.launcher->calls.end(), "Recovery(true)");
    ASSERT_NE(recovery, scene.launcher->calls.end());
    // The search starts at the recall, so a wait entered before it would not satisfy the check.
    EXPECT_NE(std::find(recovery, scene.launcher->calls.end(), "Enter wait"), scene.launcher->calls.end());
    EXPECT_EQ(scene.launcher->state, "wait");
}

TEST(Board, AnEmptyBottomAfterTheScrollStartsTheNextTurnWithTheScrollSound)
{
    BoardScene scene;
    // After one scroll the bottom row is row 1, which is empty, while the brick in row 3 is still
    // two rows above it.
    scene.Play(BoardScene::Asset(Grid(14, {{3, ". . . 1:3 . . . . ."}, {12, "1:5 . . . . . . . ."}})));
    scene.EndTurn();
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_START);
    EXPECT_EQ(scene.Heard(AudioEventKind::Started, "scroll"), 1);
    EXPECT_EQ(scene.launcher->state, "standby");
    // The new top row (level row 10) was built; row 12 is still to come.
    EXPECT_EQ(scene.board->GetDestroyable(0, 12), nullptr);
    // Two more scrolls move the window of ten rows to rows 3 to 12, so building a new line now
    // reaches the brick in row 12.
    scene.board->ScrollDown();
    scene.board->ScrollDown();
    scene.board->BuildNewLine();
    EXPECT_NE(scene.board->GetDestroyable(0, 12), nullptr);
}

TEST(Board, TheLastBrickWinsWithoutAScroll)
{
    BoardScene scene;
    // The cell with id 7 is a trigger cell. It is left in place to show that only bricks stand in
    // the way of a win.
    scene.Play(BoardScene::Asset(Grid(8, {{5, ". . 1:2 . 7 . . . ."}})));
    scene.Brick(2, 5)->OnHit(2, false);
    scene.heard.clear();
    scene.launcher->ReportRecovery();
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_SUCCESS);
    EXPECT_EQ(scene.level->m_scrollPos, 0);
    EXPECT_EQ(scene.level->m_phase, 1);
    // The result is held back for a moment after the success state begins: nothing is reported at
    // 0.2 seconds, but it has been by 0.3. The board moves on to the wait state within the same
    // time.
    StepSeconds(0.2f);
    EXPECT_TRUE(scene.heard.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(scene.heard, (std::vector<std::string>{"ResultSuccess"}));
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_WAIT);
    EXPECT_EQ(scene.launcher->state, "wait");
    // The remaining trigger cell is retired.
    StepSeconds(0.6f);
    EXPECT_EQ(scene.board->SupporterCount(), 0u);
}

TEST(Board, ATurnResetRestoresScoreDurabilitiesAndSlotLinks)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(12, {{4, "1:5 1:1 8 . . . . . ."}, {11, "1:5 . . . . . . . ."}})));
    Destroyable* a = scene.Brick(0, 4);
    Destroyable* b = scene.Brick(1, 4);
    a->OnHit(2, false);
    b->OnHit(1, false);
    auto* ball = Platform::SceneObject::Create("Ball")->AddComponent<Talvor::Ball>();
    dynamic_cast<Supporter*>(scene.CellAt(2, 4))->OnTrigger(*ball);
    EXPECT_EQ(scene.board->Score(), 10);
    EXPECT_EQ(scene.board->AddedMoney(), 5);
    // The damaged brick is still in play with 3 of its 5 points. The broken brick and the used
    // coin cell have left play, and the board keeps two cells in reserve so that a reset can bring
    // them back.
    EXPECT_EQ(scene.board->ReservedCount(), 2u);
    // Breaking a brick also clears its slot in the level data, so a reset has to restore the data
    // as well as the objects.
    EXPECT_EQ((*scene.level)[4][1].m_cell, 0);

    // Asking for a reset only recalls the balls. The board enters the reset state once the
    // launcher reports that they are back.
    scene.board->ResetPhase();
    EXPECT_EQ(scene.launcher->Count("Recovery(false)"), 1);
    scene.launcher->ReportRecovery();
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_RESET);
    // Score and money return to their values at the start of the turn as soon as the reset begins.
    // The cells follow later, which is why durabilities are read only after the delay.
    EXPECT_EQ(scene.board->Score(), 0);
    EXPECT_EQ(scene.board->AddedMoney(), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_START);
    EXPECT_EQ(a->CurDurability(), 5);
    EXPECT_EQ(b->CurDurability(), 1);
    EXPECT_TRUE(b->IsActive);
    EXPECT_TRUE(b->GetSceneObject().IsActiveSelf());
    // The slot leads back to the very same object, not to a new brick, so pointers taken before
    // the reset remain usable.
    EXPECT_EQ(scene.Brick(1, 4), b);
    EXPECT_EQ((*scene.level)[4][1].m_cell, 1);
    EXPECT_EQ((*scene.level)[4][1].m_durability, 1);
    EXPECT_EQ((*scene.level)[4][0].m_durability, 5);
    EXPECT_EQ(scene.board->FindDestroyable(b->GetSceneObject()), b);
    EXPECT_EQ(scene.board->ReservedCount(), 0u);
    EXPECT_EQ(scene.launcher->Count("RestorePosition"), 1);
    // The revived brick scores again.
    b->OnHit(1, false);
    EXPECT_EQ(scene.board->Score(), 10);
    scene.EndTurn();
    // The coin was collected before the reset and not touched again after it, so ending this turn
    // pays nothing.
    EXPECT_EQ(scene.credited, 0);
}

TEST(Board, ATriggerCellOneScrollFromTheBottomIsRetiredUntouched)
{
    BoardScene scene;
    // Row 1 becomes the bottom row after the scroll and holds just a trigger cell, so the level
    // goes on where a brick would have failed it.
    scene.Play(BoardScene::Asset(
        Grid(14, {{1, ". 7 . . . . . . ."}, {6, ". 7 . 1:2 . . . . ."}, {12, "1:5 . . . . . . . ."}})));
    EXPECT_EQ(scene.board->SupporterCount(), 2u);
    EXPECT_FALSE(scene.board->IsWarning()) << "trigger cells do not keep a row";
    Talvor::Cell* low = scene.CellAt(1, 1);
    scene.EndTurn();
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_START);
    EXPECT_EQ(scene.board->SupporterCount(), 1u);
    // The cell is out of play at once, but it is removed from the board's entities only after the
    // delay below. The two that remain are the trigger cell and the brick in row 6, since row 12
    // has not been built yet.
    EXPECT_FALSE(low->IsActive);
    StepSeconds(0.6f);
    EXPECT_EQ(scene.board->EntityCount(), 2u);
}

TEST(Board, ColourBandsAreFractionsOfTheStrongestBrickInSinglePrecision)
{
    BoardScene scene(6);
    // The bands depend on the strongest brick, here 100, so each bound is a fraction of 100.
    scene.Play(BoardScene::Asset(Grid(8, {{4, "1:100 1:9 1:45 1:83 1:69 . . . ."}})));
    std::vector<int> bounds;
    for (const auto& band : scene.board->ColorDefines())
    {
        bounds.push_back(band.m_maxDurability);
    }
    EXPECT_EQ(bounds, (std::vector<int>{10, 25, 45, 60, 70, 83}));
    struct Case
    {
        int durability, index;
    };
    // 69 is below the 0.7 bound, which is 70 in float (69 in double).
    for (const Case& c :
         {Case{9, 0}, Case{10, 1}, Case{45, 3}, Case{69, 4}, Case{82, 5}, Case{83, 5}, Case{100, 5}})
    {
        EXPECT_EQ(scene.board->GetColorIndex(c.durability), c.index) << c.durability;
    }
    EXPECT_EQ(scene.Brick(1, 4)->m_renderer->GetColor().r, Talvor::Configure::Current().m_brickColors[0].r);
}

TEST(Board, WeakBricksAllTakeTheLastColourAndExtraColoursAreNotBanded)
{
    // Twelve colours are configured, but there are no more than nine bands.
    BoardScene scene(12);
    scene.Play(BoardScene::Asset(Grid(8, {{4, "1:1 1:1 . . . . . . ."}})));
    ASSERT_EQ(scene.board->ColorDefines().size(), 9u);
    for (const auto& band : scene.board->ColorDefines())
    {
        // With a strongest durability of 1, each fraction is cut down to 0. No bound is then
        // greater than 1, so the bricks fall through to the last index, 8.
        EXPECT_EQ(band.m_maxDurability, 0);
    }
    EXPECT_EQ(scene.board->GetColorIndex(1), 8);
}

TEST(Board, WithoutColoursThereAreNoBands)
{
    BoardScene none(0);
    none.Play(BoardScene::Asset(Grid(8, {{4, "1:1 . . . . . . . ."}})));
    EXPECT_TRUE(none.board->ColorDefines().empty());
    // With no band to fall back on, the index is -1, which callers must not use to look up a
    // colour.
    EXPECT_EQ(none.board->GetColorIndex(1), -1);
}

TEST(Board, RemainingRowsCountTheLevelAboveTheWindow)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(Grid(15, {{4, "1:1 . . . . . . . ."}, {14, "1:1 . . . . . . . ."}})));
    // Ten of the 15 rows are in the window, which leaves 5. Each scroll takes one away, and the
    // count stays at zero once the window has passed the top of the level.
    EXPECT_EQ(scene.board->GetRemainedRows(), 5);
    for (int scroll = 1; scroll <= 7; ++scroll)
    {
        scene.board->ScrollDown();
        EXPECT_EQ(scene.board->GetRemainedRows(), std::max(0, 5 - scroll)) << scroll;
    }
}

TEST(Board, SharedSoundsPlayAtMostOncePerInterval)
{
    BoardScene scene;
    StepFrames(1, 0.01f);
    scene.board->PlayHitSfx();
    StepFrames(1, 0.01f);
    // This call comes 0.01 seconds after the first and is dropped. It does not restart the
    // interval: the third call, 0.02 seconds after the first, plays again.
    scene.board->PlayHitSfx();
    EXPECT_EQ(scene.Heard(AudioEventKind::OneShot, "hit"), 1);
    StepFrames(1, 0.01f);
    scene.board->PlayHitSfx();
    EXPECT_EQ(scene.Heard(AudioEventKind::OneShot, "hit"), 2);
}

TEST(Board, AReplayDuringPrepareRepreparesTheBoard)
{
    BoardScene scene;
    const auto asset = BoardScene::Asset(Grid(8, {{4, "1:1 1:1 . . . . . . ."}}));
    std::shared_ptr<Level> first = asset->Instantiate();
    // Set before Prepare, which already builds the first rows through it. The lambda shares
    // ownership of the level, so the rows stay valid while the board can ask for them.
    scene.board->BuildRowImplement = [first](int row) { return first->GetRow(row); };
    scene.board->Prepare(asset, first);
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_PREPARE);
    std::shared_ptr<Level> second = asset->Instantiate();
    scene.board->BuildRowImplement = [second](int row) { return second->GetRow(row); };
    scene.scores.clear();
    scene.board->Prepare(asset, second);
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_PREPARE);
    EXPECT_EQ(scene.launcher->Count("Enter prepare"), 2);
    EXPECT_EQ(scene.scores.size(), 1u);
    // The two bricks belong to the second level. If the cells of the first preparation had been
    // kept, there would be four.
    EXPECT_EQ(scene.board->EntityCount(), 2u);
    EXPECT_EQ(scene.board->GetLevel(), second);
}

TEST(Board, APreparedRestoredLevelKeepsItsScoreForAFirstTurnReset)
{
    BoardScene scene;
    const auto asset = BoardScene::Asset(Grid(8, {{4, "1:5 . . . . . . . ."}}));
    std::shared_ptr<Level> restored = asset->Instantiate();
    // Imitates a saved game: the score was earned earlier, and the stored flag tells the board
    // that these rows were already checked. Preparing the level clears the flag.
    restored->m_score = 1200;
    restored->IsStored = true;
    int verified = 0;
    scene.board->VerifyRowImplement = [&verified](Level::Row&) { ++verified; };
    scene.Play(asset, restored);
    EXPECT_EQ(verified, 0) << "the first rows of a restored level are not verified";
    EXPECT_FALSE(restored->IsStored);
    EXPECT_EQ(scene.board->StoredScore(), 1200);
    scene.Brick(0, 4)->OnHit(1, false);
    scene.board->ResetPhase();
    scene.launcher->ReportRecovery();
    // A reset goes back to the score at the start of the turn. For a restored level that is the
    // saved 1200, not zero.
    EXPECT_EQ(scene.board->Score(), 1200);
    scene.board->BuildNewLine();
    EXPECT_EQ(verified, 0) << "beyond the level there is no row to verify";
}

TEST(Board, StaleRecoveryReportsAreIgnored)
{
    BoardScene scene;
    const auto asset = BoardScene::Asset(Grid(12, {{4, "1:5 . . . . . . . ."}, {11, "1:5 . . . . . . . ."}}));
    std::shared_ptr<Level> level = asset->Instantiate();
    scene.board->BuildRowImplement = [level](int row) { return level->GetRow(row); };
    scene.board->Prepare(asset, level);
    // A recovery report ends a turn only while one is running or being recalled. Here it arrives
    // during preparation, then in the ready state and finally after a failure, and the state must
    // stay the same each time.
    scene.launcher->ReportRecovery();
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_PREPARE);
    scene.board->SetState(BrickPlayBoard::STATE_READY);
    scene.launcher->ReportRecovery();
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_READY);
    scene.board->SetState(BrickPlayBoard::STATE_START);
    scene.board->ForceFailed();
    StepSeconds(0.2f);
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_WAIT);
    scene.launcher->ReportRecovery();
    EXPECT_EQ(scene.board->CurStateName(), BrickPlayBoard::STATE_WAIT);
    // This test prepares the board itself instead of going through the scene's Play, so the scene
    // never receives a level.
    EXPECT_EQ(scene.level, nullptr);
}

TEST(Board, AWarpSendsTheBallToTheExitWithItsParameter)
{
    BoardScene scene;
    scene.Play(
        BoardScene::Asset(Grid(12, {{4, "11:1:A 11 . . 12:1:B . . . 12:1:A"}, {11, "1:5 . . . . . . . ."}})));
    auto* ball = Platform::SceneObject::Create("Ball")->AddComponent<Talvor::Ball>();
    Talvor::Cell* in = scene.CellAt(0, 4);
    Talvor::Cell* plain = scene.CellAt(1, 4);
    Talvor::Cell* exitB = scene.CellAt(4, 4);
    Talvor::Cell* exitA = scene.CellAt(8, 4);
    // Repeated because a single warp could reach the matching exit by chance.
    for (int i = 0; i < 20; ++i)
    {
        scene.board->WarpOut(*ball, *in);
        EXPECT_EQ(ball->GetTransform().Position(), exitA->GetTransform().Position());
    }
    std::set<const Talvor::Cell*> reached;
    // Both exits must turn up for an entry without a parameter. With an even choice, 60 tries
    // would practically never miss one of them.
    for (int i = 0; i < 60; ++i)
    {
        scene.board->WarpOut(*ball, *plain);
        reached.insert(ball->GetTransform().Position() == exitA->GetTransform().Position() ? exitA : exitB);
    }
    EXPECT_EQ(reached.size(), 2u);
    EXPECT_TRUE(dynamic_cast<Supporter*>(exitA)->IsTriggered);
    // An exit out of play is no destination.
    exitA->Inactivate();
    // With its matching exit out of play, the entry marked A uses the remaining exit B instead of
    // leaving the ball where it was.
    for (int i = 0; i < 20; ++i)
    {
        scene.board->WarpOut(*ball, *in);
        EXPECT_EQ(ball->GetTransform().Position(), exitB->GetTransform().Position());
    }
}

TEST(Board, CellsSitCentredOverTheSlotsTheyCover)
{
    BoardScene scene;
    scene.Play(BoardScene::Asset(
        Grid(12, {{2, ". . . 2:5 -2 . . . ."}, {3, ". . . -2 -2 . . . ."}, {11, "1:5 . . . . . . . ."}})));
    Talvor::Cell* big = scene.CellAt(3, 2);
    ASSERT_NE(big, nullptr);
    // A cell of this size sits half a slot right of and above the slot that names it, so x is
    // column - 3.5 and y is row - 4.5. Column 3, row 2 gives (-0.5, -2.5), and column 0, row 9
    // gives (-3.5, 4.5).
    EXPECT_EQ(big->GetTransform().LocalPosition(), Platform::Vector3(-0.5f, -2.5f, 0.0f));
    EXPECT_EQ(scene.board->GetPositionInBoard(*big, 0, 9), Platform::Vector3(-3.5f, 4.5f, 0.0f));
    // A slot with a template id the registry does not know builds nothing and is marked.
    BoardScene other;
    // Must exist before the level is played, since the message is logged while the rows are being
    // built.
    Platform::LogCapture log;
    other.Play(BoardScene::Asset(Grid(8, {{4, "99:3 1:1 . . . . . . ."}})));
    EXPECT_EQ((*other.level)[4][0].m_cell, -1);
    EXPECT_TRUE(log.Contains("Could not find cell - id: 99"));
    EXPECT_EQ(other.board->EntityCount(), 1u);
}

} // namespace

namespace
{
TEST(Board, TheAimHelperShowsOnlyForAPositionOnTheBoard)
{
    BoardScene scene;
    // The helper is a child of the board, so the position given in the level is relative to the
    // board. The line is a separate object and gets its points in world space.
    Platform::SceneObject* helper = Platform::SceneObject::Create("Helper", &scene.board->GetTransform());
    scene.board->m_helperFx = helper->AddComponent<Platform::ParticleSystem>();
    Platform::SceneObject* line = Platform::SceneObject::Create("Line");
    scene.board->m_helperLine = line->AddComponent<Platform::LineRenderer>();
    scene.Play(BoardScene::Asset(Grid(8, {{4, "1:1 . . . . . . . ."}})));
    // Hidden first, so that the check after ActivateHelper shows that the call did not turn the
    // helper on.
    scene.board->InactivateHelper();
    EXPECT_FALSE(helper->IsActiveSelf());
    // No helper position in the asset: nothing to show.
    scene.board->ActivateHelper();
    EXPECT_FALSE(helper->IsActiveSelf());

    BoardScene other;
    Platform::SceneObject* fx = Platform::SceneObject::Create("Helper", &other.board->GetTransform());
    other.board->m_helperFx = fx->AddComponent<Platform::ParticleSystem>();
    Platform::SceneObject* pointer = Platform::SceneObject::Create("Line");
    other.board->m_helperLine = pointer->AddComponent<Platform::LineRenderer>();
    // The extra text is added to the level's JSON and supplies the helper position that the first
    // scene did without.
    other.Play(BoardScene::Asset(Grid(8, {{4, "1:1 . . . . . . . ."}}), ", \"m_helperPosition\": [1, 2]"));
    other.board->ActivateHelper();
    EXPECT_TRUE(fx->IsActiveSelf());
    EXPECT_EQ(fx->GetTransform().LocalPosition(), Platform::Vector3(1, 2, 0));
    auto* l = pointer->GetComponent<Platform::LineRenderer>();
    EXPECT_EQ(l->PositionCount(), 2);
    // The line runs from the place where balls are spawned to the helper. Its end is compared with
    // the helper's world position, not with the local (1, 2, 0).
    EXPECT_EQ(l->GetPosition(0), other.launcher->GetBallSpawnPosition());
    EXPECT_EQ(l->GetPosition(1), fx->GetTransform().Position());
    other.board->InactivateHelper();
    EXPECT_FALSE(fx->IsActiveSelf());
    EXPECT_FALSE(pointer->IsActiveSelf());
}
} // namespace
