#pragma once
// What the game's tests share: the game scene entered as the hub would, the running pieces found,
// moves played to their end, and the field drawn as text.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/grid/GridBuilder.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/grid/GridManager.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"
#include "tile_maze/player/Player.h"
#include "tile_maze/scenes/GameScene.h"

namespace TileMazeTesting
{

// Covers without force are taken only 0.3 s of real time after the last one, counted from the start
// of the run: the game is entered after the splash, so tests let that much time pass first.
inline void LetStartUpTimePass()
{
    Platform::Runner::RunFor(0.5f);
}

// Registers the game scene, loads it and runs the frames in which it starts.
inline void EnterGame()
{
    TileMazeScenes::Register();
    LetStartUpTimePass();
    Platform::SceneManager::LoadScene(WorldManager::GAME_SCENE);
    Platform::Runner::Step(2);
}

inline WorldManager& World()
{
    return *SceneSingleton<WorldManager>::GetInstance();
}
inline Player& ThePlayer()
{
    return *SceneSingleton<Player>::GetInstance();
}
inline OrvanaPlayerController& Controller()
{
    return *ThePlayer().controller();
}
inline OrvnGrid& Grid()
{
    return *SceneSingleton<OrvnGrid>::GetInstance();
}

// Asks for a move and runs frames until the ball stands again.
inline void Slide(EDirection direction)
{
    Controller().MoveDirection(direction);
    Platform::Runner::RunUntil([] { return !Controller().IsMoving(); }, 600);
    Platform::Runner::Step(1);
}

// The field top row first: '#' wall, '.' floor, '*' painted floor, 'o' the ball's cell.
inline std::string Picture(const OrvnGrid& grid)
{
    const Tile* ball = SceneSingleton<Player>::HasInstance()
                           ? SceneSingleton<Player>::GetInstance()->CurrentTile()
                           : nullptr;
    std::string out;
    for (int y = grid.fieldSizeY - 1; y >= 0; --y)
    {
        for (int x = 0; x < grid.fieldSizeX; ++x)
        {
            const Tile* tile = grid.TileAt(x, y);
            out += !tile ? '?' : tile == ball ? 'o' : !tile->IsFree() ? '#' : tile->IsPainted() ? '*' : '.';
        }
        out += '\n';
    }
    return out;
}

inline int PaintedCount(const OrvnGrid& grid)
{
    int painted = 0;
    for (const auto& tile : grid.AllTiles())
    {
        painted += tile && tile->IsPainted() ? 1 : 0;
    }
    return painted;
}

inline int CountNamed(const std::string& name)
{
    int count = 0;
    for (Platform::SceneObject* root : Platform::SceneObject::LoadedRoots())
    {
        count += root->GetName() == name && !root->IsPendingDestroy() ? 1 : 0;
    }
    return count;
}

} // namespace TileMazeTesting
