/*
 * Drives the full-screen tap button and the game's state together, from cover to play to game over
 * and back. The fixture builds a scene with one game and one button, then counts button downs and
 * game loads through their static events. Taps come either as simulated pointer input followed by
 * frames, or straight through TriggerDown when timing must stay exact. Build has to run first,
 * since the other helpers rely on the instances it creates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"
#include "platform/testing/TestScene.h"
#include "snake/template/Game.h"
#include "snake/template/GameScreenButton.h"
#include "snake/template/tests/TemplateScene.h"

using namespace GameFramework;
using namespace SnakeTesting;
using Platform::InputFeeder;
using Platform::SceneManager;
using Platform::Screen;
using Platform::Vector2;
using Platform::Testing::LoadScene;
using Platform::Testing::StepFrames;

namespace
{
constexpr const char* SCENE = "Tap";
const Vector2 MIDDLE{540.0f, 960.0f};

struct TapFixture : ::testing::Test
{
    int downs{0};
    int loads{0};

    // Subscribes after the scene has loaded, so the counters start with what happens once Build is
    // done.
    void Build(EGameRestartMode mode, bool handleRestart)
    {
        LoadScene(SCENE,
                  [=]
                  {
                      MakeGame(mode);
                      MakeScreenButton(handleRestart);
                  });
        GameScreenButton::onDown.Add([this] { ++downs; });
        Game::onLoadGame.Add([this] { ++loads; });
    }
    // Asks for the instance on each call, because a hard restart replaces the Game object and a
    // kept pointer would dangle.
    Game& TheGame() { return *Game::Instance(); }
    void Tap()
    {
        InputFeeder::Tap(0, MIDDLE);
        StepFrames(2);
    }
};

TEST_F(TapFixture, FirstTapStartsTheGame)
{
    Build(EGameRestartMode::ManagedRestart, true);
    ASSERT_EQ(TheGame().State(), EGameState::Cover);
    Tap();
    EXPECT_EQ(TheGame().State(), EGameState::Play);
    EXPECT_EQ(downs, 1);
    Tap();
    EXPECT_EQ(TheGame().State(), EGameState::Play);
    EXPECT_EQ(downs, 2);
}

// One row of the delay table: 0.4 s is too early, 0.5 s is just enough, and without handleRestart
// even 2 s does not restart.
struct RestartCase
{
    float secondsAfterGameOver;
    bool handleRestart;
    bool restarts;
};

class RestartDelay : public TapFixture, public ::testing::WithParamInterface<RestartCase>
{
};

TEST_P(RestartDelay, ATapAfterGameOverRestartsOnlyFromTheDelay)
{
    const RestartCase c = GetParam();
    Build(EGameRestartMode::ManagedRestart, c.handleRestart);
    TheGame().GameStart();
    TheGame().GameOver();
    // Turns seconds into whole frames of 0.1 s; adding 0.5 rounds to nearest, so 0.4 gives 4
    // frames and 0.5 gives 5.
    StepFrames(static_cast<int>(c.secondsAfterGameOver * 10.0f + 0.5f), 0.1f);
    const int loadsBefore = loads;
    // Calls the button directly, so no input frames add to the time waited.
    GameScreenButton::Instance()->TriggerDown();
    EXPECT_EQ(loads - loadsBefore, c.restarts ? 1 : 0);
    EXPECT_EQ(TheGame().State(), c.restarts ? EGameState::Cover : EGameState::GameOver);
    EXPECT_EQ(downs, 1) << "onDown follows every accepted tap";
}

INSTANTIATE_TEST_SUITE_P(Cases, RestartDelay,
                         ::testing::Values(RestartCase{0.0f, true, false}, RestartCase{0.4f, true, false},
                                           RestartCase{0.5f, true, true}, RestartCase{2.0f, true, true},
                                           RestartCase{2.0f, false, false}));

TEST_F(TapFixture, HardRestartTapReloadsTheScene)
{
    Build(EGameRestartMode::HardSceneReload, true);
    // The handle is taken before the reload; its expiry proves that the old game was destroyed,
    // not merely reset to Cover.
    Platform::Handle<Game> before(Game::Instance());
    TheGame().GameStart();
    TheGame().GameOver();
    StepFrames(60);
    Tap();
    EXPECT_FALSE(before.IsAlive());
    ASSERT_NE(Game::Instance(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, SCENE);
    EXPECT_EQ(TheGame().State(), EGameState::Cover);
}

// The press that restarted the scene is still held when the new button is created.
struct HeldPress : TapFixture
{
    void BuildWhileHeld()
    {
        // The press must come before Build, because the button looks for a held press when it is
        // created.
        InputFeeder::MouseButtonDown(0, MIDDLE);
        StepFrames(1);
        Build(EGameRestartMode::HardSceneReload, true);
        ASSERT_TRUE(GameScreenButton::Instance()->ignoreNextDown);
    }
};

TEST_F(HeldPress, ADownWhileItIsStillHeldIsSwallowedOnce)
{
    BuildWhileHeld();
    GameScreenButton::Instance()->TriggerDown();
    EXPECT_EQ(TheGame().State(), EGameState::Cover);
    EXPECT_EQ(downs, 0);
    GameScreenButton::Instance()->TriggerDown();
    EXPECT_EQ(TheGame().State(), EGameState::Play);
    EXPECT_EQ(downs, 1);
}

TEST_F(HeldPress, ReleasingItClearsTheSwallowSoTheNextTapStarts)
{
    BuildWhileHeld();
    StepFrames(5);
    InputFeeder::MouseButtonUp(0, MIDDLE);
    StepFrames(2);
    EXPECT_FALSE(GameScreenButton::Instance()->ignoreNextDown);
    Tap();
    EXPECT_EQ(TheGame().State(), EGameState::Play);
    EXPECT_EQ(downs, 1);
}

TEST_F(TapFixture, NoPressHeldAtCreationSwallowsNothing)
{
    Build(EGameRestartMode::ManagedRestart, true);
    EXPECT_FALSE(GameScreenButton::Instance()->ignoreNextDown);
}

} // namespace
