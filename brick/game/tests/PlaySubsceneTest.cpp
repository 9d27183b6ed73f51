/*
 * Follows plays of the stage, hundred ball and classic modes from activation to their result and
 * checks states, scores, records and the stored classic level. `PlayFlow` installs small levels
 * and stands in for the board by reporting score totals, while the tests broadcast the success,
 * failure, replay and next-level messages that end or restart a play. `ContinueOffer` adds the
 * failed board with its continue offer, and `ClassicFlow` adds level groups, brick durabilities
 * and storing in the background. Before they end a play, the tests step the runner until it has
 * reached its play state. The last test uses a stage of the game itself and lets a scripted
 * launcher play it to the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "brick/framework/EventMessenger.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/config/Configure.h"
#include "brick/game/play/ClassicPlaySubscene.h"
#include "brick/game/play/HyperPlaySubscene.h"
#include "brick/game/play/StagePlaySubscene.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/UIContinue.h"
#include "brick/game/screens/UIPlay.h"
#include "brick/game/tests/PlayTestSupport.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace
{
using namespace BrickTests;
using Mirtle::Ovindo::Tarsk::Level;
using Mirtle::Ovindo::Tarsk::LevelData;
using Talvor::BrickPlayBoard;
using Talvor::ClassicPlaySubscene;
using Talvor::EventMessenger;
using Talvor::HyperPlaySubscene;
using Talvor::Message;
using Talvor::PlayerManager;
using Talvor::PlayRating;
using Talvor::PlaySubscene;
using Talvor::StagePlaySubscene;

// A stage level with bricks high up, so nothing reaches the bottom in a few turns.
std::shared_ptr<LevelData> Stage(int index, int baseScore)
{
    return MakeLevel("Stage", index, 5, baseScore, {FULL_ROW, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY});
}

class PlayFlow : public PlayFixture
{
protected:
    StagePlaySubscene* PlayStage(int level = 1, int baseScore = 1000, int count = 3)
    {
        // The catalogue size is also what makes a level the last one, so `count` decides whether a
        // next stage exists. Each number gets a level that carries that same number as its index.
        UseTestCatalogue(LevelData::Mode::Stage, count);
        for (int n = 1; n <= count; ++n)
        {
            InstallLevel(n, Stage(n, baseScore));
        }
        return Activate<StagePlaySubscene>("StagePlay", level, "Stage");
    }
    BrickPlayBoard& Board(const PlaySubscene& play) { return *play.Board(); }
    // The board reports a new total, as it does after a brick is destroyed.
    void Score(const PlaySubscene& play, int total) { Board(play).OnUpdateScoreCallback(total, 10, 1); }
    // The states before play take 11 + 26 + 6 = 43 steps, so 50 steps end inside the play state
    // with a few to spare.
    void RunToPlay() { Steps(50); }
};

TEST_F(PlayFlow, StatesFollowEachOtherAtTheirThresholdsInPhysicsSteps)
{
    StagePlaySubscene* play = PlayStage();
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->IsState(PlaySubscene::STATE_PREPARE));
    EXPECT_TRUE(play->IsPlaying);
    EXPECT_EQ(play->CurrentLevel, 1);
    // The mode was passed as "Stage" but is kept in lower case. Result arguments and score records
    // use the same lower-case form.
    EXPECT_EQ(play->Mode, "stage");
    EXPECT_TRUE(Board(*play).GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Board(*play).IsState(BrickPlayBoard::STATE_PREPARE));
    // 0.2, 0.5 and 0.1 s are each passed one step late: 11, then 26, then 6 steps of 0.02 s.
    struct Step
    {
        int steps;
        std::string_view state;
    };
    // Each state is probed on the last step before its change and on the step of the change. Added
    // up, the changes come at steps 11, 37 and 43.
    for (const Step& s : {Step{10, PlaySubscene::STATE_PREPARE}, Step{1, PlaySubscene::STATE_READY},
                          Step{25, PlaySubscene::STATE_READY}, Step{1, PlaySubscene::STATE_START},
                          Step{5, PlaySubscene::STATE_START}, Step{1, PlaySubscene::STATE_PLAY}})
    {
        Steps(s.steps);
        EXPECT_EQ(play->CurStateName(), s.state) << "after " << s.steps << " more steps";
    }
    EXPECT_TRUE(IsOpen("StartPlay") || Ui().Find("StartPlay"));
    EXPECT_TRUE(Board(*play).IsState(BrickPlayBoard::STATE_START));
    // Two more seconds change nothing: the play state has no time limit and is left through a
    // result or a restart.
    Steps(100);
    EXPECT_TRUE(play->IsState(PlaySubscene::STATE_PLAY));
}

TEST_F(PlayFlow, RatingFollowsTheScoreInSinglePrecision)
{
    StagePlaySubscene* play = PlayStage(1, 1000);
    RunToPlay();
    // A base score of 1000 puts full progress at 600, so the stars are due at 200, 400 and 600.
    ASSERT_EQ(play->TotalBrickScore(), 1000);
    struct Case
    {
        int score;
        PlayRating rating;
        float progress;
    };
    // Scores on both sides of a threshold show that reaching it is enough: 199 gives no star, 200
    // gives the first. Progress is not capped, so 650 gives 650 / 600 = 1.0833334.
    for (const Case& c :
         {Case{199, PlayRating::None, 199.0f / 600.0f}, Case{200, PlayRating::Step1, 1.0f / 3.0f},
          Case{399, PlayRating::Step1, 399.0f / 600.0f}, Case{400, PlayRating::Step2, 2.0f / 3.0f},
          Case{600, PlayRating::Step3, 1.0f}, Case{650, PlayRating::Step3, 1.0833334f}})
    {
        Score(*play, c.score);
        EXPECT_EQ(play->Rating(), c.rating) << c.score;
        EXPECT_FLOAT_EQ(play->RatingProgress(), c.progress) << c.score;
        EXPECT_EQ(play->Score(), c.score);
        // The rating reported by the play and the one shown by the HUD must change together, since
        // the HUD learns of it from the play.
        EXPECT_EQ(play->PlayHud()->ShownRating(), static_cast<int>(c.rating)) << c.score;
    }
}

TEST_F(PlayFlow, NearlyEqualProgressIsNotReported)
{
    StagePlaySubscene* play = PlayStage(1, 10'000'000);
    RunToPlay();
    // With a base score of 10,000,000 full progress lies at 6,000,000, which makes one point worth
    // about 0.17 millionths and allows differences this small.
    Score(*play, 6'000'000);
    ASSERT_EQ(play->RatingProgress(), 1.0f);
    // Seven millionths more is within a millionth of the magnitude: the progress stays.
    Score(*play, 6'000'004);
    EXPECT_EQ(play->RatingProgress(), 1.0f);
    // 12 points above the full score are 12 / 6,000,000, or two millionths. That exceeds the
    // tolerance, so the progress moves, while the 4 points before it (about 0.67 millionths) did
    // not count.
    Score(*play, 6'000'012);
    EXPECT_GT(play->RatingProgress(), 1.0f);
}

TEST_F(PlayFlow, ClearRecordsRatingPlusOneStarsTheBaseScoreAndTheAvailableLevel)
{
    struct Case
    {
        int score;
        int stars;
    };
    int level = 0;
    // Each case plays the next level, 1, 2 and then 3, so the highest available level grows by one
    // with every clear.
    for (const Case& c : {Case{650, 3}, Case{0, 0}, Case{250, 1}})
    {
        ++level;
        StagePlaySubscene* play = PlayStage(level, 1000);
        RunToPlay();
        // The cumulative score carries over between the cases, so each clear is measured against
        // the value just before it.
        const std::uint32_t before = PlayerManager::GetCumulativeScore("stage");
        // For the zero case no score is reported at all, so it covers a play that is cleared
        // before its first score update.
        if (c.score > 0)
        {
            Score(*play, c.score);
        }
        EventMessenger::Broadcast(Message::ResultSuccess);
        EXPECT_TRUE(play->IsState(PlaySubscene::STATE_END));
        EXPECT_FALSE(play->IsPlaying);
        ASSERT_TRUE(PlayerManager::GetClearInfo(level)) << c.score;
        EXPECT_EQ(PlayerManager::GetClearInfo(level)->m_result, c.stars) << c.score;
        EXPECT_EQ(PlayerManager::GetCumulativeScore("stage"), before + 1000)
            << "the base score, not the play's";
        EXPECT_EQ(PlayerManager::GetAvailableLevel(), level);
        const Qel::UI::Arguments args = ArgsOf("StageResultSuccess");
        ASSERT_EQ(args.size(), 6u);
        EXPECT_EQ(ArgAt<std::string>(args, 0), "stage");
        EXPECT_TRUE(ArgAt<bool>(args, 1));
        EXPECT_EQ(ArgAt<int>(args, 2), level);
        EXPECT_EQ(ArgAt<int>(args, 3), c.score);
        // The rating is one less than the stars: three stars are Step3, with the value 2, and zero
        // stars are None, with the value -1.
        EXPECT_EQ(ArgAt<PlayRating>(args, 4), static_cast<PlayRating>(c.stars - 1));
        EXPECT_EQ(ArgAt<float>(args, 5), static_cast<float>(c.score) / 600.0f);
        // Saved: a fresh read of the store has the record.
        PlayerManager::Initialize();
        // `Initialize` comes first so that the record found afterwards was read by `Load` and is
        // not the one still in memory.
        PlayerManager::Load();
        ASSERT_TRUE(PlayerManager::GetClearInfo(level));
        EXPECT_EQ(PlayerManager::GetClearInfo(level)->m_result, c.stars);
        Ui().Find("StageResultSuccess")->Close();
        Talvor::SubsceneManager::Instance()->Activate("Lobby", 0.0f, {});
    }
}

class ContinueOffer : public PlayFlow
{
protected:
    StagePlaySubscene* FailOnce()
    {
        StagePlaySubscene* play = PlayStage(1, 1000);
        RunToPlay();
        EventMessenger::Broadcast(Message::ResultFailed);
        return play;
    }
    // Looks the layer up again on each call, so a test gets the offer that is there now and not
    // one from an earlier failure.
    Talvor::UIContinue* Offer() { return Ui().Find<Talvor::UIContinue>("Continue"); }
};

TEST_F(ContinueOffer, OpensWithTheContinueCountModeAndLevel)
{
    StagePlaySubscene* play = FailOnce();
    const Qel::UI::Arguments args = ArgsOf("Continue");
    ASSERT_EQ(args.size(), 3u);
    // The first argument counts the continues already taken in this play, which is what raises the
    // price of the next one.
    EXPECT_EQ(ArgAt<int>(args, 0), 0);
    EXPECT_EQ(ArgAt<std::string>(args, 1), "stage");
    EXPECT_EQ(ArgAt<int>(args, 2), 1);
    EXPECT_TRUE(play->IsState(PlaySubscene::STATE_PLAY)) << "no result while the offer is open";
    EXPECT_FALSE(IsOpen("StageResultFailed"));
}

TEST_F(ContinueOffer, AcceptedClearsThreeRowsAndTheNextOfferCountsIt)
{
    // Two items are added, so the continue is paid with one of them and the count must drop to
    // exactly 1.
    PlayerManager::AddItem("item_remove3line", 2);
    StagePlaySubscene* play = FailOnce();
    ASSERT_TRUE(Offer());
    Offer()->OnContinue();
    EXPECT_EQ(play->ContinueCount(), 1);
    EXPECT_TRUE(Board(*play).IsState(BrickPlayBoard::STATE_CONTINUE));
    EXPECT_EQ(PlayerManager::GetItemCount("item_remove3line"), 1);
    // Two seconds pass so that a result shown late, after the offer has closed, would be noticed
    // as well.
    Steps(100);
    EXPECT_FALSE(IsOpen("StageResultFailed")) << "a paid continue shows no result";
    EXPECT_TRUE(play->IsState(PlaySubscene::STATE_PLAY));
    // The board fails again within the same play. The new offer must carry a count of 1, because
    // accepting the first one raised `ContinueCount`.
    EventMessenger::Broadcast(Message::ResultFailed);
    EXPECT_EQ(ArgAt<int>(ArgsOf("Continue"), 0), 1);
}

TEST_F(ContinueOffer, DeclinedOrTimedOutEndsWithTheFailedResult)
{
    for (const bool decline : {true, false})
    {
        StagePlaySubscene* play = FailOnce();
        ASSERT_TRUE(Offer());
        if (decline)
        {
            Offer()->OnNo();
        }
        else
        {
            // Runs one second past the offer's full countdown. Nobody answers, and that has to end
            // the play just as a "no" does.
            Platform::Runner::RunFor(Offer()->m_time + 1.0f);
        }
        // The play ends after the offer has closed and not in the same call, so both ways get
        // another second before the state is read.
        Platform::Runner::RunFor(1.0f);
        EXPECT_TRUE(play->IsState(PlaySubscene::STATE_END)) << decline;
        const Qel::UI::Arguments args = ArgsOf("StageResultFailed");
        ASSERT_EQ(args.size(), 3u) << decline;
        EXPECT_EQ(ArgAt<std::string>(args, 0), "stage");
        EXPECT_FALSE(ArgAt<bool>(args, 1));
        EXPECT_EQ(ArgAt<int>(args, 2), 1);
        // A failed stage is left in the Play state: it can be played but is not recorded as
        // cleared.
        EXPECT_EQ(PlayerManager::GetClearState(1), Talvor::Player::Stage::State::Play);
        Ui().Find("StageResultFailed")->Close();
        Talvor::SubsceneManager::Instance()->Activate("Lobby", 0.0f, {});
        // Lets the lobby and the closing layer settle before the second round starts another
        // stage.
        Steps(30);
    }
}

TEST_F(ContinueOffer, OffIsTheResultAtOnce)
{
    StagePlaySubscene* play = PlayStage(1, 1000);
    // Switched off before the failure is broadcast, because the play decides at that moment
    // between the offer and the result.
    play->m_enableRemove3Line = false;
    RunToPlay();
    EventMessenger::Broadcast(Message::ResultFailed);
    EXPECT_FALSE(IsOpen("Continue"));
    EXPECT_TRUE(IsOpen("StageResultFailed"));
    EXPECT_TRUE(play->IsState(PlaySubscene::STATE_END));
}

TEST_F(PlayFlow, NextStageMovesOnButStaysInEndAfterTheLast)
{
    // Starts on stage 2 of 3, so the first NextLevel has a stage to go to and the second has none.
    StagePlaySubscene* play = PlayStage(2, 1000, 3);
    RunToPlay();
    EventMessenger::Broadcast(Message::ResultSuccess);
    EventMessenger::Broadcast(Message::NextLevel);
    EXPECT_EQ(play->CurrentLevel, 3);
    EXPECT_TRUE(play->IsState(PlaySubscene::STATE_PREPARE));
    EXPECT_EQ(play->Rating(), PlayRating::None) << "a new stage starts without stars";
    RunToPlay();
    EventMessenger::Broadcast(Message::ResultSuccess);
    // No stage 4 exists in a catalogue of three, so the message changes neither the level nor the
    // state.
    EventMessenger::Broadcast(Message::NextLevel);
    EXPECT_EQ(play->CurrentLevel, 3);
    EXPECT_TRUE(play->IsState(PlaySubscene::STATE_END));
}

TEST_F(PlayFlow, ReplayStartsAgainWithTheSameLevelAndNoStars)
{
    StagePlaySubscene* play = PlayStage(2, 1000);
    RunToPlay();
    // 450 points earn the second star, so the zeros checked after the replay show a real reset and
    // not values that were never set.
    Score(*play, 450);
    // The replay is asked for in the middle of the play, without any result before it.
    EventMessenger::Broadcast(Message::ReplayLevel);
    EXPECT_TRUE(play->IsState(PlaySubscene::STATE_PREPARE));
    EXPECT_EQ(play->CurrentLevel, 2);
    EXPECT_EQ(play->Rating(), PlayRating::None);
    EXPECT_EQ(play->RatingProgress(), 0.0f);
    EXPECT_EQ(play->Score(), 0);
    RunToPlay();
    EXPECT_TRUE(play->IsState(PlaySubscene::STATE_PLAY));
    EXPECT_EQ(play->ContinueCount(), 0);
}

TEST_F(PlayFlow, AMissingLevelShowsANoticeAndGoesBackToTheLobby)
{
    for (const auto& [name, mode, catalogue] :
         {std::tuple{"StagePlay", "Stage", LevelData::Mode::Stage},
          std::tuple{"100BallPlay", "Ball100", LevelData::Mode::Ball100}})
    {
        // The catalogue lists four levels, but none is installed, so loading number 4 finds
        // nothing.
        UseTestCatalogue(catalogue, 4);
        PlaySubscene* play = Activate(name, 4, mode);
        ASSERT_TRUE(play) << name;
        // The notice and the return to the lobby do not happen inside `Activate`, so 1.5 s pass
        // before both are checked.
        Platform::Runner::RunFor(1.5f);
        const Qel::UI::Arguments args = ArgsOf("Noti");
        ASSERT_EQ(args.size(), 1u) << name;
        EXPECT_EQ(ArgAt<std::string>(args, 0), "level_not_found");
        EXPECT_EQ(CurrentSubscene(), "Lobby") << name;
        EXPECT_FALSE(play->IsPlaying);
        // The notice is closed so that the second mode has to open its own; a leftover one would
        // satisfy the check by itself.
        Ui().Find("Noti")->Close();
        Steps(30);
    }
}

TEST_F(PlayFlow, HundredBallResultCarriesTrueOneAndTheScore)
{
    UseTestCatalogue(LevelData::Mode::Ball100, 4);
    for (int n = 1; n <= 4; ++n)
    {
        InstallLevel(n, MakeLevel("Ball100", n, 100, 0, {FULL_ROW, EMPTY, EMPTY}));
    }
    std::set<int> drawn;
    PlaySubscene* play = Activate("100BallPlay", 1, "Ball100");
    ASSERT_TRUE(play);
    EXPECT_FALSE(Board(*play).EnableScroll);
    EXPECT_TRUE(Talvor::Launcher::Instance()->UseRandomDeploy);
    // Every replay draws a level again. If the draws are even, 40 of them miss one of the four
    // levels with a chance of about 4 * 0.75^40, or 1 in 25,000.
    for (int replay = 0; replay < 40; ++replay)
    {
        drawn.insert(play->GetLevelData()->m_levelIndex);
        EventMessenger::Broadcast(Message::ReplayLevel);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4})) << "every level of the catalogue is drawn";
    RunToPlay();
    const std::uint32_t before = PlayerManager::GetCumulativeScore("ball100");
    Score(*play, 777);
    EventMessenger::Broadcast(Message::ResultSuccess);
    const Qel::UI::Arguments args = ArgsOf("Ball100Result");
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(ArgAt<std::string>(args, 0), "ball100");
    EXPECT_TRUE(ArgAt<bool>(args, 1));
    // The third argument is 1 although the replays have loaded different level numbers. It does
    // not tell which level was drawn.
    EXPECT_EQ(ArgAt<int>(args, 2), 1);
    EXPECT_EQ(ArgAt<int>(args, 3), 777);
    EXPECT_EQ(PlayerManager::GetBestScore("ball100"), 777u);
    // This mode adds the play's own score to the cumulative score, while a stage adds its base
    // score.
    EXPECT_EQ(PlayerManager::GetCumulativeScore("ball100"), before + 777);
}

// ---- Classic ----

class ClassicFlow : public PlayFlow
{
protected:
    // `count` classic levels; level n has n as its number, two full rows and empty rows below.
    void InstallClassic(int count)
    {
        UseTestCatalogue(LevelData::Mode::Classic, count);
        for (int n = 1; n <= count; ++n)
        {
            InstallLevel(n, MakeLevel("Classic", n, 5, 0, {FULL_ROW, FULL_ROW, EMPTY, EMPTY}));
        }
    }
    ClassicPlaySubscene* PlayClassic() { return Activate<ClassicPlaySubscene>("ClassicPlay", 1, "Classic"); }
    static std::vector<Talvor::Destroyable*> BricksOf(Level::Row& row)
    {
        std::vector<Talvor::Destroyable*> bricks;
        for (Level::Slot& slot : row.m_columns)
        {
            // An empty slot has no entity, and `dynamic_cast` of a null pointer gives null, so
            // empty slots are skipped together with entities that are not bricks.
            if (auto* brick = dynamic_cast<Talvor::Destroyable*>(slot.m_entity.Get()))
            {
                bricks.push_back(brick);
            }
        }
        return bricks;
    }
};

TEST_F(ClassicFlow, GroupsDrawTheirTenLevels)
{
    InstallClassic(30);
    ClassicPlaySubscene* play = PlayClassic();
    ASSERT_TRUE(play);
    // Seeded after the play has started, so the draws below are repeatable however many numbers
    // the start itself used.
    Platform::Random::InitState(5);
    // A group holds ten levels and starts at (group - 1) * 10 + 1, so group 1 covers 1 to 10 and
    // group 3 covers 21 to 30. The set comparison also fails on a level from outside the group.
    for (const auto& [group, low] : {std::pair{1, 1}, std::pair{3, 21}})
    {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i)
        {
            drawn.insert(play->LoadLevelImpl(group)->m_levelIndex);
        }
        std::set<int> expected;
        for (int n = low; n < low + 10; ++n)
        {
            expected.insert(n);
        }
        EXPECT_EQ(drawn, expected) << "group " << group;
    }
}

TEST_F(ClassicFlow, RowsRunningOutAppendTheNextGroupUpToTheLast)
{
    InstallClassic(100);
    ClassicPlaySubscene* play = PlayClassic();
    ASSERT_TRUE(play);
    std::vector<int> groups;
    for (int append = 0; append < 12; ++append)
    {
        const int rows = play->GetLevel()->MaxRow();
        // Asking for the topmost row, index `rows - 1`, is what makes the play append a level. The
        // row count is read again each time because every append moves the top.
        Level::Row* row = Board(*play).BuildRowImplement(rows - 1);
        EXPECT_TRUE(row);
        ASSERT_GT(play->GetLevel()->MaxRow(), rows) << "append " << append;
        groups.push_back(play->CurrentLevel);
        EXPECT_LE(play->CurrentLevel, 9);
    }
    // The play starts in group 1, so eight appends lead to group 9, and the other four draw from
    // group 9 again.
    EXPECT_EQ(groups, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9}));
    EXPECT_FALSE(play->NoMoreLevel());
}

TEST_F(ClassicFlow, AnEmptyNextGroupStopsTheAppends)
{
    InstallClassic(10);
    // The catalogue is widened to 100 after just ten levels were installed. Group 2 (11 to 20) is
    // therefore listed but has no levels to load.
    UseTestCatalogue(LevelData::Mode::Classic, 100);
    ClassicPlaySubscene* play = PlayClassic();
    const int rows = play->GetLevel()->MaxRow();
    Board(*play).BuildRowImplement(rows - 1);
    // The failed append leaves its mark in this flag, and neither the row count nor the group
    // changes.
    EXPECT_TRUE(play->NoMoreLevel());
    EXPECT_EQ(play->GetLevel()->MaxRow(), rows);
    EXPECT_EQ(play->CurrentLevel, 1);
}

TEST_F(ClassicFlow, FreshLevelStartsWithItsBottomRowAtTheTopAndPhaseDurabilities)
{
    InstallClassic(10);
    ClassicPlaySubscene* play = PlayClassic();
    const Level& level = *play->GetLevel();
    // Rows 0 and 1 are empty, the full rows are 2 and 3: row 2 shows in the top board row.
    EXPECT_EQ(level.m_scrollPos, 2 - 9);
    EXPECT_FALSE(level.IsStored);
    for (const Level::Slot& slot : level[2].m_columns)
    {
        EXPECT_EQ(slot.m_durability, 1) << "built in phase 1";
    }
    for (const Level::Slot& slot : level[3].m_columns)
    {
        EXPECT_EQ(slot.m_durability, 5) << "not built yet";
    }
}

TEST_F(ClassicFlow, DifficultyStepsRaiseSomeBricksOfTheRowsOfTheirPhases)
{
    InstallClassic(10);
    Talvor::Configure& configure = *Talvor::Configure::Instance();
    configure.m_classMinDiffMode = 50;
    // One difficulty step: from its phase 52 it raises two bricks of a row by half of their
    // durability.
    configure.m_classDiffModes = {{52, 2, 0.5f}};
    ClassicPlaySubscene* play = PlayClassic();
    Level& level = *play->GetLevel();
    Level::Row& row = level[2];
    ASSERT_EQ(BricksOf(row).size(), 9u);
    struct Case
    {
        int phase;
        int raised;
        int raisedCount;
    };
    // Raised bricks get 52 * 1.5 = 78, and 55 * 1.5 = 82.5 cut down to 82. Phase 53 raises
    // nothing; there `raised` repeats the phase to say so.
    for (const Case& c : {Case{52, 78, 2}, Case{53, 53, 0}, Case{55, 82, 2}})
    {
        level.m_phase = c.phase;
        // The same row is verified for all three phases. Durabilities are written anew each time,
        // so the two bricks raised in phase 52 are back among the nine plain ones in phase 53.
        Board(*play).VerifyRowImplement(row);
        int atPhase = 0;
        int raised = 0;
        for (const Level::Slot& slot : row.m_columns)
        {
            const auto* brick = dynamic_cast<const Talvor::Destroyable*>(slot.m_entity.Get());
            ASSERT_TRUE(brick);
            EXPECT_EQ(brick->CurDurability(), slot.m_durability);
            atPhase += slot.m_durability == c.phase;
            // The second condition keeps plain bricks from being counted as raised in the case
            // where both values are 53.
            raised += slot.m_durability == c.raised && c.raised != c.phase;
        }
        EXPECT_EQ(raised, c.raisedCount) << "phase " << c.phase;
        EXPECT_EQ(atPhase, 9 - c.raisedCount) << "phase " << c.phase;
    }
}

TEST_F(ClassicFlow, AStepNeverRaisesMoreBricksThanTheRowHolds)
{
    UseTestCatalogue(LevelData::Mode::Classic, 10);
    for (int n = 1; n <= 10; ++n)
    {
        InstallLevel(n, MakeLevel("Classic", n, 5, 0, {"1 . 1 . . 1 . . .", EMPTY}));
    }
    // The step asks for five bricks but the row has three, so all three are raised and none is
    // looked for beyond them. A raise of 1.0 doubles the phase: 52 * 2 = 104.
    Talvor::Configure::Instance()->m_classDiffModes = {{52, 5, 1.0f}};
    ClassicPlaySubscene* play = PlayClassic();
    ASSERT_TRUE(play && play->GetLevel());
    Level& level = *play->GetLevel();
    level.m_phase = 52;
    // Row 0 is the empty bottom row, so the row with the bricks is row 1.
    Board(*play).VerifyRowImplement(level[1]);
    const std::vector<Talvor::Destroyable*> bricks = BricksOf(level[1]);
    ASSERT_EQ(bricks.size(), 3u);
    for (const Talvor::Destroyable* brick : bricks)
    {
        EXPECT_EQ(brick->CurDurability(), 104);
    }
}

TEST_F(ClassicFlow, StoredOnlyWhenSentToTheBackgroundWhilePlayingClassic)
{
    InstallClassic(10);
    PlayStage();
    RunToPlay();
    Platform::Runtime::SendApplicationPause(true);
    EXPECT_FALSE(Level::HasSavedLevel()) << "stage plays are never stored";

    ClassicPlaySubscene* play = PlayClassic();
    Platform::Runtime::SendApplicationPause(false);
    EXPECT_FALSE(Level::HasSavedLevel()) << "coming back stores nothing";
    RunToPlay();
    Platform::Runtime::SendApplicationPause(true);
    EXPECT_TRUE(Level::HasSavedLevel());
    // Removes the level stored a moment ago. Otherwise the next check would find it and could not
    // tell whether the failed board had been stored.
    Level::ClearSavedLevel();

    // A lost board with the offer open is a result pending: no store.
    EventMessenger::Broadcast(Message::ResultFailed);
    Platform::Runtime::SendApplicationPause(true);
    EXPECT_FALSE(Level::HasSavedLevel());
    // Closing the offer without accepting counts as declining, so after a second the play has
    // ended and the next pause finds it in its end state.
    Ui().Find("Continue")->Close();
    Platform::Runner::RunFor(1.0f);
    EXPECT_TRUE(play->IsState(PlaySubscene::STATE_END));
    Platform::Runtime::SendApplicationPause(true);
    EXPECT_FALSE(Level::HasSavedLevel());
}

TEST_F(ClassicFlow, AResultDeletesTheStoredLevelSoTheReplayStartsFresh)
{
    InstallClassic(10);
    ClassicPlaySubscene* play = PlayClassic();
    RunToPlay();
    // The phase is set by hand to a value that a fresh level does not have. It comes back below as
    // the third result argument and as the best level.
    Board(*play).GetLevel()->m_phase = 7;
    Platform::Runtime::SendApplicationPause(true);
    ASSERT_TRUE(Level::HasSavedLevel());
    Score(*play, 300);
    // Without the offer the failure leads straight to the result, and the result is what deletes
    // the stored level.
    play->m_enableRemove3Line = false;
    EventMessenger::Broadcast(Message::ResultFailed);
    EXPECT_FALSE(Level::HasSavedLevel());
    const Qel::UI::Arguments args = ArgsOf("ClassicResult");
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(ArgAt<std::string>(args, 0), "classic");
    EXPECT_TRUE(ArgAt<bool>(args, 1)) << "true whatever ended the play";
    EXPECT_EQ(ArgAt<int>(args, 2), 7);
    EXPECT_EQ(ArgAt<int>(args, 3), 300);
    EXPECT_EQ(PlayerManager::GetBestScore("classic"), 300u);
    EXPECT_EQ(PlayerManager::GetBestLevel("classic"), 7);
    EventMessenger::Broadcast(Message::ReplayLevel);
    // The replay would continue at phase 7 if the stored level were still there. Phase 1 shows
    // that a new one was built.
    EXPECT_EQ(play->GetLevel()->m_phase, 1);
    EXPECT_FALSE(play->GetLevel()->IsStored);
    EXPECT_EQ(play->CurrentLevel, 1);
}

TEST_F(ClassicFlow, ResumeKeepsPhaseScoreAndDurabilities)
{
    InstallClassic(10);
    std::shared_ptr<Level> stored = MakeLevel("Classic", 1, 5, 0, {FULL_ROW, EMPTY, EMPTY})->Instantiate();
    stored->m_phase = 30;
    stored->m_score = 1200;
    // Scroll position -7 shows level row -7 + 9 = 2 in the top board row, and row 2 is the full
    // row of this three-row level.
    stored->m_scrollPos = -7;
    for (Level::Slot& slot : (*stored)[2].m_columns)
    {
        // 44 differs on purpose from the phase, 30. A row built afresh would take the phase as its
        // durability, so 44 on the bricks shows that the stored values were used.
        slot.m_durability = 44;
    }
    // Saved before the play is activated, because the classic play reads the stored level while it
    // starts and deletes it in doing so.
    Level::Save(*stored);
    ClassicPlaySubscene* play = PlayClassic();
    ASSERT_TRUE(play);
    EXPECT_FALSE(Level::HasSavedLevel()) << "read once";
    const Level& level = *play->GetLevel();
    EXPECT_EQ(level.m_phase, 30);
    EXPECT_EQ(level.m_score, 1200);
    EXPECT_EQ(play->Score(), 1200) << "the play's score record starts from the restored score";
    for (const Level::Slot& slot : level[2].m_columns)
    {
        const auto* brick = dynamic_cast<const Talvor::Destroyable*>(slot.m_entity.Get());
        ASSERT_TRUE(brick);
        EXPECT_EQ(brick->CurDurability(), 44) << "stored durabilities are kept";
    }
    // A play that ends before any score update records the restored score.
    play->m_enableRemove3Line = false;
    RunToPlay();
    EventMessenger::Broadcast(Message::ResultFailed);
    EXPECT_EQ(PlayerManager::GetBestScore("classic"), 1200u);
}

TEST_F(ClassicFlow, AnUnreadableStoredLevelGivesAFreshOneAndIsDeleted)
{
    InstallClassic(10);
    // The level is stored in the preferences under this key, so plain text written there is what
    // the play finds in place of a level.
    Platform::Prefs::SetString(Level::FILE_NAME, "not a stored level");
    ClassicPlaySubscene* play = PlayClassic();
    ASSERT_TRUE(play && play->GetLevel());
    EXPECT_FALSE(play->GetLevel()->IsStored);
    EXPECT_EQ(play->GetLevel()->m_phase, 1);
    EXPECT_FALSE(Level::HasSavedLevel());
}

TEST_F(ClassicFlow, LeavingTheClassicPlayDeletesTheStoredLevel)
{
    InstallClassic(10);
    PlayClassic();
    RunToPlay();
    Platform::Runtime::SendApplicationPause(true);
    ASSERT_TRUE(Level::HasSavedLevel());
    // Leaving for the lobby counts as giving the play up, unlike going to the background, which is
    // what stored the level just before.
    Talvor::SubsceneManager::Instance()->Activate("Lobby", 0.0f, {});
    EXPECT_FALSE(Level::HasSavedLevel());
}

// ---- A shipped stage played through the runtime ----

TEST(ShippedStage, PlayedWithScriptedAnglesReachesTheResultWithTheProfileUpdated)
{
    // This test does not use the play fixture, so it enters the game itself and runs on the game's
    // own stage 1 and not on an installed test level.
    ASSERT_TRUE(EnterBrickGame());
    RecordScreen("StageResultSuccess");
    // Fixes the random draws so that the same angles lead to the same play on each run.
    Platform::Random::InitState(1);
    Talvor::SubsceneManager::Instance()->Activate("StagePlay", 0.0f,
                                                  {std::any(1), std::any(std::string("Stage"))});
    auto* play = dynamic_cast<StagePlaySubscene*>(Talvor::SubsceneManager::Instance()->Current());
    ASSERT_TRUE(play);
    BrickPlayBoard& board = *play->Board();
    Talvor::Launcher& launcher = *Talvor::Launcher::Instance();
    const std::vector<float> angles{30.0f, -30.0f, 15.0f, -15.0f, 45.0f, -45.0f, 0.0f};
    int turns = 0;
    const bool ended = Platform::Runner::RunUntil(
        [&]
        {
            if (play->IsState(PlaySubscene::STATE_END))
            {
                return true;
            }
            // The predicate also plays the game: it runs on each step and shoots when the play is
            // running, the board is ready for a turn and the launcher is idle. Without all three,
            // a shot could fall into a volley or a scrolling board.
            if (play->IsState(PlaySubscene::STATE_PLAY) && board.IsState(BrickPlayBoard::STATE_START) &&
                launcher.IsStandby())
            {
                // The angles repeat after seven turns, so turn 0 and turn 7 both shoot at 30
                // degrees. The counter goes up once for each shot.
                launcher.SetAngle(angles[static_cast<std::size_t>(turns++) % angles.size()]);
                launcher.SetState(Talvor::Launcher::STATE_LAUNCHING);
            }
            return false;
        },
        60 * 60 * 10, STEP);
    // The limit is 60 * 60 * 10 = 36,000 steps, or 720 s of game time. If the stage is not over by
    // then, the number of turns taken is printed.
    ASSERT_TRUE(ended) << turns << " turns";
    EXPECT_GE(turns, 3);
    const Qel::UI::Arguments args =
        Qel::UI::UIManager::Instance()->Find("StageResultSuccess")->GetArguments();
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(ArgAt<int>(args, 2), 1);
    EXPECT_EQ(ArgAt<int>(args, 3), play->Score());
    EXPECT_GT(play->Score(), 0);
    EXPECT_EQ(PlayerManager::GetClearState(1), Talvor::Player::Stage::State::Clear);
    EXPECT_EQ(PlayerManager::GetClearInfo(1)->m_result, Talvor::StarsOf(play->Rating()));
    // The sum starts from an empty record, so one clear leaves exactly this stage's base score,
    // whatever the play itself scored.
    EXPECT_EQ(PlayerManager::GetCumulativeScore("stage"), 1150u) << "stage 1's base score";
    // The stored profile has the clear.
    PlayerManager::Initialize();
    PlayerManager::Load();
    EXPECT_EQ(PlayerManager::GetClearState(1), Talvor::Player::Stage::State::Clear);
    // Clearing stage 1 does not mark stage 2 as cleared; it is in the Play state.
    EXPECT_EQ(PlayerManager::GetClearState(2), Talvor::Player::Stage::State::Play);
}

} // namespace
