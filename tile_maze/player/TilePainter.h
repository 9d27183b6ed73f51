#pragma once
// Covers every cell the ball passes, in each physics step of a move and once more at its end,
// from the move's start cell up to the cell closest to the ball.

#include "platform/core/Component.h"

class GridHelper;
class OrvanaPlayerController;
class Tile;

struct TilePainterValues
{
    Platform::Handle<OrvanaPlayerController> playerController;

    friend bool operator==(const TilePainterValues&, const TilePainterValues&) = default;
};

class TilePainter : public Platform::Behaviour, public TilePainterValues
{
public:
    TilePainter() = default;
    TilePainter(const TilePainter& other) : Behaviour(other), TilePainterValues(other) {}

    bool IsMoving() const { return m_isMoving; }
    bool IsHorizontalMovement() const { return m_isHorizontalMovement; }
    bool IsGrowingMovement() const { return m_isGrowingMovement; }

    void OnStarted() override;
    void OnPhysicsStep() override;

private:
    void Init();
    void OnPlayerMovementStarted(Tile* start, Tile* end);
    void OnPlayerMovementEnded();
    void PaintTiles();

    bool m_isMoving{false};
    bool m_isHorizontalMovement{false};
    bool m_isGrowingMovement{false};
    Platform::Handle<GridHelper> gridHelper;
    Platform::Handle<Tile> _startMovementTile;
    Platform::Handle<Tile> _endMovementTile;
};
