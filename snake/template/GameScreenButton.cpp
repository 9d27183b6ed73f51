/*
 * Turns a pointer down into one command to Game: a restart if this button handles it and Game
 * allows it, otherwise a start if no play is running. Listeners of onDown are told last, after
 * Game has acted. OnCreated and OnFrame maintain the flag that makes TriggerDown drop a press.
 */
#include "snake/template/GameScreenButton.h"

#include "platform/core/ResetHook.h"
#include "platform/input/Input.h"
#include "shell/AdsAll.h"
#include "snake/template/Game.h"

using namespace Platform;

namespace GameFramework
{
namespace
{
constexpr int PRIMARY_POINTER = 0;

bool PrimaryPointerHeld()
{
    return Input::GetMouseButton(PRIMARY_POINTER) || Input::TouchCount() > 0;
}
} // namespace

void GameScreenButton::OnCreated()
{
    // A function-local static is built on the first call only, so the hook is made once however
    // many buttons are created.
    static const Platform::ResetHook s_reset{&GameScreenButton::ResetStatics};
    SingletonBehaviour::OnCreated();
    if (PrimaryPointerHeld())
    {
        ignoreNextDown = true;
    }
}

void GameScreenButton::OnFrame()
{
    // The held press never reaches the button as a down: once it is let go, nothing is left to swallow.
    if (ignoreNextDown && !PrimaryPointerHeld())
    {
        ignoreNextDown = false;
    }
}

void GameScreenButton::OnPointerDown(UI::PointerEventData&)
{
    TriggerDown();
}

void GameScreenButton::TriggerDown()
{
    if (ignoreNextDown)
    {
        ignoreNextDown = false;
        return;
    }
    Game* game = Game::Instance();
    if (!game)
    {
        // Without a Game the tap is lost, and onDown is not raised either.
        return;
    }
    if (handleRestart && game->CanRestart())
    {
        if (AdsAll* ads = AdsAll::Instance.Get())
        {
            ads->ShowInterstitial();
        }
        game->Restart();
    }
    else if (!game->IsGameStarted())
    {
        game->GameStart();
    }
    onDown.Invoke();
}

void GameScreenButton::ResetStatics()
{
    onDown.Clear();
}

void CallFirstLoadGame_OnStart::OnStarted()
{
    if (Game* game = Game::Instance())
    {
        game->CallFirstLoadGame();
    }
}

} // namespace GameFramework
