#pragma once
// Base of the components that follow a play. It registers with Game when created and turns Game's
// notifications into hooks, making sure that a component created or enabled late still gets the
// load and the start it missed. Subclasses override only the hooks.

#include "platform/core/Component.h"
#include "snake/template/GameTypes.h"

namespace GameFramework
{

class Game;

class GameBehaviour : public Platform::Behaviour, public IGameBehaviour
{
public:
    static constexpr const char* NO_GAME_WARNING = "A game behaviour was created before the Game: ";

    // True during the component's own first load hook.
    bool FirstLevelStart() const { return firstLevelLoad; }
    bool HaveLevelStartAtLeastOnce() const { return haveBehaviourKnownAGameLoadAtLeastOnce; }
    bool Started() const { return started; }
    bool Awaken() const { return awaken; }
    bool IsGameLoadedHere() const { return gameLoaded; }
    bool IsGameStartedHere() const { return gameStarted; }
    static Game* GetGame();

    void NotifyLoadGame() final;
    void NotifyLoadGameEnd() final;
    void NotifyGameStart() final;
    void NotifyGameOver() final;

    void OnCreated() final;
    void OnEnabled() final;
    void OnStarted() final;
    void OnDestroyed() final;

protected:
    GameBehaviour() = default;
    // A copy keeps the settings of the derived class and none of the run state.
    GameBehaviour(const GameBehaviour& other) : Behaviour(other) {}

    virtual void OnLoadGame() {}
    virtual void OnLoadGameEnd() {}
    virtual void OnGameStart() {}
    virtual void OnGameOver() {}
    virtual void OnAwake() {}
    virtual void OnAwakeEnd() {}
    virtual void OnStart() {}
    virtual void OnStartEnd() {}

private:
    void LateLoadCheck();
    void LoadStep();
    void StartStep();
    void LoadEndStep();

    bool awaken{false};
    bool started{false};
    bool levelLoadedWhenInactive{false};
    bool gameStartedBeforeLoad{false};
    bool firstLevelLoad{true};
    bool haveBehaviourKnownAGameLoadAtLeastOnce{false};
    bool gameLoaded{false};
    bool gameStarted{false};
    bool destroyedHere{false};
};

} // namespace GameFramework
