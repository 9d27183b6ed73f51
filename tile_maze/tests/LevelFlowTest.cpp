/*
 * Plays the game flow from scene load to win or loss: the build of the start scene, the tutorial,
 * the step to the next level, player set-up and the launch scene that leads into the game. Tests
 * load a scene or create single components, step frames so that deferred work can run, then
 * compare the field picture, the stored level index, the end events and the log. The index in the
 * prefs carries progress from one level to the next, so it is checked after wins and losses alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/testing/TestScene.h"
#include "shell/AdsAll.h"
#include "shell/MainAll.h"
#include "tile_maze/StartSceneManager.h"
#include "tile_maze/data/DataManager.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/tests/TileMazeTesting.h"

using namespace Platform;
using namespace TileMazeTesting;

namespace
{
// What a started level looks like, to compare builds.
struct Start
{
    // The picture draws the top row first, with '#' for walls and 'o' for the ball.
    std::string picture;
    int totalFree;
    int painted;
    bool launched;
    std::string builderName;

    friend bool operator==(const Start&, const Start&) = default;
};

// A missing manager gives -1 and a missing builder an empty name, so a broken start turns up as a
// difference between builds instead of a null access.
Start Observe()
{
    GridManager* manager = SceneObject::FindObjectOfType<GridManager>();
    return {Picture(Grid()), manager ? manager->TotalFreeTiles() : -1, PaintedCount(Grid()),
            World().IsGameLaunched(),
            manager && manager->gridBuilder ? manager->gridBuilder->GetSceneObject().GetName() : ""};
}

// Covers the 7 floor cells of the first level: from (0, 0) right to (2, 0), up the one open cell
// at the right edge to (2, 2), then left to (0, 2).
void PlayTutorial()
{
    Slide(EDirection::Right);
    Slide(EDirection::Up);
    Slide(EDirection::Left);
}
} // namespace

TEST(LevelFlow, TheSceneStartsTheSameInAnyCreationOrder)
{
    // Each hand-written order must name every part from 0 to 9 once. If PART_COUNT grows, the
    // language fills the missing places with 0, which would repeat part 0 instead of adding the
    // new one.
    const std::array<std::array<int, TileMazeScenes::PART_COUNT>, 4> orders{{
        TileMazeScenes::USUAL_ORDER,
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        {5, 2, 7, 9, 0, 3, 6, 8, 1, 4},
        {3, 4, 5, 8, 2, 0, 1, 9, 7, 6},
    }};
    std::vector<Start> starts;
    for (const auto& order : orders)
    {
        Testing::ResetAll();
        LetStartUpTimePass();
        Testing::LoadScene(WorldManager::GAME_SCENE, [&order] { TileMazeScenes::BuildGameScene(order); });
        Runner::Step(1);
        ASSERT_TRUE(SceneSingleton<Player>::HasInstance());
        starts.push_back(Observe());
    }
    // The first build is checked against fixed values and the others against the first, so a fault
    // common to all orders is caught too.
    EXPECT_EQ(starts[0].picture, "...\n##.\no..\n");
    EXPECT_EQ(starts[0].totalFree, 7);
    EXPECT_EQ(starts[0].painted, 1);
    EXPECT_TRUE(starts[0].launched);
    EXPECT_EQ(starts[0].builderName, "Grid first_01_tutorial");
    for (std::size_t i = 1; i < starts.size(); ++i)
    {
        EXPECT_EQ(starts[i], starts[0]) << "order " << i;
    }
}

TEST(LevelFlow, TheTutorialIsWonOnceAndTheNextLevelStartsWithTheKeptObjects)
{
    EnterGame();
    int ends = 0;
    // A win adds 1 and a loss 100, so a total of 1 proves exactly one win and no loss.
    World().OnLevelEndEvent.Add([&ends](bool won) { ends += won ? 1 : 100; });
    LogCapture log;
    PlayTutorial();
    EXPECT_EQ(Picture(Grid()), "o**\n##*\n***\n");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(World().IsGameWin());
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 1);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "WTF!!!"));

    // These pointers are taken before the load. Equal pointers and a count of one afterwards show
    // that the kept objects survive and that the new scene adds no second copy.
    DataManager* data = SceneSingleton<DataManager>::GetInstance();
    GameConfig* config = SceneSingleton<GameConfig>::GetInstance();
    World().LoadNextScene();
    Runner::Step(2);
    EXPECT_EQ(SceneSingleton<DataManager>::GetInstance(), data);
    EXPECT_EQ(SceneSingleton<GameConfig>::GetInstance(), config);
    EXPECT_EQ(CountNamed(DataManager::OBJECT_NAME), 1);
    EXPECT_EQ(CountNamed(GameConfig::OBJECT_NAME), 1);
    EXPECT_EQ(World().CurrentLevel(), 1);
    EXPECT_FALSE(World().IsGameEnded());
    EXPECT_EQ(Grid().fieldSizeX, 5);
    EXPECT_EQ(Grid().fieldSizeY, 5);
    // The ball's start cell is the one painted cell of the new level.
    EXPECT_EQ(PaintedCount(Grid()), 1);
}

TEST(LevelFlow, TheWinFiresOnceWhenPaintingReentersFromItsListeners)
{
    EnterGame();
    int ends = 0;
    // A listener that covers the start cell again and every other floor cell while the win is told.
    World().OnLevelEndEvent.Add(
        [&ends](bool)
        {
            // Each forced cover raises the cover event again while the win is still being
            // reported. The count must not reach the win a second time.
            ++ends;
            for (const auto& tile : Grid().AllTiles())
            {
                if (tile->IsFree())
                {
                    tile->CoverByPlayer(true);
                }
            }
        });
    LogCapture log;
    PlayTutorial();
    // Extra frames give a delayed second win the chance to show itself.
    Runner::Step(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.Count("WTF!!!"), 0);
    GridManager* manager = SceneObject::FindObjectOfType<GridManager>();
    EXPECT_EQ(manager->PaintedFreeTiles(), manager->TotalFreeTiles());
}

TEST(LevelFlow, ARewardedWinFromTheShellCoversTheFieldAndASecondOneOnlyLogs)
{
    EnterGame();
    SceneObject::Create("Ads")->AddComponent<AdsAll>();
    // The facade switches the log off when it starts.
    Log::SetEnabled(true);
    // Selects the game that receives the reward, so it has to be set before the video is
    // requested.
    MainAll::_indexGame = MainAll::_PlayOrvanaBall;
    AdsAll::Instance->ReWardVideo();
    Runner::Step(2);
    EXPECT_TRUE(World().IsGameWin());
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 1);
    EXPECT_EQ(PaintedCount(Grid()), 7) << "the rest of the floor is covered";
    LogCapture log;
    // The second win must be refused before it stores anything: the index stays at 1 and does not
    // go on to 2.
    World().WinGame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "WTF!!!"));
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 1);
}

// The world is tested without a field. A win moves the stored index from 4 to 5 and tells its
// listeners once; a second win adds one log line and leaves 5 in place. A loss tells false and
// keeps 4, so the same level is played again.
TEST(LevelFlow, AWinStoresTheNextIndexAndALossKeepsIt)
{
    Prefs::SetInt("CurrentLevel", 4);
    SceneObject::Create("World")->AddComponent<WorldManager>();
    std::vector<bool> ends;
    World().OnLevelEndEvent.Add([&ends](bool won) { ends.push_back(won); });
    World().WinGame();
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 5);
    LogCapture log;
    World().WinGame();
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(log.Count("WTF!!!"), 1);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 5);

    Testing::ResetAll();
    Prefs::SetInt("CurrentLevel", 4);
    SceneObject::Create("World")->AddComponent<WorldManager>();
    std::vector<bool> lost;
    World().OnLevelEndEvent.Add([&lost](bool won) { lost.push_back(won); });
    World().FailGame();
    EXPECT_TRUE(World().IsGameFailure());
    EXPECT_FALSE(World().IsGameWin());
    EXPECT_EQ(lost, std::vector<bool>{false});
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 4);
}

TEST(LevelFlow, ANegativeStoredLevelPlaysTheFirstLevel)
{
    // A stored index below zero is treated as 0 when the level is chosen, which gives the tutorial
    // and its field of width 3.
    Prefs::SetInt("CurrentLevel", -3);
    EnterGame();
    EXPECT_EQ(World().CurrentLevel(), 0);
    EXPECT_TRUE(World().IsTutorialLevel());
    EXPECT_EQ(Grid().fieldSizeX, 3);
}

TEST(LevelFlow, ActionsOnTheWorldLatchRunOnceTheWorldExists)
{
    EnterGame();
    bool ran = false;
    // Nothing is stepped between the registration and the check, so the action has to run inside
    // this call.
    World().FireOnGameLaunch([&ran] { ran = true; });
    EXPECT_TRUE(ran) << "registered after the world exists: at once";
}

TEST(LevelFlow, AnOldPlayerIsDestroyedWhenTheWorldIsBuiltAgain)
{
    // The scenes are registered by hand because this test enters the game from a scene of its own,
    // with a player already alive.
    TileMazeScenes::Register();
    Testing::LoadScene("Leftover",
                       []
                       {
                           SceneObject* old = SceneObject::Create("Old player");
                           old->AddComponent<Player>();
                           // Makes the player outlive the load below, so that the new world meets
                           // it while creating its own.
                           SceneObject::DontDestroyOnLoad(old);
                       });
    LogCapture log;
    SceneManager::LoadScene(WorldManager::GAME_SCENE);
    Runner::Step(2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Destroying old player"));
    EXPECT_EQ(SceneObject::FindObjectsOfType<Player>(true).size(), 1u);
    EXPECT_TRUE(ThePlayer().IsReady());
}

TEST(LevelFlow, APlayerTheWorldDidNotCreateHidesItself)
{
    Testing::LoadScene("Stray", [] { SceneObject::Create("Stray")->AddComponent<Player>(); });
    // The argument true also finds players on inactive objects, which is needed as this one has
    // switched its object off.
    const std::vector<Player*> players = SceneObject::FindObjectsOfType<Player>(true);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_FALSE(players.front()->GetSceneObject().IsActiveSelf());
}

// The one cell set to floor holds a gem and so does not qualify as a start, and the second cell
// keeps its default. The player must log the error on its first frame and never fire its init
// event.
TEST(LevelFlow, AFieldWithoutAStartCellEndsTheStartUpWithAnError)
{
    SceneObject* grid = SceneObject::Create("Grid");
    OrvnGrid* field = grid->AddComponent<OrvnGrid>();
    grid->AddComponent<GridHelper>()->grid = field;
    field->root = &SceneObject::Create("Tiles", &grid->GetTransform())->GetTransform();
    TileDataArray cells(2, 1);
    cells.At(0, 0).IsFree = true;
    cells.At(0, 0).SpawnWithGem = true;
    field->Create(cells, EFieldRotation::_360);
    Player* player = SceneObject::Create("Ball")->AddComponent<Player>();
    player->SetReady();
    bool latched = false;
    player->initEvent.AddListener([&latched] { latched = true; });
    LogCapture log;
    Runner::Step(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The level has no floor cell to start on"));
    EXPECT_FALSE(latched);
}

// On the first launch the game scene is still not active after 0.9 s but is after 1.2 s. The
// stored flag then records that the wait has been done, and with the flag set the next launch
// needs just a few frames.
TEST(StartScene, TheFirstLaunchWaitsForAttributionAndLaterOnesDoNot)
{
    SceneManager::Register(WorldManager::GAME_SCENE, 5, [] { SceneObject::Create("Game"); });
    Testing::LoadScene("Start", [] { SceneObject::Create("Starter")->AddComponent<StartSceneManager>(); });
    Runner::RunFor(0.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Start");
    Runner::RunFor(0.3f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, WorldManager::GAME_SCENE);
    EXPECT_EQ(Prefs::GetInt("AttributionWaitLaunchPerformed"), 1);
    StartSceneManager* starter = SceneObject::FindObjectOfType<StartSceneManager>();
    ASSERT_NE(starter, nullptr) << "kept across the load";
    EXPECT_TRUE(starter->SceneLoadOrdered());

    Testing::ResetAll();
    Prefs::SetInt("AttributionWaitLaunchPerformed", 1);
    SceneManager::Register(WorldManager::GAME_SCENE, 5, [] { SceneObject::Create("Game"); });
    Testing::LoadScene("Start", [] { SceneObject::Create("Starter")->AddComponent<StartSceneManager>(); });
    Runner::Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, WorldManager::GAME_SCENE);
}

TEST(StartScene, AttributionDataStartsTheGameUnlessTheStartWasOrdered)
{
    SceneManager::Register(WorldManager::GAME_SCENE, 5, [] { SceneObject::Create("Game"); });
    Testing::LoadScene("Start", [] { SceneObject::Create("Starter")->AddComponent<StartSceneManager>(); });
    StartSceneManager* starter = SceneObject::FindObjectOfType<StartSceneManager>();
    // Incoming data orders the load at once, without waiting for the time limit.
    starter->OnAttributionReceivedData({{"ATTRIBUTION_THEME_ID_PLACEHOLDER", "x"}});
    EXPECT_TRUE(starter->SceneLoadOrdered());
    Runner::Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, WorldManager::GAME_SCENE);
    // The starter outlives the scene change, so late data can still reach it and must leave the
    // order as it is.
    starter->OnAttributionReceivedData({});
    EXPECT_TRUE(starter->SceneLoadOrdered());

    starter->themeIdValues = {"Disco", "Worm"};
    // The id holds both names, and Worm is returned although Disco comes first in the list, so
    // being listed first does not decide.
    EXPECT_EQ(starter->GetGameThemeFromId("ad_Worm_Disco"), "Worm");
    // With no match the two lookups differ: the game theme falls back to a fixed name, the ad
    // theme to the id itself.
    EXPECT_EQ(starter->GetGameThemeFromId("ad_plain"), "Drevola_");
    EXPECT_EQ(starter->GetAdThemeFromId("ad_Disco"), "Disco");
    EXPECT_EQ(starter->GetAdThemeFromId("ad_plain"), "ad_plain");
}
