/*
 * Links the game launch to the grid build, and tile painting to victory. The launch callback runs
 * Init, which first builds the grid and then counts its floor tiles and listens to each one; paint
 * events raise a second counter until the two are equal.
 */
#include "tile_maze/grid/GridManager.h"

#include "platform/core/Log.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/grid/GridBuilder.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/grid/Tile.h"

using namespace Platform;

namespace
{
constexpr const char* NO_BUILDER_ERROR = "The grid manager has no grid builder";
} // namespace

void GridManager::OnCreated()
{
    WorldManager* world = SceneSingleton<WorldManager>::GetInstance();
    _worldManager = world;
    if (world)
    {
        world->FireOnGameLaunch(
            [self = Handle<GridManager>(this)]
            {
                // The launch may come after this manager is gone, so the callback holds a handle
                // and tests it.
                if (self)
                {
                    self->Init();
                }
            });
    }
}

void GridManager::Init()
{
    if (m_inited)
    {
        return;
    }
    // Set before any work, since a second run would count tiles twice and double their listeners.
    // A first run that fails is not repeated either.
    m_inited = true;
    if (!gridBuilder)
    {
        Log::Error(NO_BUILDER_ERROR);
        return;
    }
    _grid = gridBuilder->grid;
    CreateGrid();
    OrvnGrid* grid = _grid.Get();
    if (!grid)
    {
        return;
    }
    for (int x = 0; x < grid->fieldSizeX; ++x)
    {
        for (int y = 0; y < grid->fieldSizeY; ++y)
        {
            Tile* tile = grid->TileAt(x, y);
            if (tile && tile->IsFree())
            {
                ++totalFreeTiles;
                tile->OnPaintedEvent.AddListener(
                    [self = Handle<GridManager>(this)]
                    {
                        if (self)
                        {
                            self->OnTilePainted();
                        }
                    });
            }
        }
    }
}

void GridManager::CreateGrid()
{
    WorldManager* world = _worldManager.Get();
    if (!world)
    {
        return;
    }
    const OrvanaLevelInfo& info = world->LevelInfo();
    // Init has already tested gridBuilder; another caller must do the same.
    gridBuilder->GenerateGrid(info.TargetTMX, info.fieldRotationParameter);
}

void GridManager::OnTilePainted()
{
    ++paintedFreeTiles;
    // With 40 floor tiles this holds at the 40th event.
    if (paintedFreeTiles == totalFreeTiles)
    {
        Victory();
    }
}

void GridManager::Victory()
{
    WorldManager* world = _worldManager.Get();
    if (world && !world->IsGameWin())
    {
        world->WinGame();
    }
}

OrvnGrid* GridManager::Grid() const
{
    return _grid.Get();
}
