/*
 * Plays through whole flows in the loaded scene: the clock, scoring, progress records, losing,
 * automatic and normal wins, the level map and restored games. Moves are made by calling the
 * model's touch and release methods, and stepped time lets animations and timers finish before a
 * result is read. Progress lives in AllMapData, with maps counted from 1 and records within a map
 * from 0, while CurrentLevel runs from 0 across all maps. Stored state is tested by writing Prefs
 * first and then calling Load, since the records are parsed while the scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneTestSupport.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "solitaire/scenes/SolitaireScene.h"
#include "solitaire/view/Card.h"

using namespace SolitaireTest;
namespace Testing = Platform::Testing;
using Platform::Prefs;

namespace
{
constexpr int C(int rank, int suit)
{
    return SolitaireTest::Card(rank, suit);
}

// Nothing left to play: the stock empty, the waste a lone red queen, six columns topped by black
// cards and the last by the red king of the rest, no empty column.
PositionBuilder Lost()
{
    // The six small tops are all black, so none fits on another, and the aces they would need on
    // the foundations are buried in the rest. The queen needs a black king, and the red king an
    // empty column, so no move remains.
    return PositionBuilder()
        .Tableau(0, {C(TWO, 0)})
        .Tableau(1, {C(TWO, 1)})
        .Tableau(2, {C(THREE, 0)})
        .Tableau(3, {C(THREE, 1)})
        .Tableau(4, {C(FOUR, 0)})
        .Tableau(5, {C(FOUR, 1)})
        .Waste({C(QUEEN, 2)})
        .Stock({})
        .RestOnto(6);
}
} // namespace

TEST(PlayTexts, MoveAndTimeTexts)
{
    struct Case
    {
        int seconds;
        const char* text;
    };
    // Minutes have at least two digits and never roll over into hours: 6000 seconds read 100:00.
    for (const Case& c :
         {Case{0, "Time 00:00"}, Case{1, "Time 00:01"}, Case{65, "Time 01:05"}, Case{6000, "Time 100:00"}})
    {
        EXPECT_EQ(PlayGameController::TimeTextFor(c.seconds), c.text);
    }
    EXPECT_EQ(PlayGameController::MoveTextFor(0), "Move : 0");
    EXPECT_EQ(PlayGameController::MoveTextFor(7), "Move : 7");
}

TEST(PlayTexts, ArcadeScoring)
{
    struct Case
    {
        int seconds;
        int score;
        int stars;
    };
    // Each star band has its own formula: 100 * (180 - s) below 120 seconds, 50 * (300 - s) below
    // 180, then 1200 - s. The score therefore jumps from 6100 at 119 seconds to 9000 at 120, and
    // it turns negative after 1200.
    const Case cases[] = {{0, 18000, 3},  {119, 6100, 3}, {120, 9000, 2}, {179, 6050, 2},
                          {180, 1020, 1}, {1200, 0, 1},   {1300, -100, 1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(PlayGameController::ScoreFor(c.seconds), c.score) << c.seconds;
        EXPECT_EQ(PlayGameController::StarsFor(c.seconds), c.stars) << c.seconds;
    }
}

TEST_F(SceneTest, FirstStartKeysAndAFreshProgressRecord)
{
    // The default of -1 separates a stored 0 from a missing key; HasKey does the same below for
    // the empty saved game.
    EXPECT_EQ(Prefs::GetInt("CARD_BACKKLONDIKE", -1), 0);
    EXPECT_EQ(Prefs::GetInt("CARD_FACE", -1), 0);
    EXPECT_EQ(Prefs::GetInt("BACK_GROUND", -1), 0);
    EXPECT_EQ(Prefs::GetInt("GAME_MODE", -1), 1);
    for (const char* key : {"TOP_SCOREKLONDIKE1", "TOP_SCOREKLONDIKE2", "TOP_SCOREKLONDIKE3"})
    {
        EXPECT_EQ(Prefs::GetInt(key, -1), 10000) << key;
    }
    EXPECT_EQ(Prefs::GetString("IS_OFF_MUSIC"), "FALSE");
    EXPECT_TRUE(Prefs::HasKey("DATA_GAME_KLONDIKE"));
    EXPECT_EQ(Prefs::GetString("DATA_GAME_KLONDIKE"), "");
    std::string fresh;
    for (int m = 1; m <= 5; ++m)
    {
        fresh += "*";
        for (int l = 0; l < 20; ++l)
        {
            // Every record is three numbers after a plus sign. The first is 1 for an open level,
            // so a fresh record opens level 1 of map 1 and nothing else.
            fresh += m == 1 && l == 0 ? "+1-0-0" : "+0-0-0";
        }
    }
    EXPECT_EQ(Prefs::GetString("USER_DATAKLONDIKE"), fresh);
    ASSERT_EQ(manager->AllMapData.size(), 5u);
    EXPECT_FALSE(manager->AllMapData[1][0]->IsLock);
    EXPECT_TRUE(manager->AllMapData[1][1]->IsLock);
    // Level counts from 1 within its map, unlike the index used to reach the record.
    EXPECT_EQ(manager->AllMapData[5][19]->Level, 20);
    // The loading screen has handed over to home.
    EXPECT_TRUE(home->IsShown());
}

TEST_F(SceneTest, ADamagedProgressRecordIsReplaced)
{
    // One field is not a number, one record is short, and one has a stray minus after a valid map.
    // The last shows that a good beginning does not save the rest: the whole record is replaced.
    for (const char* damaged : {"*+1-x-0+0-0-0", "*+1-0", "*+1-0-0*+-1-2-3"})
    {
        Prefs::SetString("USER_DATAKLONDIKE", damaged);
        Load();
        EXPECT_EQ(manager->AllMapData.size(), 5u) << damaged;
        EXPECT_EQ(Prefs::GetString("USER_DATAKLONDIKE").substr(0, 13), "*+1-0-0+0-0-0") << damaged;
    }
    // A record written with a negative score reads back as 0.
    manager->AllMapData[1][0]->Score = -40;
    manager->SaveData();
    EXPECT_EQ(Prefs::GetString("USER_DATAKLONDIKE").substr(0, 7), "*+1-0-0");
}

TEST_F(SceneTest, BestThreeTimesWithTiesBelow)
{
    Prefs::SetInt("TOP_SCOREKLONDIKE1", 100);
    Prefs::SetInt("TOP_SCOREKLONDIKE2", 200);
    Prefs::SetInt("TOP_SCOREKLONDIKE3", 300);
    struct Case
    {
        int offered;
        std::vector<int> after;
    };
    // The cases build on each other. 200 equals the second time, goes in below it and pushes out
    // 300; 300 is then too slow; 50 pushes out the last 200; 100 goes in below its equal and
    // pushes out the other 200.
    const Case cases[] = {
        {200, {100, 200, 200}}, {300, {100, 200, 200}}, {50, {50, 100, 200}}, {100, {50, 100, 100}}};
    for (const Case& c : cases)
    {
        manager->SaveTopScore(c.offered);
        EXPECT_EQ(manager->GetTopScore(), c.after) << c.offered;
    }
}

TEST_F(SceneTest, TheTimerStartsAtTheFirstTouch)
{
    StartClassic(3);
    EXPECT_EQ(TextOf("TimeText"), "Time 00:00");
    EXPECT_EQ(TextOf("MoveText"), "Move : 0");
    const int top = model->GetCollum(0)[0];
    model->HandleOnTouch(0, 0, top, model->GetPositionCollum(0));
    Testing::StepFrames(1);
    // The first second is counted as soon as the clock starts, so one frame after the touch it
    // already reads 1.
    EXPECT_EQ(TextOf("TimeText"), "Time 00:01");
    Testing::StepSeconds(1.0f);
    EXPECT_EQ(TextOf("TimeText"), "Time 00:02");
    // Releasing far from every pile ends the drag, so the test does not finish with a card in
    // hand.
    model->HandleEndDrag(0, 0, top, {100.0f, 100.0f});
}

TEST_F(SceneTest, TheLoseFlowBlocksTheBoard)
{
    UsePosition(Lost());
    // Asking for a hint with nothing left to play is what brings up the lose pop-up here.
    Press(SolitaireScene::HINT_BUTTON);
    Testing::StepFrames(1);
    EXPECT_TRUE(play->IsLosePopUpShown());
    EXPECT_TRUE(table->IsInputBlocked());
    EXPECT_FALSE(play->m_Hint.Get()->Interactable());
    EXPECT_FALSE(play->m_Undo.Get()->Interactable());
    for (int v = 0; v < 52; ++v)
    {
        EXPECT_FALSE(table->GetCard(v)->IsInteractable()) << v;
    }
    // The pop-up's new game deals a fresh game.
    Platform::Random::InitState(5);
    play->RunLose();
    EXPECT_FALSE(play->IsLosePopUpShown());
    // The board stays blocked while the cards are dealt, so it is checked only after the deal has
    // had time to finish.
    Testing::StepSeconds(3.0f);
    EXPECT_FALSE(table->IsInputBlocked());
    // 52 cards less the 28 in the columns leave 24 in the stock.
    EXPECT_EQ(model->GetListCardResult().size(), 24u);
}

TEST_F(SceneTest, DeclinedAutoWinTurnsUndoIntoAutoThenWins)
{
    // One move away from no face-down card: the five goes onto the six and uncovers the king.
    UsePosition(PositionBuilder()
                    .Tableau(1, {C(KING, 2), C(FIVE, 1)}, 1)
                    .Tableau(4, {C(SIX, 2)})
                    .Foundation(7, 0, 2)
                    .Foundation(8, 1, 2)
                    .Foundation(9, 2, 2)
                    .Foundation(10, 3, 2)
                    .RestOnto(5));
    const int five = C(FIVE, 1);
    model->HandleOnTouch(1, 1, five, model->GetPositionCollum(1));
    // Pressing and releasing in the same place counts as a tap, which sends the card to its first
    // legal target. The foundation of suit 1 holds only two cards, so the five goes to the six.
    model->HandleEndDrag(1, 1, five, model->GetPositionCollum(1));
    // Leaves time for the move to finish and the king to turn over before the offer appears.
    Testing::StepSeconds(0.3f);
    ASSERT_TRUE(play->IsAutoWinOfferShown());
    EXPECT_FALSE(play->m_Undo.Get()->Interactable());
    EXPECT_FALSE(play->IsTimerRunning());
    // Declined: the undo button reads "Auto", the clock runs on.
    Press(SolitaireScene::AUTO_NO_BUTTON);
    EXPECT_FALSE(play->IsAutoWinOfferShown());
    EXPECT_EQ(TextOf(SolitaireScene::UNDO_BUTTON), "Auto");
    EXPECT_TRUE(play->IsTimerRunning());
    EXPECT_TRUE(play->m_Undo.Get()->Interactable());
    // "Auto": every card home and the win shown once.
    Press(SolitaireScene::UNDO_BUTTON);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(model->IsWin());
    Testing::StepSeconds(1.5f);
    EXPECT_TRUE(table->IsInputBlocked());
    EXPECT_FALSE(play->IsTimerRunning());
}

TEST_F(SceneTest, ASecondWinOnAWonBoardIsIgnored)
{
    UsePosition(PositionBuilder()
                    .Foundation(7, 0, 13)
                    .Foundation(8, 1, 13)
                    .Foundation(9, 2, 13)
                    .Foundation(10, 3, 12)
                    .Tableau(0, {C(KING, 3)}));
    play->SetTime(65);
    const int king = C(KING, 3);
    // The king's foundation has twelve cards, so this tap completes the board. It comes before the
    // six empty columns, which would also take a king.
    model->HandleOnTouch(0, 0, king, model->GetPositionCollum(0));
    model->HandleEndDrag(0, 0, king, model->GetPositionCollum(0));
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(manager->GetTopScore(), (std::vector<int>{65, 10000, 10000}));
    popup->HidePopup();
    play->ShowWin();
    model->CheckWin();
    EXPECT_FALSE(popup->IsShown());
    // A second save would have given 65, 65, 10000, since equal times are inserted.
    EXPECT_EQ(manager->GetTopScore(), (std::vector<int>{65, 10000, 10000}));
}

TEST_F(SceneTest, ArcadeWinsCrossFromOneMapToTheNext)
{
    // SaveGame must run before NextLevel: it writes stars and score into CurrentMapData, and
    // NextLevel then moves that pointer on to the following record.
    auto winLevel = [this](int level, int seconds)
    {
        manager->SetMode(SoluteSceneManager::GameMode::Arcade);
        manager->SetCurrentLevel(level);
        manager->CurrentMapData = manager->RecordOf(level);
        play->SetTime(seconds);
        play->SaveGame();
        map->NextLevel();
    };
    winLevel(19, 100);
    EXPECT_EQ(manager->AllMapData[1][19]->Star, 3);
    // 100 * (180 - 100) = 8000 for a win in 100 seconds.
    EXPECT_EQ(manager->AllMapData[1][19]->Score, 8000);
    EXPECT_FALSE(manager->AllMapData[2][0]->IsLock) << "the last level of map 1 opens map 2";
    EXPECT_EQ(manager->CurrentLevel, 20);
    EXPECT_EQ(manager->CurrentMapData, manager->AllMapData[2][0]);
    // A copy by value; a pointer would follow any later change and the comparison below would
    // prove nothing.
    const MapData before = *manager->AllMapData[1][19];
    // The next level is map 2's first record; map 1 keeps its records.
    play->SetTime(150);
    play->SaveGame();
    map->NextLevel();
    EXPECT_EQ(manager->AllMapData[2][0]->Star, 2);
    EXPECT_EQ(manager->AllMapData[2][0]->Score, 7500);
    EXPECT_FALSE(manager->AllMapData[2][1]->IsLock);
    EXPECT_EQ(manager->CurrentLevel, 21);
    EXPECT_EQ(manager->AllMapData[1][19]->Score, before.Score);
    EXPECT_EQ(Prefs::GetInt("LevelMax"), 21);
    // A slow win still counts as played; the last level of the last map stays the level.
    winLevel(99, 1200);
    // The formula gives 0 at 1200 seconds, but the record holds 1 because a score of 0 marks a
    // level as not won.
    EXPECT_EQ(manager->AllMapData[5][19]->Score, 1);
    EXPECT_EQ(manager->AllMapData[5][19]->Star, 1);
    EXPECT_EQ(manager->CurrentLevel, 99);
    // The leading 0 is there because level 99 was played directly and never opened.
    EXPECT_NE(Prefs::GetString("USER_DATAKLONDIKE").find("+0-1-1"), std::string::npos);
    // Stored and read back after a restart.
    Load();
    EXPECT_EQ(manager->AllMapData[2][0]->Score, 7500);
    EXPECT_EQ(manager->AllMapData[5][19]->Score, 1);
}

TEST_F(SceneTest, ARestoredArcadeGameAtIndex45IsArcadeOnMap3)
{
    SavedGame game = PositionBuilder().Tableau(0, {C(KING, 1)}).Build();
    // Index 45 lies on map 45 / 20 + 1 = 3 and is shown as level 46. The index alone restores the
    // mode: -1 means classic.
    game.Level = 45;
    game.MoveCount = 7;
    Prefs::SetString("DATA_GAME_KLONDIKE", game.ToText());
    Load();
    EXPECT_EQ(manager->m_GameMode, SoluteSceneManager::GameMode::Arcade);
    EXPECT_EQ(manager->CurrentLevel, 45);
    EXPECT_EQ(manager->CurrentMap, 3);
    EXPECT_EQ(TextOf("MoveText"), "Move : 7");
    EXPECT_EQ(TextOf("LevelText"), "Level: 46");
    // A classic game restores as classic.
    game.Level = -1;
    Prefs::SetString("DATA_GAME_KLONDIKE", game.ToText());
    Load();
    EXPECT_EQ(manager->m_GameMode, SoluteSceneManager::GameMode::Classis);
    EXPECT_EQ(manager->CurrentLevel, -1);
}

TEST_F(SceneTest, TheMapOpensOnTheFirstUnwonLevelsPage)
{
    struct Case
    {
        int wonMaps;
        int page;
    };
    // With two maps won, the first unwon level is on page 3. With all five won there is none, and
    // the map opens on page 4.
    for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{4, 5}, Case{5, 4}})
    {
        for (int m = 1; m <= 5; ++m)
        {
            for (const auto& record : manager->AllMapData[m])
            {
                record->Score = m <= c.wonMaps ? 500 : 0;
                // The map after the last won one is open as well, as it would be in real play.
                record->IsLock = m > c.wonMaps + 1;
            }
        }
        map->ShowMap();
        EXPECT_EQ(map->CurrentPage(), c.page) << c.wonMaps;
        EXPECT_EQ(map->PageInView()->ShownMap(), c.page) << c.wonMaps;
        EXPECT_EQ(manager->CurrentMap, c.page);
        map->HideMap();
    }
    // Paging waits for the map's half second, then slides in 0.2 s.
    map->ShowMap();
    EXPECT_FALSE(map->IsTouchOn());
    Testing::StepSeconds(0.55f);
    EXPECT_TRUE(map->IsTouchOn());
    map->OnChangeMapClick(false);
    map->OnChangeMapClick(false);
    // The last case left all maps won, so the map opened on page 4 and a single step back gives 3.
    EXPECT_EQ(map->CurrentPage(), 3) << "a second request during the slide is dropped";
    Testing::StepSeconds(0.25f);
    EXPECT_FALSE(map->IsSliding());
}

TEST_F(SceneTest, OpeningALevelMakesTheGameArcade)
{
    Press(SolitaireScene::ARCADE_BUTTON);
    EXPECT_NE(manager->m_GameMode, SoluteSceneManager::GameMode::Arcade) << "not before a level is opened";
    // Waits out the half second during which the map takes no touch.
    Testing::StepSeconds(0.6f);
    LevelController* first = map->PageInView()->CurrentLevelList[0].Get();
    LevelController* second = map->PageInView()->CurrentLevelList[1].Get();
    // The locked level has to be tried first, since opening the other one hides the map.
    second->OnThisLevelClick();
    EXPECT_TRUE(map->IsShown()) << "a locked level only plays the button sound";
    first->OnThisLevelClick();
    EXPECT_FALSE(map->IsShown());
    EXPECT_EQ(manager->m_GameMode, SoluteSceneManager::GameMode::Arcade);
    EXPECT_EQ(manager->CurrentLevel, 0);
    Testing::StepSeconds(3.0f);
    EXPECT_EQ(TextOf("LevelText"), "Level: 1");
    table->SaveGame();
    // The saved text begins with the level index, here 0 for the first level.
    EXPECT_EQ(Prefs::GetString("DATA_GAME_KLONDIKE").substr(0, 2), "0*");
}
