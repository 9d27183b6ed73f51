#pragma once
// The life of one play: load, start, game over, continue and restart. Components that follow these
// moments register here and are told in registration order; every pass walks a copy of the list,
// so a hook that creates or destroys a component never disturbs the walk. The scene's one Game
// drops a duplicate silently.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "snake/template/GameTypes.h"

namespace GameFramework
{

// Designer values.
struct GameValues
{
    bool immediateStart{false};
    float delayBeforeCanRestart{0.5f};
    EGameRestartMode restartMode{EGameRestartMode::HardSceneReload};

    friend bool operator==(const GameValues&, const GameValues&) = default;
};

class Game : public Platform::Behaviour, public GameValues
{
public:
    static inline Platform::Handle<Game> instance;
    static inline Platform::Event<> onLoadGame;
    static inline Platform::Event<> onLoadGameEnd;
    static inline Platform::Event<> onGameStart;
    static inline Platform::Event<> onGameOver;
    // After every transition's hooks and its own event; a load end raises none.
    static inline Platform::Event<> onGameStateChange;

    Game() = default;
    // A copy keeps the designer values and starts with no play and nothing registered.
    Game(const Game& other);

    static Game* Instance() { return instance.Get(); }

    bool IsFirstGameLoad() const { return firstGameLoad; }
    bool IsGameLoadedAtLeastOnce() const { return gameLoadedAtLeastOnce; }
    bool IsGameLoaded() const { return gameLoaded; }
    bool IsGameStarted() const { return gameStarted; }
    bool IsGameOver() const { return gameOver; }
    float PlayTime() const { return playTime; }
    float TimeSinceGameOver() const { return timeSinceGameOver; }
    bool CanRestart() const { return gameOver && delayBeforeCanRestart <= timeSinceGameOver; }
    EGameState State() const;

    void LoadGame();
    void LoadGameEnd();
    void CallFirstLoadGame();
    void CallManualLoadGameEnd();
    void GameStart();
    // Called when the last ball is lost. The stored values are saved.
    void GameOver();
    // The player continues: back in play without any component hook.
    void CancelGameOver();
    void Restart();

    // No duplicate test. While the load pass walks, the request waits until the pass ends.
    // `behaviour` must be a component.
    void Register(IGameBehaviour& behaviour);
    void Unregister(IGameBehaviour& behaviour);
    void DelayedRegister();
    int RegisteredCount() const { return static_cast<int>(gameBehaviours.size()); }

    void OnGameStateChange();
    // Home: the shell's return path to the hub.
    void BackMM();

    // A component created while no Game exists waits here and is registered, in creation order,
    // when the Game is created.
    static void RegisterWhenCreated(IGameBehaviour& behaviour);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnApplicationQuit() override;

private:
    struct Entry
    {
        Platform::Handle<Platform::Component> component;
        // Used only while `component` lives.
        IGameBehaviour* behaviour{nullptr};
    };
    static Entry MakeEntry(IGameBehaviour& behaviour);
    static void RemoveEntry(std::vector<Entry>& list, const Entry& entry);
    // Calls `notify` on a copy of the registered list, skipping components gone meanwhile.
    template <class Notify> void ForEachRegistered(Notify notify);
    static void ResetStatics();
    // Registers ResetStatics with the test reset, once.
    static void TrackStatics();

    std::vector<Entry> gameBehaviours;
    bool loopingThroughGameBehaviours{false};
    std::vector<Entry> gamebehavioursToUnregister;
    std::vector<Entry> gamebehavioursToRegister;
    bool firstGameLoadEnd{false};
    bool firstGameLoad{true};
    bool gameLoaded{false};
    bool gameLoadedAtLeastOnce{false};
    bool gameStarted{false};
    bool gameOver{false};
    float playTime{0.0f};
    float timeSinceGameOver{0.0f};

    static inline std::vector<Entry> s_waiting;
};

} // namespace GameFramework
