/*
 * Runs one shared copy check over the snake game's components, grouped into managers, balls and
 * scene, field items with their factories, and menus with counters. Each call names the component
 * type, then the value structs it carries, and a label. The first group also passes a callback
 * that changes a value on the component. The tests share no state, so their order does not matter.
 * A component or value struct that is not named here is not covered.
 */
#include <gtest/gtest.h>

#include "platform/testing/ValuesCopyCheck.h"
#include "snake/balls/Ball.h"
#include "snake/field/BlockColorManager.h"
#include "snake/field/Factories.h"
#include "snake/field/Items.h"
#include "snake/field/Spawner.h"
#include "snake/movement/BallMovementManager.h"
#include "snake/movement/Ball_MovementController.h"
#include "snake/movement/GameStick.h"
#include "snake/scene/Cameras.h"
#include "snake/scene/SoundSnake.h"
#include "snake/template/ContinueManager.h"
#include "snake/template/ContinueUi.h"
#include "snake/template/Counters.h"
#include "snake/template/Game.h"
#include "snake/template/GameScreenButton.h"
#include "snake/template/simple/OptionsMenu.h"
#include "snake/template/simple/RatePopUp.h"
#include "snake/tests/SnakeScene.h"
#include "uni/activation/Activator.h"
#include "uni/touch/TouchButtonController.h"

using namespace Quillet;
using Platform::SceneObject;
using Platform::Testing::ExpectCopyKeepsValues;
using UniPool::PoolValues;

// Every snake component with designer values carries them whole into a copy of its template.
TEST(SnakeComponentValues, CopiesKeepEveryDesignerValue)
{
    // The callback gets the component and its object, and sets a designer value before the copy is
    // compared.
    ExpectCopyKeepsValues<GameFramework::Game, GameFramework::GameValues>(
        "Game", [](GameFramework::Game& g, SceneObject&)
        { g.restartMode = GameFramework::EGameRestartMode::ManagedRestart; });
    ExpectCopyKeepsValues<GameFramework::ContinueManager, GameFramework::ContinueManagerValues>(
        "ContinueManager",
        [](GameFramework::ContinueManager& c, SceneObject&) { c.continueCountdownDuration = 3.0f; });
    ExpectCopyKeepsValues<BallSnake, BallSnakeValues>("BallSnake",
                                                      [](BallSnake& s, SceneObject&) { s.spacing = 0.5f; });
    // The curve's keys are a list, so this case covers a value that owns elements, here a single
    // key of 0.2 at hit count 1, and not just plain numbers.
    ExpectCopyKeepsValues<BallMovementManager, BallMovementManagerValues>(
        "BallMovementManager",
        [](BallMovementManager& m, SceneObject&) {
            m.delayBetweenHitByHitCountCurve.keys = {{1.0f, 0.2f}};
        });
    // Changes a field inside the nested starting phase, so the struct has to be carried along with
    // its members.
    ExpectCopyKeepsValues<SpawnManager, SpawnManagerValues>("SpawnManager", [](SpawnManager& m, SceneObject&)
                                                            { m.startingPhase.ballCount = 4; });
    // Sets both parts of the cell size, a value made of two numbers.
    ExpectCopyKeepsValues<Spawner, SpawnerValues>("Spawner",
                                                  [](Spawner& s, SceneObject&) {
                                                      s.cellSize = {3.0f, 3.0f};
                                                  });
    ExpectCopyKeepsValues<BlockColorManager, BlockColorManagerValues>(
        "BlockColorManager", [](BlockColorManager& c, SceneObject&) { c.hBegin = 40.0f; });
}

TEST(SnakeComponentValues, BallsControlsAndSceneKeepEveryValue)
{
    // From here on no callback is given, so these components are checked with the values they have
    // without one. A label repeats the type's name, so a failure can be traced to its component.
    ExpectCopyKeepsValues<Ball, BallValues>("Ball");
    ExpectCopyKeepsValues<Ball_Collider, Ball_ColliderValues>("Ball_Collider");
    ExpectCopyKeepsValues<BallSnake_BallCounter, BallSnake_BallCounterValues>("BallSnake_BallCounter");
    ExpectCopyKeepsValues<Ball_MovementController, Ball_MovementControllerValues>("Ball_MovementController");
    ExpectCopyKeepsValues<GameStick, GameStickValues>("GameStick");
    ExpectCopyKeepsValues<GameSwipe, GameSwipeValues>("GameSwipe");
    ExpectCopyKeepsValues<CameraFollowController, CameraFollowControllerValues>("CameraFollowController");
    ExpectCopyKeepsValues<CameraAdaptSizeToKeepSameWidth, CameraAdaptSizeToKeepSameWidthValues>(
        "CameraAdaptSizeToKeepSameWidth");
    ExpectCopyKeepsValues<SoundSnake, SoundSnakeValues>("SoundSnake");
}

TEST(SnakeComponentValues, FieldItemsAndTheirFactoriesKeepEveryValue)
{
    ExpectCopyKeepsValues<Block, BlockValues>("Block");
    ExpectCopyKeepsValues<Block_Collider, Block_ColliderValues>("Block_Collider");
    ExpectCopyKeepsValues<Bar, BarValues>("Bar");
    ExpectCopyKeepsValues<BallItem, BallItemValues>("BallItem");
    ExpectCopyKeepsValues<BallItem_Collider, BallItem_ColliderValues>("BallItem_Collider");
    // Both burst types keep their values in the same ParticleFxValues struct, yet each is checked,
    // since each is a component type of its own.
    ExpectCopyKeepsValues<BallFx, ParticleFxValues>("BallFx");
    ExpectCopyKeepsValues<BlockFx, ParticleFxValues>("BlockFx");
    // A factory holds two sets of values: those of the pool, typed by the item it hands out, and
    // its own. Both must be named, or a copy could lose one set unnoticed.
    ExpectCopyKeepsValues<BallFactory, PoolValues<Ball>, BallFactoryValues>("BallFactory");
    ExpectCopyKeepsValues<BallFxFactory, PoolValues<BallFx>, BallFxFactoryValues>("BallFxFactory");
    ExpectCopyKeepsValues<BlockFactory, PoolValues<Block>, BlockFactoryValues>("BlockFactory");
    ExpectCopyKeepsValues<BlockFxFactory, PoolValues<BlockFx>, BlockFxFactoryValues>("BlockFxFactory");
    ExpectCopyKeepsValues<BarFactory, PoolValues<Bar>, BarFactoryValues>("BarFactory");
    ExpectCopyKeepsValues<BallItemFactory, PoolValues<BallItem>, BallItemFactoryValues>("BallItemFactory");
}

TEST(SnakeComponentValues, CountersButtonsAndPopUpsKeepEveryValue)
{
    using namespace GameFramework;
    using namespace GameFramework::SimpleGame;
    // The score counter adds values of its own to the shared counter ones, so it names two
    // structs; the three counters after it name the shared one alone.
    ExpectCopyKeepsValues<ScoreCounter, CounterValues, ScoreCounterValues>("ScoreCounter");
    ExpectCopyKeepsValues<MoneyCounter, CounterValues>("MoneyCounter");
    ExpectCopyKeepsValues<BestScoreCounter, CounterValues>("BestScoreCounter");
    ExpectCopyKeepsValues<CountdownCounter, CounterValues>("CountdownCounter");
    ExpectCopyKeepsValues<ActivateOnlyWhenHaveABestScore, ActivateOnlyWhenHaveABestScoreValues>(
        "ActivateOnlyWhenHaveABestScore");
    // The two activator controllers differ in type but name the same value struct.
    ExpectCopyKeepsValues<ActivatorController_Continue, ActivatorControllerValues>(
        "ActivatorController_Continue");
    ExpectCopyKeepsValues<ActivatorController_GameState, ActivatorControllerValues>(
        "ActivatorController_GameState");
    ExpectCopyKeepsValues<ContinueButton, UniUI::MenuButtonValues>("ContinueButton");
    ExpectCopyKeepsValues<GameScreenButton, GameScreenButtonValues>("GameScreenButton");
    ExpectCopyKeepsValues<OptionsMenu, OptionsMenuValues>("OptionsMenu");
    // This button pairs the general menu button values with its own, unlike ContinueButton, which
    // names the menu button's struct alone.
    ExpectCopyKeepsValues<OpenOptionsMenu, UniUI::MenuButtonValues, OpenOptionsMenuValues>("OpenOptionsMenu");
    ExpectCopyKeepsValues<Rate::RatePopUp, Rate::RatePopUpValues>("RatePopUp");
    ExpectCopyKeepsValues<Rate::Stars, Rate::StarsValues>("Stars");
    ExpectCopyKeepsValues<Rate::Star, Rate::StarValues>("Star");
    ExpectCopyKeepsValues<Rate::SelectStarButton, UniUI::ToggleButtonValues, Rate::SelectStarButtonValues>(
        "SelectStarButton");
    ExpectCopyKeepsValues<Rate::OpenRatePopUp, Rate::RatePopUpReference>("OpenRatePopUp");
    // Carries three structs: the menu button's values, the reference to the pop-up that
    // OpenRatePopUp also has, and its own. When a component gains another value struct, add it to
    // the list in its call.
    ExpectCopyKeepsValues<Rate::CloseRatePopUp, UniUI::MenuButtonValues, Rate::RatePopUpReference,
                          Rate::CloseRatePopUpValues>("CloseRatePopUp");
}
