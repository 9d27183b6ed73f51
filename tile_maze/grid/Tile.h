#pragma once
// One cell of the field: its record after the field transform, covered by the ball and painted on
// the first cover. A cover is taken at most once per 0.3 s of real time unless forced.

#include "helpers/EDirection.h"
#include "helpers/FireEvent.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UIEvent.h"
#include "tile_maze/grid/TileData.h"

class GridHelper;
class OrvnGrid;

class Tile : public Platform::Behaviour
{
public:
    static constexpr float COVER_DEBOUNCE_SECONDS = 0.3f;
    static constexpr const char* NO_CELL_ERROR = "This must be ERROR!";
    static constexpr const char* SAME_CELL_ERROR = "Victim cell same as current cell";
    static constexpr const char* WALL_COVER_ERROR = "A wall cannot be covered: ";
    static constexpr const char* NO_DIRECTION_ERROR = "A slide needs a direction: ";

    Tile() = default;
    Tile(const Tile& other) : Behaviour(other) {}

    void Init(OrvnGrid* grid, const TileData& tileData, GridHelper* gridHelper);

    // Refused with an error line on a wall.
    void CoverByPlayer(bool force);
    // The last floor cell reached sliding from here that way (this cell when the first step is
    // blocked).
    Tile* GetLastFreeTile(EDirection direction);
    Tile* GetTileByDirection(EDirection direction) const;

    Tile* LeftDownCell() const { return Neighbour(-1, -1); }
    Tile* LeftCell() const { return Neighbour(-1, 0); }
    Tile* LeftUpCell() const { return Neighbour(-1, 1); }
    Tile* UpCell() const { return Neighbour(0, 1); }
    Tile* RightUpCell() const { return Neighbour(1, 1); }
    Tile* RightCell() const { return Neighbour(1, 0); }
    Tile* RightDownCell() const { return Neighbour(1, -1); }
    Tile* DownCell() const { return Neighbour(0, -1); }

    bool IsNeigbourh(const Tile* otherCell) const;
    // Towards another cell, tested left, up, right, down. None (with an error line) for no cell or
    // this same cell.
    EDirection GetDirection(const Tile* otherCell) const;
    static Platform::Vector3 GetDirectionVector(EDirection direction);

    int X() const { return _tileData.xPos; }
    int Y() const { return _tileData.yPos; }
    bool IsFree() const { return _tileData.IsFree; }
    bool SpawnWithGem() const { return _tileData.SpawnWithGem; }
    const TileData& Data() const { return _tileData; }
    bool IsPainted() const { return m_isPainted; }

    // The player's start cell.
    bool IsFirstTile{false};
    // Fires once, at the first paint.
    FireEvent OnPaintedEvent;
    // Every accepted cover.
    Platform::UI::UIEvent<> OnCoveredByPlayerEvent;

private:
    Tile* Neighbour(int dx, int dy) const;

    bool m_isPainted{false};
    TileData _tileData;
    Platform::Handle<GridHelper> _gridHelper;
    float _prevTime{0.0f};
};
