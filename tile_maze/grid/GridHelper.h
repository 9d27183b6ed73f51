#pragma once
// Position queries over the field: cells by coordinates and the cell closest to a point.

#include <functional>

#include "helpers/SceneSingleton.h"
#include "platform/math/Vector3.h"

class OrvnGrid;
class Tile;

struct GridHelperValues
{
    Platform::Handle<OrvnGrid> grid;

    friend bool operator==(const GridHelperValues&, const GridHelperValues&) = default;
};

class GridHelper : public SceneSingleton<GridHelper>, public GridHelperValues
{
public:
    static constexpr const char* TYPE_FULL_NAME = "GridHelper";
    // What MinTileZ and MaxTileZ give for a field without tiles.
    static constexpr float NO_TILE_MIN_Z = 10000.0f;
    static constexpr float NO_TILE_MAX_Z = -10000.0f;

    GridHelper() = default;
    GridHelper(const GridHelper& other) : SceneSingleton(other), GridHelperValues(other) {}

    bool PointInsideField(int x, int y) const;
    // nullptr outside the field.
    Tile* TryGetCell(int x, int y) const;
    // Walls included; the first in scan order (x outer, y inner) wins a tie; nullptr without tiles.
    Tile* GetClosestTile(Platform::Vector3 position) const;
    float MinTileZ() const;
    float MaxTileZ() const;
    void PerformActionOverTiles(Tile* /*startTile*/, Tile* /*endTile*/,
                                const std::function<void(Tile*)>& /*action*/)
    {
    }
};
