/*
 * Turns the ball's position into covered cells. OnStarted waits for the player's initEvent; Init
 * then finds the grid helper, subscribes to the controller's move events and covers the cell under
 * the ball. The start of a move records its first cell and its axis, which PaintTiles reads until
 * the move ends.
 */
#include "tile_maze/player/TilePainter.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/grid/Tile.h"
#include "tile_maze/player/OrvanaPlayerController.h"
#include "tile_maze/player/Player.h"

using namespace Platform;

void TilePainter::OnStarted()
{
    OrvanaPlayerController* controller = playerController.Get();
    Player* owner = controller ? controller->player.Get() : nullptr;
    if (owner)
    {
        owner->initEvent.AddListener(
            [self = Handle<TilePainter>(this)]
            {
                // This listener is added without an owner, so it tests the handle before using the
                // painter.
                if (self)
                {
                    self->Init();
                }
            });
    }
}

void TilePainter::Init()
{
    OrvnGrid* grid = SceneSingleton<OrvnGrid>::GetInstance();
    gridHelper = grid ? grid->GetComponent<GridHelper>() : nullptr;
    if (OrvanaPlayerController* controller = playerController.Get())
    {
        controller->onPlayerMovementStartedEvent.AddListener(this, [this](Tile* start, Tile* end, EDirection)
                                                             { OnPlayerMovementStarted(start, end); });
        controller->onPlayerMovementEndedEvent.AddListener(this,
                                                           [this](Tile*, Tile*) { OnPlayerMovementEnded(); });
    }
    if (GridHelper* helper = gridHelper.Get())
    {
        if (Tile* closest = helper->GetClosestTile(GetTransform().Position()))
        {
            closest->CoverByPlayer(true);
        }
    }
}

void TilePainter::OnPlayerMovementStarted(Tile* start, Tile* end)
{
    m_isMoving = true;
    _startMovementTile = start;
    _endMovementTile = end;
    // Both cells must be non-null. A move from (2, 4) to (6, 4) is horizontal and growing; one
    // from (2, 4) to (2, 1) is vertical and not growing.
    m_isHorizontalMovement = start->X() != end->X();
    m_isGrowingMovement = m_isHorizontalMovement ? start->X() < end->X() : start->Y() < end->Y();
}

void TilePainter::OnPhysicsStep()
{
    PaintTiles();
}

void TilePainter::OnPlayerMovementEnded()
{
    // Paint before clearing the flag: PaintTiles returns at once when no move is on, and cells
    // reached since the last physics step would stay uncovered.
    PaintTiles();
    m_isMoving = false;
}

void TilePainter::PaintTiles()
{
    Tile* start = _startMovementTile.Get();
    GridHelper* helper = gridHelper.Get();
    if (!m_isMoving || !start || !helper)
    {
        return;
    }
    Tile* closest = helper->GetClosestTile(GetTransform().Position());
    if (!closest || closest == start)
    {
        return;
    }
    if (m_isHorizontalMovement)
    {
        const int y = start->Y();
        // The whole stretch is walked each time, so cells skipped between two steps are still
        // covered: start x 2 and closest x 5 give 2, 3, 4, 5. Taking min and max makes moves
        // towards lower x work as well.
        for (int x = std::min(start->X(), closest->X()); x <= std::max(start->X(), closest->X()); ++x)
        {
            if (Tile* tile = helper->TryGetCell(x, y))
            {
                tile->CoverByPlayer(false);
            }
        }
    }
    else
    {
        const int x = start->X();
        for (int y = std::min(start->Y(), closest->Y()); y <= std::max(start->Y(), closest->Y()); ++y)
        {
            if (Tile* tile = helper->TryGetCell(x, y))
            {
                tile->CoverByPlayer(false);
            }
        }
    }
}
