/*
 * Turns a direction into a one-cell step and asks the GridHelper what lies there, for slides as
 * well as single neighbours. Init must run first, since the coordinates, the floor flag and the
 * helper used by slides all come from it. Covering a floor cell raises the cover event and, on the
 * first accepted cover, the paint event after it.
 */
#include "tile_maze/grid/Tile.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tile_maze/grid/GridHelper.h"

using namespace Platform;

namespace
{
// Leaves exactly one of dx and dy non-zero on success. None yields 0, 0 and false, and
// GetDirectionVector relies on those zeros because it ignores the result.
bool Step(EDirection direction, int& dx, int& dy)
{
    dx = 0;
    dy = 0;
    switch (direction)
    {
    case EDirection::Up:
        dy = 1;
        return true;
    case EDirection::Down:
        dy = -1;
        return true;
    case EDirection::Right:
        dx = 1;
        return true;
    case EDirection::Left:
        dx = -1;
        return true;
    case EDirection::None:
        break;
    }
    return false;
}
} // namespace

void Tile::Init(OrvnGrid* /*grid*/, const TileData& tileData, GridHelper* gridHelper)
{
    _tileData = tileData;
    _gridHelper = gridHelper;
}

void Tile::CoverByPlayer(bool force)
{
    if (!IsFree())
    {
        Log::Error(WALL_COVER_ERROR + GetSceneObject().GetName());
        return;
    }
    const float now = Time::RealtimeSinceStartup();
    // A forced cover skips this test but still restarts the window: forced at 10.0 s, an unforced
    // one at 10.2 s is dropped.
    if (now - _prevTime < COVER_DEBOUNCE_SECONDS && !force)
    {
        return;
    }
    _prevTime = now;
    OnCoveredByPlayerEvent.Invoke();
    if (!m_isPainted)
    {
        // Set before the event, so a listener that reads IsPainted already sees true.
        m_isPainted = true;
        OnPaintedEvent.Invoke();
    }
}

Tile* Tile::GetLastFreeTile(EDirection direction)
{
    int dx = 0;
    int dy = 0;
    if (!Step(direction, dx, dy))
    {
        Log::Error(NO_DIRECTION_ERROR + GetSceneObject().GetName());
        return this;
    }
    Tile* current = this;
    GridHelper* helper = _gridHelper.Get();
    // With floor at x 2, 3 and 4 and a wall at 5, a slide right from 2 returns the cell at 4. A
    // null helper skips the loop and gives this cell.
    while (helper)
    {
        Tile* next = helper->TryGetCell(current->X() + dx, current->Y() + dy);
        if (!next || !next->IsFree())
        {
            break;
        }
        current = next;
    }
    return current;
}

Tile* Tile::GetTileByDirection(EDirection direction) const
{
    int dx = 0;
    int dy = 0;
    return Step(direction, dx, dy) ? Neighbour(dx, dy) : nullptr;
}

Tile* Tile::Neighbour(int dx, int dy) const
{
    GridHelper* helper = SceneSingleton<GridHelper>::GetInstance();
    return helper ? helper->TryGetCell(X() + dx, Y() + dy) : nullptr;
}

bool Tile::IsNeigbourh(const Tile* otherCell) const
{
    if (!otherCell)
    {
        return false;
    }
    return (otherCell->X() == X() && std::abs(otherCell->Y() - Y()) == 1) ||
           (otherCell->Y() == Y() && std::abs(otherCell->X() - X()) == 1);
}

EDirection Tile::GetDirection(const Tile* otherCell) const
{
    if (!otherCell)
    {
        Log::Error(NO_CELL_ERROR);
        return EDirection::None;
    }
    // The order decides diagonals: from (2, 2), the cell (3, 3) is Up and (1, 3) is Left.
    if (otherCell->X() < X())
    {
        return EDirection::Left;
    }
    if (otherCell->Y() > Y())
    {
        return EDirection::Up;
    }
    if (otherCell->X() > X())
    {
        return EDirection::Right;
    }
    if (otherCell->Y() < Y())
    {
        return EDirection::Down;
    }
    Log::Error(SAME_CELL_ERROR);
    return EDirection::None;
}

Vector3 Tile::GetDirectionVector(EDirection direction)
{
    int dx = 0;
    int dy = 0;
    Step(direction, dx, dy);
    return {static_cast<float>(dx), static_cast<float>(dy), 0.0f};
}
