/*
 * Starting takes two steps: SetReady marks the player, and OnStarted then either runs Init or
 * switches the object off, so the mark must come first. Init sets the cell and looks up the
 * controller before it fires initEvent, so listeners can already use both.
 */
#include "tile_maze/player/Player.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"

using namespace Platform;

void Player::OnStarted()
{
    if (_ready)
    {
        Init();
    }
    else
    {
        GetSceneObject().SetActive(false);
    }
}

void Player::Init()
{
    OrvnGrid* grid = SceneSingleton<OrvnGrid>::GetInstance();
    _grid = grid;
    Tile* start = nullptr;
    for (int x = 0; grid && x < grid->fieldSizeX && !start; ++x)
    {
        for (int y = 0; y < grid->fieldSizeY && !start; ++y)
        {
            Tile* tile = grid->TileAt(x, y);
            if (tile && tile->IsFree() && !tile->SpawnWithGem())
            {
                start = tile;
            }
        }
    }
    // A missing grid skips the loop and ends here too. The event then stays unfired and no
    // controller is looked up.
    if (!start)
    {
        Log::Error(NO_START_ERROR);
        return;
    }
    SetCurrentTile(start);
    start->IsFirstTile = true;
    m_controller = SceneObject::FindObjectOfType<OrvanaPlayerController>();
    initEvent.Invoke();
}

void Player::SetCurrentTile(Tile* tile)
{
    _currentTile = tile;
    // A null cell clears the current cell but leaves the ball where it is.
    if (tile)
    {
        GetTransform().SetPosition(tile->GetTransform().Position());
    }
}

Tile* Player::CurrentTile() const
{
    return _currentTile.Get();
}

OrvanaPlayerController* Player::controller() const
{
    return m_controller.Get();
}
