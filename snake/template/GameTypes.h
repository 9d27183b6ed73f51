#pragma once
// The game template's states and the interface of everything that follows a play's moments.

namespace GameFramework
{

enum class EGameState
{
    // Loaded, not started.
    Cover = 0,
    Play = 1,
    GameOver = 2,
};

enum class EGameRestartMode
{
    // Load the active scene again.
    HardSceneReload = 0,
    // Run a new load on the living objects.
    ManagedRestart = 1,
};

// What Game calls on its registered components, in this order over a play.
class IGameBehaviour
{
public:
    virtual ~IGameBehaviour() = default;
    virtual void NotifyLoadGame() = 0;
    virtual void NotifyLoadGameEnd() = 0;
    virtual void NotifyGameStart() = 0;
    virtual void NotifyGameOver() = 0;
};

} // namespace GameFramework
