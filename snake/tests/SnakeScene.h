/*
 * Builds a small playable scene for the tests and hands back pointers to the parts they inspect.
 * LoadSnakeScene runs BuildSnakeParts inside a scene load and returns the filled rig; a test that
 * needs more objects in the same scene calls BuildSnakeParts from its own builder. Managers and
 * pools are created before the snake that uses them. MakeBlock relies on the block factory, so it
 * can be called only once such a scene exists.
 */
#pragma once
// The snake's parts in a test scene: the game with its managers, the factories with the game's own
// models, the snake at the origin and, when asked, the stick on a touch controller.

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/testing/TestScene.h"
#include "snake/balls/Ball.h"
#include "snake/field/BlockColorManager.h"
#include "snake/field/Factories.h"
#include "snake/field/Items.h"
#include "snake/movement/BallMovementManager.h"
#include "snake/movement/Ball_MovementController.h"
#include "snake/movement/GameStick.h"
#include "snake/scenes/SnakeModels.h"
#include "snake/template/ContinueManager.h"
#include "snake/template/Game.h"
#include "snake/template/GameScreenButton.h"
#include "snake/template/ScoreManager.h"
#include "uni/button/Button.h"
#include "uni/touch/TouchButtonController.h"

namespace SnakeTesting
{

// Borrowed pointers to components of the scene; the rig frees nothing. stick, swipe and
// stickController stay null unless the options ask for them, so a test must request a control
// before using it.
struct SnakeRig
{
    Quillet::BallSnake* snake{nullptr};
    Quillet::BallMovementManager* movement{nullptr};
    Quillet::GameStick* stick{nullptr};
    Quillet::GameSwipe* swipe{nullptr};
    UniButton::TouchButtonController* stickController{nullptr};
};

// Stick and swipe can be requested together; they then sit on one object and share one touch
// controller.
struct SnakeOptions
{
    bool withStick{false};
    bool withSwipe{false};
    int startBallCount{5};
};

inline SnakeRig BuildSnakeParts(const SnakeOptions& options)
{
    using namespace Platform;
    using namespace Quillet;
    SnakeRig rig;
    SceneObject* gameObject = SceneObject::Create("Game");
    // A managed restart puts the game back without loading the scene again, so tests can go on
    // using the components they hold after Restart. The rig's pointers depend on this.
    gameObject->AddComponentWith<GameFramework::Game>(
        [](GameFramework::Game& g) { g.restartMode = GameFramework::EGameRestartMode::ManagedRestart; });
    gameObject->AddComponent<GameFramework::CallFirstLoadGame_OnStart>();
    SceneObject::Create("Scores")->AddComponent<GameFramework::ScoreManager>();
    SceneObject::Create("Continue")->AddComponent<GameFramework::ContinueManager>();
    SceneObject::Create("Colours")->AddComponent<BlockColorManager>();
    SceneObject::Create("BallManager")->AddComponent<BallManager>();
    rig.movement = SceneObject::Create("Movement")->AddComponent<BallMovementManager>();
    SceneObject* pools = SceneObject::Create("Pools");
    SceneObject* items = SceneObject::Create("Items");
    SnakeModels::Balls(&pools->GetTransform(), &items->GetTransform(), 12);
    SnakeModels::BallEffects(&pools->GetTransform(), &items->GetTransform(), 4);
    SnakeModels::Blocks(&pools->GetTransform(), &items->GetTransform(), 4);
    SnakeModels::BlockEffects(&pools->GetTransform(), &items->GetTransform(), 4);
    SnakeModels::Bars(&pools->GetTransform(), &items->GetTransform(), 2);
    SnakeModels::BallItems(&pools->GetTransform(), &items->GetTransform(), 2);
    if (options.withStick || options.withSwipe)
    {
        SceneObject* stick = SceneObject::Create("Stick");
        // The order follows the wiring: the controller needs the button's pointer, and the stick
        // and the swipe need the controller's.
        UniButton::Button* button = stick->AddComponent<UniButton::Button>();
        rig.stickController = stick->AddComponentWith<UniButton::TouchButtonController>(
            [button](UniButton::TouchButtonController& c) { c.controlledButton = button; });
        if (options.withStick)
        {
            rig.stick = stick->AddComponentWith<GameStick>(
                [&](GameStick& s) { s.touchButtonController = rig.stickController; });
        }
        if (options.withSwipe)
        {
            rig.swipe = stick->AddComponentWith<GameSwipe>(
                [&](GameSwipe& s) { s.touchButtonController = rig.stickController; });
        }
    }
    // Created last, when the ball manager and the pool of balls already exist. The number of balls
    // is set in the callback, as part of adding the component.
    rig.snake = SceneObject::Create("Snake")->AddComponentWith<BallSnake>(
        [&](BallSnake& s) { s.startBallCount = options.startBallCount; });
    return rig;
}

// Loads a scene with the snake's parts; the first load has run when it returns.
inline SnakeRig LoadSnakeScene(const SnakeOptions& options = {})
{
    SnakeRig rig;
    // Keeps a touch fed by a test from also counting as a mouse press. It is a global input
    // setting, so it is made before the scene loads.
    Platform::Input::SetSimulateMouseWithTouches(false);
    // The builder fills rig by reference and runs before LoadScene returns; the copy handed back
    // would otherwise hold only null pointers.
    Platform::Testing::LoadScene("SnakeTest", [&] { rig = BuildSnakeParts(options); });
    return rig;
}

// The block comes from the factory's pool and goes back with DestroyPoolInstance. The value is the
// block's count, the position its place in the world.
inline Quillet::Block* MakeBlock(Platform::Vector3 at, int value)
{
    Quillet::Block* block = Quillet::BlockFactory::Instance()->CreateBlock();
    block->SetValue(value);
    block->GetTransform().SetPosition(at);
    return block;
}

// The handle must refer to a living ball, since it is followed without a test.
inline Platform::Vector3 PositionOf(const Platform::Handle<Quillet::Ball>& ball)
{
    return ball->GetTransform().Position();
}

} // namespace SnakeTesting
