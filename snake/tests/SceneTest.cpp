/*
 * Checks what surrounds the snake's movement: camera sizing and following, the reading of tuning
 * files, and the complete game scene from first tap to the return to the shell. The camera tests
 * build small scenes of their own, while the last test loads the registered scene and plays it.
 * Tuning reaches that scene through a setting that names the asset, so the setting has to be made
 * before the scene loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Settings.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "shell/LoadingBackMM.h"
#include "snake/scene/Cameras.h"
#include "snake/scenes/SnakeScene.h"
#include "snake/scenes/SnakeTuning.h"
#include "snake/tests/SnakeScene.h"

using namespace Quillet;
using namespace SnakeTesting;
using GameFramework::EGameState;
using GameFramework::Game;
using Platform::SceneManager;
using Platform::SceneObject;
using Platform::Screen;
using Platform::Testing::StepFrames;

namespace
{
constexpr float STEP = 0.02f;

TEST(CameraSize, KeepsTheSameWidthOnEveryScreenShape)
{
    struct Row
    {
        int width;
        int height;
        float size;
    };
    // An orthographic size is half the visible height, so the width is 2 * size * width / height.
    // Every row comes to 10.8: for 1080x1440 that is 2 * 7.2 * 0.75. The third row halves the
    // first one's resolution and must give the same size, because only the shape counts.
    const Row rows[] = {{1080, 1920, 9.6f}, {1080, 1440, 7.2f}, {540, 960, 9.6f}, {1000, 1000, 5.4f}};
    Platform::Camera* camera = nullptr;
    CameraAdaptSizeToKeepSameWidth* adapt = nullptr;
    Platform::Testing::LoadScene("Cameras",
                                 [&]
                                 {
                                     SceneObject* object = SceneObject::Create("Camera");
                                     camera = object->AddComponent<Platform::Camera>();
                                     adapt = object->AddComponentWith<CameraAdaptSizeToKeepSameWidth>(
                                         [&](CameraAdaptSizeToKeepSameWidth& a)
                                         { a.cameraComponent = camera; });
                                 });
    for (const Row& row : rows)
    {
        Screen::SetResolution(row.width, row.height);
        // The size is adapted during a frame, so one has to run after each change of resolution.
        StepFrames(1);
        EXPECT_NEAR(camera->OrthographicSize(), row.size, 1e-4f) << row.width << "x" << row.height;
    }
}

struct FollowFixture : ::testing::Test
{
    SnakeRig rig;
    CameraFollowController* follow{nullptr};
    void SetUp() override
    {
        Platform::Testing::LoadScene("Follow",
                                     [&]
                                     {
                                         // Calls BuildSnakeParts directly, not LoadSnakeScene, so
                                         // that the snake and the camera are created in the same
                                         // scene load.
                                         rig = BuildSnakeParts({});
                                         SceneObject* camera = SceneObject::Create("Camera");
                                         camera->GetTransform().SetPosition({1.0f, 5.0f, -10.0f});
                                         follow = camera->AddComponent<CameraFollowController>();
                                     });
    }
    Platform::Vector3 CameraAt() const { return follow->GetTransform().Position(); }
};

TEST_F(FollowFixture, CameraKeepsItsOffsetAboveTheHeadWithALag)
{
    // The offset comes from the starting heights: the camera at 5 less the head at 0. With the
    // head moved to 10 the camera must therefore settle at 15, while x and z keep their own
    // values.
    EXPECT_FLOAT_EQ(follow->offset, 5.0f);
    rig.snake->MainBall()->movementController->SetPosition_Physical({0.0f, 10.0f, 0.0f});
    StepFrames(1);
    EXPECT_LT(CameraAt().y, 14.0f) << "it lags behind";
    StepFrames(300);
    EXPECT_NEAR(CameraAt().y, 15.0f, 0.01f);
    EXPECT_FLOAT_EQ(CameraAt().x, 1.0f);
    EXPECT_FLOAT_EQ(CameraAt().z, -10.0f);
}

// The rig uses a managed restart, which keeps the scene, so the follow pointer can still be used
// afterwards. Position and velocity are checked before any frame runs: the reset is a jump, and
// speed left over from the chase would push the camera off its starting place.
TEST_F(FollowFixture, ManagedRestartPutsTheCameraBackAndItFollowsTheNewHead)
{
    rig.snake->MainBall()->movementController->SetPosition_Physical({0.0f, 30.0f, 0.0f});
    StepFrames(300);
    Game::Instance()->GameOver();
    Game::Instance()->Restart();
    EXPECT_EQ(CameraAt(), (Platform::Vector3{1.0f, 5.0f, -10.0f}));
    EXPECT_FLOAT_EQ(follow->currentVelocity, 0.0f);
    StepFrames(30);
    EXPECT_NEAR(CameraAt().y, 5.0f, 0.01f) << "the new head stands at the launch point";
}

TEST(Tuning, ShippedFilesReadAndFaultsAreNamed)
{
    for (const char* asset : {"snake/tuning.json", "snake/tuning_short_play.json"})
    {
        const auto text = Platform::Resources::ReadText(asset);
        ASSERT_TRUE(text.has_value()) << asset;
        const auto tuning = ReadSnakeTuning(*text);
        EXPECT_TRUE(tuning.Ok()) << asset << ": " << tuning.Error();
    }
    struct Row
    {
        const char* text;
        const char* named;
    };
    // Each row pairs a bad text with the word its error has to contain. Besides values out of
    // range or of the wrong type, the reader refuses unknown names, such as the misspelt
    // probability, and curve keys whose first numbers do not rise, here 2 before 1.
    const Row faults[] = {
        {R"({"spawner": {"column": 33}})", "spawner.column"},
        {R"({"snake": {"spacing": 0}})", "snake.spacing"},
        {R"({"snake": {"startBallCount": 2.5}})", "snake.startBallCount"},
        {R"({"spawn": {"startingPhase": {"ballCount": "three"}}})", "spawn.startingPhase.ballCount"},
        {R"({"spawn": {"barProbabilty": 0.2}})", "spawn.barProbabilty"},
        {R"({"movement": {"delayBetweenHitByHitCountCurve": [[2, 0.1], [1, 0.2]]}})",
         "delayBetweenHitByHitCountCurve"},
        {R"({"spawner": {"cellSize": [2, 0]}})", "spawner.cellSize"},
        {R"({"sky": {}})", "sky"},
        {R"([1, 2])", "object"},
        {R"({"game": )", ""},
    };
    for (const Row& row : faults)
    {
        const auto tuning = ReadSnakeTuning(row.text);
        EXPECT_FALSE(tuning.Ok()) << row.text;
        EXPECT_NE(tuning.Error().find(row.named), std::string::npos) << row.text << " -> " << tuning.Error();
    }
    // Only two members are given. The second phase takes its interval of 4 while the starting
    // phase stays at 5, so a value set in one phase does not leak into the other.
    const auto partial = ReadSnakeTuning(
        R"({"snake": {"startBallCount": 3}, "spawn": {"secondPhase": {"intervalHeight": 4}}})");
    ASSERT_TRUE(partial.Ok());
    EXPECT_EQ(partial.Get().snake.startBallCount, 3);
    EXPECT_FLOAT_EQ(partial.Get().snake.spacing, 0.75f) << "a missing member keeps its default";
    EXPECT_EQ(partial.Get().spawn.secondPhase.intervalHeight, 4);
    EXPECT_EQ(partial.Get().spawn.startingPhase.intervalHeight, 5);
}

TEST(Tuning, UnreadableAssetKeepsTheDefaultsAndSaysSo)
{
    Platform::Settings::Set(TUNING_ASSET.key, "snake/missing.json");
    // The capture has to exist before the load, or the error would be logged with nobody
    // listening.
    Platform::LogCapture log;
    const SnakeTuning tuning = LoadSnakeTuning();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, TUNING_ERROR));
    EXPECT_EQ(tuning.spawn, SpawnManagerValues{});
    EXPECT_EQ(tuning.snake, BallSnakeValues{});
}

// The whole scene headless: a tap starts, the short play's wall of one-ball blocks ends it, and
// home goes through the shell's return path.
TEST(SnakeSceneBuild, TapStartsAndTheShortPlayEndsAtTheFirstWall)
{
    // Chosen before LoadScene because the scene takes its tuning while it is built.
    Platform::Settings::Set(TUNING_ASSET.key, "snake/tuning_short_play.json");
    // An empty scene stands in for the shell's return screen, giving the home button a registered
    // destination without loading the shell.
    SceneManager::Register(LoadingBackMM::SCENE_NAME, -1, [] {});
    SnakeScene::Register();
    SceneManager::LoadScene(SnakeScene::SCENE_NAME);
    StepFrames(2);
    ASSERT_NE(Game::Instance(), nullptr);
    EXPECT_EQ(Game::Instance()->State(), EGameState::Cover);
    ASSERT_NE(BallSnake::Instance(), nullptr);
    EXPECT_EQ(BallSnake::Instance()->BallCount(), 1);
    GameFramework::GameScreenButton::Instance()->TriggerDown();
    EXPECT_EQ(Game::Instance()->State(), EGameState::Play);
    // The limit makes a play that never ends fail here and not hang. A snake of one ball meets
    // blocks worth one, so the play ends with a score of 1.
    ASSERT_TRUE(Platform::Runner::RunUntil([] { return Game::Instance()->IsGameOver(); }, 1500, STEP));
    EXPECT_EQ(GameFramework::ScoreManager::Instance()->Score(), 1);
    SceneObject* home = SceneObject::Find(SnakeScene::HOME_BUTTON);
    ASSERT_NE(home, nullptr);
    home->GetComponent<Platform::UI::Button>()->Press();
    // Pressing home does not switch scenes on the spot; the frames let the change finish before
    // the active scene is read.
    StepFrames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, LoadingBackMM::SCENE_NAME);
}

} // namespace
