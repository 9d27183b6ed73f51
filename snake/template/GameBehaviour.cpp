/*
 * Filters Game's notifications and the component's own lifecycle through shared flags, so that the
 * order in which they arrive does not matter. Notifications and late checks end in the same
 * LoadStep and StartStep, which drop repeats. A start that comes before the load is remembered,
 * and LoadStep delivers it after OnLoadGame. Once loaded, a component accepts a new load only
 * after LoadEndStep has cleared gameLoaded.
 */
#include "snake/template/GameBehaviour.h"

#include <string>

#include "platform/core/Log.h"
#include "snake/template/Game.h"

using namespace Platform;

namespace GameFramework
{

Game* GameBehaviour::GetGame()
{
    return Game::Instance();
}

void GameBehaviour::NotifyLoadGame()
{
    gameStarted = false;
    LoadStep();
}

void GameBehaviour::NotifyLoadGameEnd()
{
    LoadEndStep();
}

void GameBehaviour::NotifyGameStart()
{
    StartStep();
}

void GameBehaviour::NotifyGameOver()
{
    gameStarted = false;
    OnGameOver();
}

void GameBehaviour::OnCreated()
{
    if (awaken)
    {
        return;
    }
    if (Game* game = Game::Instance())
    {
        game->Register(*this);
    }
    else
    {
        Log::Warning(std::string(NO_GAME_WARNING) + GetName());
        Game::RegisterWhenCreated(*this);
    }
    // OnAwake comes before the late load check, which may call OnLoadGame at once; the subclass
    // must be set up by then.
    OnAwake();
    awaken = true;
    LateLoadCheck();
}

void GameBehaviour::LateLoadCheck()
{
    const Game* game = Game::Instance();
    if (game && game->IsGameLoadedAtLeastOnce())
    {
        LoadStep();
    }
}

void GameBehaviour::OnEnabled()
{
    if (levelLoadedWhenInactive)
    {
        LateLoadCheck();
    }
}

void GameBehaviour::OnStarted()
{
    if (started)
    {
        return;
    }
    OnStart();
    started = true;
    // A component that starts in mid-play missed NotifyGameStart; if it did get it, gameStarted
    // makes this call do nothing.
    const Game* game = Game::Instance();
    if (game && game->IsGameStarted())
    {
        StartStep();
    }
}

void GameBehaviour::OnDestroyed()
{
    if (started)
    {
        OnStartEnd();
        started = false;
    }
    if (awaken)
    {
        if (Game* game = Game::Instance())
        {
            game->Unregister(*this);
        }
        OnAwakeEnd();
        awaken = false;
    }
    destroyedHere = true;
}

void GameBehaviour::LoadStep()
{
    if (destroyedHere || gameLoaded)
    {
        return;
    }
    // Only a component that has never had a load waits for OnEnabled; after its first one it takes
    // loads even while inactive.
    if (!IsActiveAndEnabled() && !haveBehaviourKnownAGameLoadAtLeastOnce)
    {
        levelLoadedWhenInactive = true;
        return;
    }
    gameLoaded = true;
    OnLoadGame();
    // Set after the hook, so HaveLevelStartAtLeastOnce is still false during the first OnLoadGame.
    haveBehaviourKnownAGameLoadAtLeastOnce = true;
    firstLevelLoad = false;
    levelLoadedWhenInactive = false;
    if (gameStartedBeforeLoad)
    {
        gameStartedBeforeLoad = false;
        OnGameStart();
    }
}

void GameBehaviour::StartStep()
{
    if (destroyedHere || gameStarted)
    {
        return;
    }
    gameStarted = true;
    if (!gameLoaded)
    {
        gameStartedBeforeLoad = true;
        return;
    }
    OnGameStart();
}

void GameBehaviour::LoadEndStep()
{
    if (destroyedHere || !gameLoaded)
    {
        return;
    }
    gameStartedBeforeLoad = false;
    gameLoaded = false;
    OnLoadGameEnd();
}

} // namespace GameFramework
