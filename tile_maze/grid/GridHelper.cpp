/*
 * Answers each query from the grid's present size and tiles and stores no results, so the answers
 * follow a rebuild. Without a grid, cell lookups give false or null and the z queries return their
 * starting limits.
 */
#include "tile_maze/grid/GridHelper.h"

#include <algorithm>

#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/grid/Tile.h"

using namespace Platform;

bool GridHelper::PointInsideField(int x, int y) const
{
    const OrvnGrid* field = grid.Get();
    return field && x >= 0 && y >= 0 && x < field->fieldSizeX && y < field->fieldSizeY;
}

Tile* GridHelper::TryGetCell(int x, int y) const
{
    // PointInsideField has also checked that the grid exists, so the handle can be used directly.
    return PointInsideField(x, y) ? grid->TileAt(x, y) : nullptr;
}

Tile* GridHelper::GetClosestTile(Vector3 position) const
{
    const OrvnGrid* field = grid.Get();
    if (!field)
    {
        return nullptr;
    }
    Tile* best = nullptr;
    float bestDistance = 0.0f;
    for (int x = 0; x < field->fieldSizeX; ++x)
    {
        for (int y = 0; y < field->fieldSizeY; ++y)
        {
            Tile* tile = field->TileAt(x, y);
            if (!tile)
            {
                continue;
            }
            const float distance = (tile->GetTransform().Position() - position).SqrMagnitude();
            // Squared distances sort the same way as real ones, and the strict comparison leaves a
            // tie with the earlier tile.
            if (!best || distance < bestDistance)
            {
                best = tile;
                bestDistance = distance;
            }
        }
    }
    return best;
}

float GridHelper::MinTileZ() const
{
    // The result cannot exceed this start value. Without tiles the minimum lies above the maximum,
    // which marks an empty field.
    float lowest = NO_TILE_MIN_Z;
    if (const OrvnGrid* field = grid.Get())
    {
        for (const Handle<Tile>& tile : field->AllTiles())
        {
            if (tile)
            {
                lowest = std::min(lowest, tile->GetTransform().Position().z);
            }
        }
    }
    return lowest;
}

float GridHelper::MaxTileZ() const
{
    float highest = NO_TILE_MAX_Z;
    if (const OrvnGrid* field = grid.Get())
    {
        for (const Handle<Tile>& tile : field->AllTiles())
        {
            if (tile)
            {
                highest = std::max(highest, tile->GetTransform().Position().z);
            }
        }
    }
    return highest;
}
