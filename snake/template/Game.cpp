/*
 * Drives a play through its states by setting flags first, then calling the hooks of registered
 * components, then raising the matching static event and usually the general state change.
 * LoadGame opens a play, GameStart and GameOver move it on, and CancelGameOver steps back from the
 * end. Components created before the Game wait in a static list that OnCreated takes over.
 */
#include "snake/template/Game.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Time.h"
#include "shell/MainAll.h"
#include "uni/SilentSingletonClaim.h"

using namespace Platform;

namespace GameFramework
{

Game::Game(const Game& other) : Behaviour(other), GameValues(other) {}

EGameState Game::State() const
{
    // Tested before gameOver, because LoadGameEnd lowers gameStarted but leaves gameOver as it
    // was: an unloaded game reads as Cover.
    if (!gameStarted)
    {
        return EGameState::Cover;
    }
    return gameOver ? EGameState::GameOver : EGameState::Play;
}

Game::Entry Game::MakeEntry(IGameBehaviour& behaviour)
{
    return Entry{Handle<Component>(dynamic_cast<Component*>(&behaviour)), &behaviour};
}

void Game::RemoveEntry(std::vector<Entry>& list, const Entry& entry)
{
    // Matches by component id and removes only the first hit, so a component registered twice
    // stays registered once.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const Entry& e) { return e.component.Id() == entry.component.Id(); });
    if (found != list.end())
    {
        list.erase(found);
    }
}

template <class Notify> void Game::ForEachRegistered(Notify notify)
{
    const std::vector<Entry> snapshot = gameBehaviours;
    for (const Entry& entry : snapshot)
    {
        // Checked at the moment of the call, since an earlier hook in this pass may have destroyed
        // the component.
        if (entry.component)
        {
            notify(*entry.behaviour);
        }
    }
}

void Game::LoadGame()
{
    // Loading over a loaded game closes the old play first, which also lowers gameStarted so that
    // GameStart can run again.
    if (gameLoaded)
    {
        LoadGameEnd();
    }
    gameLoaded = true;
    playTime = 0.0f;
    // firstGameLoadEnd is raised only near the end of a load, so firstGameLoad stays true during
    // the whole first load and turns false when the second begins.
    if (firstGameLoadEnd)
    {
        firstGameLoad = false;
    }
    gameLoadedAtLeastOnce = true;
    gameOver = false;

    loopingThroughGameBehaviours = true;
    ForEachRegistered([](IGameBehaviour& b) { b.NotifyLoadGame(); });
    loopingThroughGameBehaviours = false;
    // Components that registered during the pass join here, before onLoadGame. They missed this
    // load's hook and get the next one.
    DelayedRegister();

    onLoadGame.Invoke();
    firstGameLoadEnd = true;
    if (immediateStart)
    {
        GameStart();
    }
    OnGameStateChange();
}

void Game::LoadGameEnd()
{
    // Lowered before the hooks, which therefore already see the Cover state.
    gameStarted = false;
    gameLoaded = false;
    ForEachRegistered([](IGameBehaviour& b) { b.NotifyLoadGameEnd(); });
    onLoadGameEnd.Invoke();
}

void Game::CallFirstLoadGame()
{
    if (!gameLoadedAtLeastOnce)
    {
        LoadGame();
    }
}

void Game::CallManualLoadGameEnd()
{
    if (gameLoaded)
    {
        LoadGameEnd();
    }
}

void Game::GameStart()
{
    if (gameStarted)
    {
        return;
    }
    gameStarted = true;
    ForEachRegistered([](IGameBehaviour& b) { b.NotifyGameStart(); });
    onGameStart.Invoke();
    OnGameStateChange();
}

void Game::GameOver()
{
    // One game over is reported until CancelGameOver or a new load lowers the flag; after a
    // continue the next loss counts again.
    if (gameOver)
    {
        return;
    }
    gameOver = true;
    timeSinceGameOver = 0.0f;
    ForEachRegistered([](IGameBehaviour& b) { b.NotifyGameOver(); });
    onGameOver.Invoke();
    OnGameStateChange();
    // The play's best score must survive a killed process.
    Prefs::Save();
}

void Game::CancelGameOver()
{
    if (!gameOver)
    {
        return;
    }
    // gameStarted is still set, so State returns to Play and playTime goes on from where it
    // stopped.
    gameOver = false;
    OnGameStateChange();
}

void Game::Restart()
{
    switch (restartMode)
    {
    // A reload replaces the scene's objects, this Game included; a managed restart keeps them and
    // relies on the load hooks to reset each component.
    case EGameRestartMode::HardSceneReload:
        SceneManager::LoadScene(SceneManager::GetActiveScene().name);
        break;
    case EGameRestartMode::ManagedRestart:
        LoadGame();
        break;
    }
}

void Game::Register(IGameBehaviour& behaviour)
{
    (loopingThroughGameBehaviours ? gamebehavioursToRegister : gameBehaviours)
        .push_back(MakeEntry(behaviour));
}

void Game::Unregister(IGameBehaviour& behaviour)
{
    if (loopingThroughGameBehaviours)
    {
        gamebehavioursToUnregister.push_back(MakeEntry(behaviour));
        return;
    }
    RemoveEntry(gameBehaviours, MakeEntry(behaviour));
}

void Game::DelayedRegister()
{
    for (const Entry& entry : gamebehavioursToRegister)
    {
        gameBehaviours.push_back(entry);
    }
    gamebehavioursToRegister.clear();
    // Removals come after additions, so a component that registered and unregistered within the
    // same pass ends up out of the list.
    for (const Entry& entry : gamebehavioursToUnregister)
    {
        RemoveEntry(gameBehaviours, entry);
    }
    gamebehavioursToUnregister.clear();
}

void Game::OnGameStateChange()
{
    if (!onGameStateChange.Empty())
    {
        onGameStateChange.Invoke();
    }
}

void Game::BackMM()
{
    MainAll* returnPath = SceneObject::FindObjectOfType<MainAll>();
    // Adds the return path on demand, so going home works in a scene without a MainAll.
    if (!returnPath)
    {
        returnPath = GetSceneObject().AddComponent<MainAll>();
    }
    returnPath->BackMM();
}

void Game::TrackStatics()
{
    static const Platform::ResetHook s_reset{&Game::ResetStatics};
}

void Game::RegisterWhenCreated(IGameBehaviour& behaviour)
{
    TrackStatics();
    s_waiting.push_back(MakeEntry(behaviour));
}

void Game::OnCreated()
{
    TrackStatics();
    // A duplicate stops here and leaves the waiting list to the real instance.
    if (!Uni::ClaimSingletonSilently(instance, *this))
    {
        return;
    }
    for (const Entry& entry : s_waiting)
    {
        // Drops components destroyed while they waited.
        if (entry.component)
        {
            gameBehaviours.push_back(entry);
        }
    }
    s_waiting.clear();
}

void Game::OnDestroyed()
{
    Platform::ReleaseInstance(instance, *this);
}

void Game::OnFrame()
{
    // Only one clock runs at a time: play time stands still during a game over, while the other
    // feeds CanRestart.
    if (gameOver)
    {
        timeSinceGameOver += Time::DeltaTime();
    }
    else if (gameStarted)
    {
        playTime += Time::DeltaTime();
    }
}

void Game::OnApplicationQuit()
{
    Prefs::Save();
}

void Game::ResetStatics()
{
    instance.Reset();
    onLoadGame.Clear();
    onLoadGameEnd.Clear();
    onGameStart.Clear();
    onGameOver.Clear();
    onGameStateChange.Clear();
    s_waiting.clear();
}

} // namespace GameFramework
