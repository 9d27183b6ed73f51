/*
 * Plays the lobby and the screens around it inside the running game: a test prepares the profile,
 * switches to a subscene, steps frames or seconds, and then reads the current HUD, the open
 * pop-ups or the arguments handed to the next subscene. Order matters in the setup. The daily
 * reward has to be collected before the lobby is activated, or its pop-up opens on top, and the
 * stage count can be changed only while the lobby HUD is current. Waits are chosen against fade
 * and animation times, so a change to those times can fail a test without any change in logic.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/UIMessage.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/config/Configure.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelManager.h"
#include "brick/game/play/StagePlaySubscene.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/ScreenArgs.h"
#include "brick/game/screens/StageList.h"
#include "brick/game/screens/UIDailyReward.h"
#include "brick/game/screens/UIIntro.h"
#include "brick/game/screens/UILobby.h"
#include "brick/game/screens/UIRoulette.h"
#include "brick/game/screens/UIStageResult.h"
#include "brick/game/tests/SceneTestSupport.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/testing/TestScene.h"

namespace
{
using namespace BrickTests;
using namespace std::chrono;
using Mirtle::Ovindo::Tarsk::Level;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Talvor::PlayerManager;
using Talvor::StageColumn;
using Talvor::StageListAdapter;
using Talvor::UILobby;

Qel::UI::UIManager& Ui()
{
    return *Qel::UI::UIManager::Instance();
}

class Lobby : public testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is installed before the game is entered, so date checks made on the way in
        // already see m_today. The lambda reads the member at each call rather than copying the
        // date.
        PlayerManager::SetLocalClock([this] { return m_today; });
        // A failure here is fatal in SetUp, so the test body is not run against a game that did
        // not start.
        ASSERT_TRUE(EnterBrickGame());
    }

    // Stages 1 to `last` cleared with `stars` each.
    static void Clear(int last, int stars)
    {
        for (int level = 1; level <= last; ++level)
        {
            PlayerManager::ClearLevel(level, stars);
        }
    }
    // Today's daily reward already collected, so the lobby opens without it.
    static void CollectToday() { PlayerManager::DailyCheck(); }
    // With the default fade of zero the new HUD is current as soon as this returns; callers of
    // StageCount rely on that. A positive fade delays the switch until the cover is complete.
    static void Activate(std::string_view subscene, float fade = 0.0f, const Qel::UI::Arguments& args = {})
    {
        Talvor::SubsceneManager::Instance()->Activate(subscene, fade, args);
    }
    // Gives null while another screen's HUD is current. Tests ask again after leaving and
    // re-entering the lobby instead of keeping the old pointer.
    static UILobby* LobbyHud() { return dynamic_cast<UILobby*>(Ui().CurrentHud()); }
    // Overrides the catalogue's number of stages to get a longer or shorter map. The list is
    // rebuilt before scrolling because the position of a stage depends on the number of rows. The
    // lobby must be open, as the HUD is used without a check.
    static void StageCount(int count)
    {
        Talvor::LevelManager::Instance()->m_stageInfo.m_maxLevel = count;
        LobbyHud()->m_stageListAdapter->UpdateList();
        LobbyHud()->ScrollToAvailableStage();
    }
    // The button of a stage in view; none when its row is not bound.
    static StageColumn* Column(int level)
    {
        StageListAdapter& map = *LobbyHud()->m_stageListAdapter;
        for (int view = 0; view < map.ViewCount(); ++view)
        {
            // Views are reused for different rows as the map scrolls, so one without a row, or one
            // switched off, may still hold columns with an old stage number and must not match.
            if (map.RowOfView(view) < 0 || !map.View(view)->IsActiveSelf())
            {
                continue;
            }
            for (StageColumn* column : map.View(view)->GetComponentsInChildren<StageColumn>(true))
            {
                // The search takes in inactive columns too, so the column's own active flag
                // decides. That keeps padding out: with 7 stages, a column numbered 8 may exist
                // but is not a button.
                if (column->Level() == level && column->GetSceneObject().IsActiveSelf())
                {
                    return column;
                }
            }
        }
        return nullptr;
    }
    static int StarsShown(const StageColumn& column)
    {
        int shown = 0;
        for (const auto& star : column.m_starImage)
        {
            // Asks for the whole hierarchy, so a star that is on inside a switched-off group is
            // not counted.
            shown += star->GetSceneObject().IsActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }

    // No test moves this date, so leaving the lobby and coming back happens on the same day.
    year_month_day m_today = 2024y / March / 5d;
};

TEST_F(Lobby, ANewDayOffersTheDailyRewardThenAsksAboutTheSavedGame)
{
    // Any text stored under this name is enough to make the lobby ask; the question does not
    // depend on a playable level.
    Platform::Prefs::SetString(Level::FILE_NAME, "saved");
    Activate("Lobby");
    StepFrames(2);
    EXPECT_EQ(CurrentSubscene(), "Lobby");
    EXPECT_TRUE(Ui().IsOpen("DailyReward"));
    EXPECT_FALSE(Ui().IsOpen("Message")) << "the question waits for the daily pop-up";
    Ui().Find("DailyReward")->Close();
    // Half a second leaves time for the daily pop-up to finish closing and for the waiting
    // question to open.
    StepSeconds(0.5f);
    auto* question = Ui().Find<Qel::UI::UIMessage>("Message");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->m_messageText->GetText(),
              "You have a saved classic game. Continue where you left off?");
    // The left button is the answer no and the right one is yes.
    question->OnLeftButton();
    StepSeconds(0.5f);
    EXPECT_FALSE(Level::HasSavedLevel()) << "no deletes the saved game";
    EXPECT_EQ(CurrentSubscene(), "Lobby");

    // Closing the pop-up did not collect the reward, so a new visit offers it again, while the
    // deleted game leaves nothing to ask about.
    Activate("Hangar");
    Activate("Lobby");
    StepFrames(2);
    EXPECT_TRUE(Ui().IsOpen("DailyReward")) << "still not collected today";
    Ui().Find("DailyReward")->Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(Ui().IsOpen("Message")) << "nothing saved, nothing asked";
}

TEST_F(Lobby, YesContinuesTheSavedClassicGame)
{
    CollectToday();
    Platform::Prefs::SetString(Level::FILE_NAME, "saved");
    Activate("Lobby");
    StepFrames(2);
    EXPECT_FALSE(Ui().IsOpen("DailyReward")) << "collected today";
    ASSERT_TRUE(Ui().IsOpen("Message"));
    Ui().Find<Qel::UI::UIMessage>("Message")->OnRightButton();
    StepSeconds(1.5f);
    EXPECT_EQ(CurrentSubscene(), "ClassicPlay");
    const Talvor::Screens::ScreenArgs args(Talvor::SubsceneManager::Instance()->Current()->GetArgs());
    // The arguments are read by position: the level comes first and the mode's name second.
    EXPECT_EQ(args.Int(0), 1);
    EXPECT_EQ(args.Text(1), "Classic");
}

TEST_F(Lobby, ThePlayButtonStartsTheStageAfterTheLastCleared)
{
    CollectToday();
    Clear(12, 1);
    Activate("Lobby");
    StepFrames(2);
    UILobby* lobby = LobbyHud();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->m_latestLevelText->GetText(), "Stage 13");
    lobby->OnPlay();
    // The first check falls at 0.2 s, before the 0.3 s fade has covered the screen; the second
    // falls at 0.5 s, after the switch.
    StepSeconds(0.2f);
    EXPECT_EQ(CurrentSubscene(), "Lobby") << "under a 0.3 s fade";
    StepSeconds(0.3f);
    EXPECT_EQ(CurrentSubscene(), "StagePlay");
    const Talvor::Screens::ScreenArgs args(Talvor::SubsceneManager::Instance()->Current()->GetArgs());
    EXPECT_EQ(args.Int(0), 13);
    EXPECT_EQ(args.Text(1), "Stage");
}

TEST_F(Lobby, WithEveryStageClearedThePlayButtonStartsTheLastOneAgain)
{
    CollectToday();
    Clear(Talvor::LevelManager::Instance()->GetMaxLevel(Talvor::LevelManager::Mode::Stage), 3);
    // The stage after the last one would be 21, but the catalogue ends at 20, so the result is
    // held there. The function is static and needs no open lobby.
    EXPECT_EQ(UILobby::NextStage(), 20);
}

TEST_F(Lobby, TheStageMapShowsTheRecordsAndTheNextStage)
{
    CollectToday();
    Activate("Lobby");
    StageCount(100);
    StepFrames(1);
    StageColumn* first = Column(1);
    ASSERT_TRUE(first) << "the map starts at the bottom";
    // A fresh profile has cleared nothing, which makes stage 1 the next stage: it is in focus and
    // can be pressed, while stage 2 is locked.
    EXPECT_TRUE(first->m_focusedObject->IsActiveSelf());
    EXPECT_TRUE(first->m_clearedGroup->IsActiveSelf());
    EXPECT_TRUE(first->StageButton()->Interactable());
    ASSERT_TRUE(Column(2));
    EXPECT_TRUE(Column(2)->m_lockGroup->IsActiveSelf());
    EXPECT_FALSE(Column(2)->StageButton()->Interactable());

    // Stages 1 to 4 get three stars and stage 5 gets two, so the last cleared stage is 5 and the
    // focus moves to 6.
    Clear(4, 3);
    PlayerManager::ClearLevel(5, 2);
    LobbyHud()->m_stageListAdapter->UpdateList();
    StageColumn* five = Column(5);
    ASSERT_TRUE(five);
    EXPECT_EQ(StarsShown(*five), 2);
    EXPECT_TRUE(five->m_nextLinker->IsActiveSelf());
    EXPECT_FALSE(five->m_focusedObject->IsActiveSelf());
    ASSERT_TRUE(Column(6));
    EXPECT_TRUE(Column(6)->m_focusedObject->IsActiveSelf());
    // The cleared group is shown for the next stage as well as for cleared ones. What sets stage 6
    // apart from stage 5 is the focus mark and the missing link to the following stage.
    EXPECT_TRUE(Column(6)->m_clearedGroup->IsActiveSelf());
    EXPECT_FALSE(Column(6)->m_nextLinker->IsActiveSelf());
    EXPECT_TRUE(Column(7)->m_lockGroup->IsActiveSelf());
    EXPECT_EQ(five->m_stageNumbers[0]->GetText(), "5");
    EXPECT_EQ(five->m_colorImage[0]->GetColor(), Talvor::Configure::Current().m_brickColors[4 % 9])
        << "the colour of the lowest group";
}

TEST_F(Lobby, ArrowsAndTheDebugSwitchOnTheMap)
{
    CollectToday();
    Activate("Lobby");
    StageCount(100);
    StepFrames(1);
    struct Case
    {
        int level;
        bool shown;
        float angle;
    };
    // Stages 3 and 7 turn their arrows to opposite sides, 15 leaves its arrow unturned and 20 has
    // none, so its angle is not checked.
    const Case cases[] = {{3, true, -90.0f}, {7, true, 90.0f}, {15, true, 0.0f}, {20, false, 0.0f}};
    for (const Case& c : cases)
    {
        StageColumn* column = Column(c.level);
        ASSERT_TRUE(column) << c.level;
        EXPECT_EQ(column->m_arrowIndicator->GetSceneObject().IsActiveSelf(), c.shown) << c.level;
        if (c.shown)
        {
            const float z = column->m_arrowIndicator->LocalEulerAngles().z;
            // An angle may be read back a full turn away from the one expected: 270 for -90
            // differs by 360, and the remainder brings that to 0.
            EXPECT_NEAR(std::remainder(z - c.angle, 360.0f), 0.0f, 0.01f) << c.level;
        }
    }
    Talvor::Configure::Instance()->m_isDebugMode = true;
    // The switch has no effect on buttons already bound until the list is updated, which binds
    // them again.
    LobbyHud()->m_stageListAdapter->UpdateList();
    EXPECT_TRUE(Column(3)->StageButton()->Interactable()) << "locked stages open to the debug switch";
}

TEST_F(Lobby, ScrollingToTheFirstStageShowsTheBottomRow)
{
    CollectToday();
    Activate("Lobby");
    StageCount(100);
    StageListAdapter& map = *LobbyHud()->m_stageListAdapter;
    map.ScrollToStage(0);
    const float window = map.m_viewport->GetRect().height;
    // Stage 1 is in the last row, so the offset is the largest possible: the height of all rows
    // less the visible window. A hundred stages at four to a row make 25 rows, and the map has one
    // row more, hence 26.
    EXPECT_NEAR(map.ScrollOffset(), 26.0f * map.m_itemHeight - window, 0.5f) << "the end of the list";
    EXPECT_TRUE(map.ViewOfRow(25));
    map.ScrollToStage(100);
    EXPECT_NEAR(map.ScrollOffset(), 0.0f, 0.5f) << "the top once every stage is cleared";
    // At offset 0 the first rows are in view and row 25, the last index, is far below the window.
    EXPECT_TRUE(map.ViewOfRow(1));
    EXPECT_FALSE(map.ViewOfRow(25)) << "rows out of view give their views back";
}

TEST_F(Lobby, AStageCountThatIsNotAMultipleOfTwentyStillGivesEveryStageAButton)
{
    CollectToday();
    Activate("Lobby");
    StageCount(7);
    StepFrames(1);
    for (int level = 1; level <= 7; ++level)
    {
        EXPECT_TRUE(Column(level)) << level;
    }
    EXPECT_FALSE(Column(8)) << "the padded stages have no button";
    StageListAdapter& map = *LobbyHud()->m_stageListAdapter;
    // The 7 stages are padded to 20, which gives five rows of four, and the extra row makes six.
    EXPECT_EQ(map.Data().size(), 6u);
}

TEST_F(Lobby, PressingAStageStartsItUnderAShortFade)
{
    CollectToday();
    // Three cleared stages make stage 2 a replay, which shows that a press starts the chosen stage
    // and not the next one in line, 4.
    Clear(3, 1);
    Activate("Lobby");
    StepFrames(1);
    Column(2)->StageButton()->Press();
    StepSeconds(0.7f);
    EXPECT_EQ(CurrentSubscene(), "StagePlay");
    EXPECT_EQ(Talvor::Screens::ScreenArgs(Talvor::SubsceneManager::Instance()->Current()->GetArgs()).Int(0),
              2);
}

TEST_F(Lobby, TheRouletteButtonSlidesAsideOnceSpunToday)
{
    CollectToday();
    Activate("Lobby");
    StepFrames(1);
    UILobby* lobby = LobbyHud();
    // The resting position is measured before the spin, since the later checks are offsets from
    // it.
    const float home = lobby->m_rouletteButtonAnchor->LocalPosition().x;
    EXPECT_TRUE(lobby->m_rouletteIndicator->IsActiveSelf());
    lobby->OnRoulette();
    auto* roulette = Ui().Find<Talvor::UIRoulette>("Roulette");
    ASSERT_TRUE(roulette);
    roulette->OnSpin();
    // Seven seconds let the wheel come to rest and the reward message open. That message is closed
    // first because it lies over the roulette.
    StepSeconds(7.0f);
    Ui().Find("RewardMessage")->Close();
    StepSeconds(0.5f);
    roulette->Close();
    StepSeconds(0.35f);
    // At 0.35 s after the close the button has not yet reached its offset of 95; at 0.85 s it has.
    EXPECT_LT(lobby->m_rouletteButtonAnchor->LocalPosition().x, home + 95.0f) << "moving";
    StepSeconds(0.5f);
    EXPECT_NEAR(lobby->m_rouletteButtonAnchor->LocalPosition().x, home + 95.0f, 0.01f);
    EXPECT_FALSE(lobby->m_rouletteIndicator->IsActiveSelf());

    Activate("Hangar");
    Activate("Lobby");
    StepFrames(1);
    // One frame after a new visit the button is already at its final place, so it is put there
    // directly instead of sliding again.
    EXPECT_NEAR(LobbyHud()->m_rouletteButtonAnchor->LocalPosition().x, home + 95.0f, 0.01f)
        << "stays aside that day";
    EXPECT_NEAR(LobbyHud()->m_dailyButtonAnchor->LocalPosition().x, home, 0.01f)
        << "the daily button is always offered";
}

TEST_F(Lobby, TheLobbyShowsCoinsStarsAndTheVideoReward)
{
    CollectToday();
    Clear(3, 2);
    Activate("Lobby");
    StepFrames(1);
    UILobby* lobby = LobbyHud();
    // Clearing stages adds stars but no coins here: three stages with two stars each give 6, while
    // the coins stay at the 500 of a fresh profile.
    EXPECT_EQ(lobby->m_gamePointsText->GetText(), "500");
    EXPECT_EQ(lobby->m_starPointsText->GetText(), "6");
    EXPECT_EQ(lobby->m_advertisingRewardText->GetText(), "x 100");
    EXPECT_TRUE(lobby->m_advertisingIndicator->IsActiveSelf());
    EXPECT_TRUE(lobby->m_shopIndicator->IsActiveSelf());
    PlayerManager::AddGamePoint(1000);
    // The broadcast follows the change, so the HUD reads the new total of 500 + 1000 and writes it
    // with a thousands separator.
    Talvor::EventMessenger::Broadcast(Talvor::Message::UpdateAssets);
    EXPECT_EQ(lobby->m_gamePointsText->GetText(), "1,500");
}

TEST_F(Lobby, TheCollectionHasAWayBack)
{
    CollectToday();
    Activate("Lobby");
    StepFrames(1);
    LobbyHud()->OnCollection();
    StepSeconds(0.6f);
    EXPECT_EQ(CurrentSubscene(), "Hangar");
    auto* hangar = dynamic_cast<Talvor::UIHangar*>(Ui().CurrentHud());
    ASSERT_TRUE(hangar);
    hangar->OnLobby();
    StepSeconds(0.6f);
    EXPECT_EQ(CurrentSubscene(), "Lobby");
    // The HUD is fetched again because the lobby was left and entered anew since the first visit.
    LobbyHud()->OnCollection();
    StepSeconds(0.6f);
    EXPECT_TRUE(Ui().CurrentHud()->Back()) << "the back key too";
    StepSeconds(0.6f);
    EXPECT_EQ(CurrentSubscene(), "Lobby");
}

// The result screens in the main scene -------------------------------------------------------

Talvor::UIStageResultSuccess* OpenCleared(int level)
{
    // The clear is recorded before the screen opens, so the profile already holds this stage with
    // two stars when the result is shown.
    PlayerManager::ClearLevel(level, 2);
    return Ui().Open<Talvor::UIStageResultSuccess>(
        "StageResultSuccess", {std::string("stage"), true, level, 900, Talvor::PlayRating::Step2, 0.5f});
}

void WaitUnlocked(const Talvor::UIResult& screen)
{
    // Gives up after 600 frames, ten seconds at 60 frames a second, and then returns with the
    // screen still locked. A caller that depends on the unlock has to check it afterwards.
    for (int frame = 0; frame < 600 && screen.IsLocked(); ++frame)
    {
        StepFrames(1);
    }
}

TEST_F(Lobby, HomeFromAResultGoesToTheLobbyUnderAHalfSecondFade)
{
    CollectToday();
    PlayerManager::SetIsAssessmentComplete(true);
    Activate("StagePlay", 0.0f, {3, std::string("Stage")});
    Talvor::UIStageResultSuccess* screen = OpenCleared(3);
    WaitUnlocked(*screen);
    screen->OnHome();
    // The switch is due at 0.3 + 0.5 = 0.8 s. This check is at 0.75 s and the next at 0.85 s, one
    // on each side of it.
    StepSeconds(0.3f + 0.45f); // the close, then most of the cover
    EXPECT_EQ(CurrentSubscene(), "StagePlay");
    StepSeconds(0.1f);
    EXPECT_EQ(CurrentSubscene(), "Lobby");
}

TEST_F(Lobby, NextIsOfferedWhileTheCatalogueHasAStageAfterThisOne)
{
    CollectToday();
    PlayerManager::SetIsAssessmentComplete(true);
    struct Case
    {
        int level;
        bool next;
    };
    // The catalogue has 20 stages, so 19 can lead on to 20 and 20 leads nowhere. Each screen is
    // closed and given time to go before the next opens under the same name.
    for (const Case c : {Case{19, true}, Case{20, false}})
    {
        Talvor::UIStageResultSuccess* screen = OpenCleared(c.level);
        EXPECT_EQ(screen->m_nextButton->Interactable(), c.next) << c.level;
        screen->Close();
        StepSeconds(0.5f);
    }
}

// The whole way a new player goes: the title's start button, stage 1 played by launches at set
// angles to its clear, the result's home button, and the lobby showing the stage cleared.
TEST_F(Lobby, FromTheTitleStageOneIsPlayedToItsClearAndTheLobbyShowsIt)
{
    // Collected while still on the title, so that no daily pop-up covers the lobby at the end of
    // the run.
    CollectToday();
    auto* intro = dynamic_cast<Talvor::UIIntro*>(Ui().CurrentHud());
    ASSERT_TRUE(intro && intro->m_startButton);
    StepSeconds(1.0f);
    intro->m_startButton->Press();
    ASSERT_TRUE(Platform::Runner::RunUntil([] { return CurrentSubscene() == "StagePlay"; }, 120));

    // A fixed seed makes the random choices of the play repeat from run to run, so the same angles
    // lead to the same turns.
    Platform::Random::InitState(1);
    auto* play = dynamic_cast<Talvor::StagePlaySubscene*>(Talvor::SubsceneManager::Instance()->Current());
    ASSERT_TRUE(play);
    Talvor::BrickPlayBoard& board = *play->Board();
    Talvor::Launcher& launcher = *Talvor::Launcher::Instance();
    const std::vector<float> angles{30.0f, -30.0f, 15.0f, -15.0f, 45.0f, -45.0f, 0.0f};
    std::size_t turns = 0;
    ASSERT_TRUE(Platform::Runner::RunUntil(
        [&]
        {
            if (Ui().IsOpen("StageResultSuccess"))
            {
                return true;
            }
            // A launch is made only when the play, the board and the launcher are all waiting for
            // one; at other times the frame just passes, so balls in flight are left alone.
            if (play->IsState(Talvor::PlaySubscene::STATE_PLAY) &&
                board.IsState(Talvor::BrickPlayBoard::STATE_START) && launcher.IsStandby())
            {
                // The seven angles are used in turn and then from the start again: the eighth
                // launch has index 7 % 7 = 0 and fires at 30.
                launcher.SetAngle(angles[turns++ % angles.size()]);
                launcher.SetState(Talvor::Launcher::STATE_LAUNCHING);
            }
            return false;
        },
        60 * 60 * 10))
        << turns << " turns";
    // The number of stars depends on how the turns went, so it is only required to be at least one
    // and is kept to compare with the lobby's display.
    const int stars = PlayerManager::GetClearInfo(1)->m_result;
    EXPECT_GE(stars, 1);

    auto* result = dynamic_cast<Talvor::UIStageResultSuccess*>(Ui().Find("StageResultSuccess"));
    ASSERT_TRUE(result);
    WaitUnlocked(*result);
    ASSERT_FALSE(result->IsLocked());
    result->OnHome();
    ASSERT_TRUE(Platform::Runner::RunUntil([] { return CurrentSubscene() == "Lobby"; }, 120));
    StepFrames(2);
    ASSERT_TRUE(LobbyHud());
    EXPECT_EQ(LobbyHud()->m_latestLevelText->GetText(), "Stage 2");
    StageColumn* first = Column(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(StarsShown(*first), stars);
    EXPECT_FALSE(first->m_focusedObject->IsActiveSelf());
    ASSERT_TRUE(Column(2));
    EXPECT_TRUE(Column(2)->m_focusedObject->IsActiveSelf()) << "the next stage is the one in focus";
}

} // namespace
