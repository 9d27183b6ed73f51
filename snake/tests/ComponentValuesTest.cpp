#include <gtest/gtest.h>

#include "platform/testing/ValuesCopyCheck.h"
#include "snake/field/Spawner.h"
#include "snake/tests/SnakeScene.h"

using namespace Quillet;
using Platform::SceneObject;
using Platform::Testing::ExpectCopyKeepsValues;

// Every snake component with designer values carries them whole into a copy of its template.
TEST(SnakeComponentValues, CopiesKeepEveryDesignerValue)
{
    ExpectCopyKeepsValues<GameFramework::Game, GameFramework::GameValues>(
        "Game", [](GameFramework::Game& g, SceneObject&)
        { g.restartMode = GameFramework::EGameRestartMode::ManagedRestart; });
    ExpectCopyKeepsValues<GameFramework::ContinueManager, GameFramework::ContinueManagerValues>(
        "ContinueManager",
        [](GameFramework::ContinueManager& c, SceneObject&) { c.continueCountdownDuration = 3.0f; });
    ExpectCopyKeepsValues<BallSnake, BallSnakeValues>("BallSnake",
                                                      [](BallSnake& s, SceneObject&) { s.spacing = 0.5f; });
    ExpectCopyKeepsValues<BallMovementManager, BallMovementManagerValues>(
        "BallMovementManager",
        [](BallMovementManager& m, SceneObject&) {
            m.delayBetweenHitByHitCountCurve.keys = {{1.0f, 0.2f}};
        });
    ExpectCopyKeepsValues<SpawnManager, SpawnManagerValues>("SpawnManager", [](SpawnManager& m, SceneObject&)
                                                            { m.startingPhase.ballCount = 4; });
    ExpectCopyKeepsValues<Spawner, SpawnerValues>("Spawner",
                                                  [](Spawner& s, SceneObject&) {
                                                      s.cellSize = {3.0f, 3.0f};
                                                  });
    ExpectCopyKeepsValues<BlockColorManager, BlockColorManagerValues>(
        "BlockColorManager", [](BlockColorManager& c, SceneObject&) { c.hBegin = 40.0f; });
}
