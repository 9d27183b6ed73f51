/*
 * Checks the order in which game and component hooks arrive, and the states, timers and restart
 * modes of Game. HookOrder runs a table: each case builds extra objects next to a Game, drives the
 * game, and compares the whole shared HookLog() with the expected list. The remaining tests load
 * their own scene and look at Game directly, through its static events or through what is logged.
 * HookLog() outlives a scene, so a test that compares it clears it before loading.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/testing/TestScene.h"
#include "shell/LoadingBackMM.h"
#include "snake/template/Game.h"
#include "snake/template/tests/TemplateScene.h"

using namespace GameFramework;
using namespace SnakeTesting;
using Platform::Handle;
using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Object;
using Platform::SceneManager;
using Platform::SceneObject;
using Platform::Testing::LoadScene;
using Platform::Testing::StepFrames;
using Strings = std::vector<std::string>;

namespace
{
constexpr const char* SCENE = "Play";

struct HookCase
{
    const char* name;
    EGameRestartMode mode;
    // Builds the scene's extra objects (after the Game).
    std::function<void()> build;
    // Runs after the scene's first frame.
    std::function<void(Game&)> play;
    // The complete log from the scene's first Awake on, so an extra hook fails the case as surely
    // as a missing one.
    Strings expected;
};

void StartAndLose(Game& game)
{
    game.GameStart();
    game.GameOver();
}

const std::vector<HookCase>& HookCases()
{
    static const std::vector<HookCase> cases = {
        {"normal play then a managed restart",
         EGameRestartMode::ManagedRestart,
         [] { MakeLogger("A"); },
         [](Game& game)
         {
             // Restart() raises LoadGameEnd and LoadGame on the same component, with no second
             // Start. The two final hooks come from the destruction, which the following frame
             // carries out.
             StartAndLose(game);
             game.Restart();
             StepFrames(1);
             Object::Destroy(SceneObject::Find("A"));
             StepFrames(1);
         },
         {"A:Awake", "A:LoadGame", "A:Start", "A:GameStart", "A:GameOver", "A:LoadGameEnd", "A:LoadGame",
          "A:StartEnd", "A:AwakeEnd"}},
        {"first enabled after the game loaded and started",
         EGameRestartMode::ManagedRestart,
         [] { MakeLogger("A", false); },
         [](Game& game)
         {
             // A component disabled through the load and the start still ends up with both hooks,
             // here before its Start. In the next case, created enabled during play, GameStart
             // follows Start.
             game.GameStart();
             StepFrames(1);
             SceneObject::Find("A")->GetComponent<HookLogger>()->SetEnabled(true);
             StepFrames(1);
         },
         {"A:Awake", "A:LoadGame", "A:GameStart", "A:Start"}},
        {"created after the game started",
         EGameRestartMode::ManagedRestart,
         [] {},
         [](Game& game)
         {
             // The marker splits the hooks: Awake and LoadGame arrive inside MakeLogger(), Start
             // and the missed GameStart in the next frame.
             game.GameStart();
             MakeLogger("A");
             HookLog().push_back("-- frame --");
             StepFrames(1);
         },
         {"A:Awake", "A:LoadGame", "-- frame --", "A:Start", "A:GameStart"}},
        {"a hard restart builds the scene again",
         EGameRestartMode::HardSceneReload,
         [] { MakeLogger("A"); },
         [](Game& game)
         {
             StartAndLose(game);
             // Nothing is logged between GameOver and the marker, so the reload happens in the
             // next frame, not in this call. The old component gets no LoadGameEnd. The game
             // reference must not be used after that frame.
             game.Restart();
             HookLog().push_back("-- reload --");
             StepFrames(1);
         },
         {"A:Awake", "A:LoadGame", "A:Start", "A:GameStart", "A:GameOver", "-- reload --", "A:StartEnd",
          "A:AwakeEnd", "A:Awake", "A:LoadGame", "A:Start"}},
        {"a load hook that creates one component and destroys another",
         EGameRestartMode::ManagedRestart,
         []
         {
             // S is created before C, so its load hook removes C before C has had LoadGame or
             // Start; C therefore logs only Awake and AwakeEnd. B, created inside the hook, gets
             // Awake and the current LoadGame. On the restart C is gone and B exists, so both
             // conditions are false.
             HookLogger* spawner = MakeLogger("S");
             MakeLogger("C");
             spawner->onLoad = []
             {
                 if (SceneObject* doomed = SceneObject::Find("C"))
                 {
                     Object::DestroyImmediate(doomed);
                 }
                 if (!SceneObject::Find("B"))
                 {
                     MakeLogger("B");
                 }
             };
         },
         [](Game& game)
         {
             game.Restart();
             StepFrames(1);
         },
         {"S:Awake", "C:Awake", "S:LoadGame", "C:AwakeEnd", "B:Awake", "B:LoadGame", "S:Start", "B:Start",
          "S:LoadGameEnd", "B:LoadGameEnd", "S:LoadGame", "B:LoadGame"}},
    };
    return cases;
}

class HookOrder : public ::testing::TestWithParam<HookCase>
{
};

// The log is cleared before LoadScene() because loading already writes Awake entries. The Game is
// made before the case's objects, since a behaviour created without one logs a warning.
TEST_P(HookOrder, HooksArriveInThisOrder)
{
    const HookCase& c = GetParam();
    HookLog().clear();
    LoadScene(SCENE,
              [&c]
              {
                  MakeGame(c.mode);
                  c.build();
              });
    ASSERT_NE(Game::Instance(), nullptr);
    c.play(*Game::Instance());
    EXPECT_EQ(HookLog(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, HookOrder, ::testing::ValuesIn(HookCases()),
                         [](const ::testing::TestParamInfo<HookCase>& info)
                         { return TestName(info.param.name); });

TEST(GameLoop, BehaviourCreatedBeforeTheGameIsRegisteredOnceTheGameExists)
{
    HookLog().clear();
    LogCapture log;
    LoadScene(SCENE,
              []
              {
                  MakeLogger("Early");
                  MakeGame(EGameRestartMode::ManagedRestart);
              });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GameBehaviour::NO_GAME_WARNING));
    EXPECT_EQ(Game::Instance()->RegisteredCount(), 1);
    Game::Instance()->GameStart();
    // Created first, it starts before the first-load starter runs.
    EXPECT_EQ(HookLog(), (Strings{"Early:Awake", "Early:Start", "Early:LoadGame", "Early:GameStart"}));
}

// Without a Game the behaviour still gets its own lifecycle hooks, Awake to AwakeEnd, but no load
// or start of a game.
TEST(GameLoop, BehaviourWithoutAnyGameIsLoggedAndLeftAlone)
{
    HookLog().clear();
    LogCapture log;
    LoadScene(SCENE, [] { MakeLogger("Alone"); });
    StepFrames(2);
    Object::Destroy(SceneObject::Find("Alone"));
    StepFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GameBehaviour::NO_GAME_WARNING));
    EXPECT_EQ(HookLog(), (Strings{"Alone:Awake", "Alone:Start", "Alone:StartEnd", "Alone:AwakeEnd"}));
}

TEST(GameLoop, StateFollowsEveryTransitionAndEachRaisesOneStateChange)
{
    LoadScene(SCENE, [] { MakeGame(EGameRestartMode::ManagedRestart); });
    Game& game = *Game::Instance();
    int changes = 0;
    Game::onGameStateChange.Add([&changes] { ++changes; });
    struct Step
    {
        const char* what;
        std::function<void()> act;
        EGameState state;
        int changes;
    };
    // The steps build on each other, each starting in the state the previous one left. Ending the
    // load moves the game to Cover silently, and the LoadGame() after it raises the one event
    // although the state stays Cover.
    const std::vector<Step> steps = {
        {"start", [&] { game.GameStart(); }, EGameState::Play, 1},
        {"start again", [&] { game.GameStart(); }, EGameState::Play, 0},
        {"cancel while playing", [&] { game.CancelGameOver(); }, EGameState::Play, 0},
        {"game over", [&] { game.GameOver(); }, EGameState::GameOver, 1},
        {"game over again", [&] { game.GameOver(); }, EGameState::GameOver, 0},
        {"continue", [&] { game.CancelGameOver(); }, EGameState::Play, 1},
        {"load end", [&] { game.CallManualLoadGameEnd(); }, EGameState::Cover, 0},
        {"load", [&] { game.LoadGame(); }, EGameState::Cover, 1},
    };
    for (const Step& s : steps)
    {
        changes = 0;
        s.act();
        EXPECT_EQ(game.State(), s.state) << s.what;
        EXPECT_EQ(changes, s.changes) << s.what;
    }
}

TEST(GameLoop, FirstLoadFlagHoldsUntilTheSecondLoadBegins)
{
    LoadScene(SCENE, [] { MakeGame(EGameRestartMode::ManagedRestart); });
    Game& game = *Game::Instance();
    // Starts as true so that the final check also fails if the listener never runs.
    bool firstDuringSecondLoad = true;
    EXPECT_TRUE(game.IsFirstGameLoad());
    Game::onLoadGame.Add([&] { firstDuringSecondLoad = game.IsFirstGameLoad(); });
    game.GameStart();
    EXPECT_TRUE(game.IsFirstGameLoad());
    game.Restart();
    EXPECT_FALSE(firstDuringSecondLoad);
}

// Ten frames of 0.1 s in Cover add nothing, ten in Play give 1.0 s, and three at GameOver give the
// other timer 0.3 s while the play time stands still. The second game over sets that timer back to
// zero.
TEST(GameLoop, PlayTimeRunsInPlayAndTheGameOverTimeRestartsAtEachGameOver)
{
    LoadScene(SCENE, [] { MakeGame(EGameRestartMode::ManagedRestart); });
    Game& game = *Game::Instance();
    StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(game.PlayTime(), 0.0f);
    game.GameStart();
    StepFrames(10, 0.1f);
    EXPECT_NEAR(game.PlayTime(), 1.0f, 1e-4f);
    game.GameOver();
    StepFrames(3, 0.1f);
    EXPECT_NEAR(game.TimeSinceGameOver(), 0.3f, 1e-4f);
    EXPECT_NEAR(game.PlayTime(), 1.0f, 1e-4f);
    game.CancelGameOver();
    StepFrames(2, 0.1f);
    game.GameOver();
    EXPECT_FLOAT_EQ(game.TimeSinceGameOver(), 0.0f);
}

// Unlike the singletons that warn about a duplicate, Game removes the second object silently, by
// the next frame. The capture opens after the first scene is built, so loading cannot add lines to
// it.
TEST(GameLoop, DuplicateGameRemovesItsObjectWithoutAWord)
{
    LoadScene(SCENE, [] { MakeGame(EGameRestartMode::ManagedRestart); });
    Handle<Game> first(Game::Instance());
    LogCapture log;
    SceneObject::Create("Second")->AddComponent<Game>();
    StepFrames(1);
    EXPECT_EQ(Game::Instance(), first.Get());
    EXPECT_EQ(SceneObject::Find("Second"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(GameLoop, HomeGoesThroughTheShellsReturnPath)
{
    // Registers the destination with an empty builder so that the return path has a scene to load.
    SceneManager::Register(LoadingBackMM::SCENE_NAME, -1, [] {});
    LoadScene(SCENE, [] { MakeGame(EGameRestartMode::ManagedRestart); });
    Game::Instance()->BackMM();
    StepFrames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, LoadingBackMM::SCENE_NAME);
}

} // namespace
