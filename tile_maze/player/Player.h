#pragma once
// The ball's singleton: it knows the current cell and puts the ball on its start cell, the first
// floor cell without a gem (x outer, y inner), then fires the player latch. A player object the
// world did not create hides itself.

#include "helpers/FireEvent.h"
#include "helpers/SceneSingleton.h"

class OrvanaPlayerController;
class OrvnGrid;
class Tile;

class Player : public SceneSingleton<Player>
{
public:
    static constexpr const char* TYPE_FULL_NAME = "Player";
    static constexpr const char* NO_START_ERROR = "The level has no floor cell to start on";

    Player() = default;
    Player(const Player& other) : SceneSingleton(other) {}

    // Called by the world right after it creates the player.
    void SetReady() { _ready = true; }
    bool IsReady() const { return _ready; }
    void Init();

    Tile* CurrentTile() const;
    // Also puts the player's object on the cell.
    void SetCurrentTile(Tile* tile);
    OrvanaPlayerController* controller() const;

    // The player latch: the ball stands on its start cell.
    FireEvent initEvent;

    void OnStarted() override;

private:
    Platform::Handle<OrvanaPlayerController> m_controller;
    Platform::Handle<Tile> _currentTile;
    Platform::Handle<OrvnGrid> _grid;
    bool _ready{false};
};
