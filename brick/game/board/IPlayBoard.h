#pragma once
// What the board's cells, balls and cell functions ask of the board. The play board implements
// it; tests drive the cells against small stand-ins.

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

namespace Talvor
{

class Ball;
class Cell;
class Destroyable;
class Entity;

class IPlayBoard
{
public:
    virtual ~IPlayBoard() = default;

    // The component the board lives in (entities keep a handle to it).
    virtual Platform::Component& BoardComponent() = 0;

    // Local position (in the cell layer) of slot (x, y) for the entity; a cell is centred over
    // the slots it covers.
    virtual Platform::Vector3 GetPositionInBoard(const Entity& entity, int x, int y) const = 0;
    // Parent of attached entities.
    virtual Platform::Transform* BaseTransform() const = 0;
    // Colour band of a durability; -1 without bands.
    virtual int GetColorIndex(int durability) const = 0;

    // Shared, rate-limited sounds.
    virtual void PlayHitSfx() = 0;
    virtual void PlayDestroySfx() = 0;
    virtual void PlayBounceSfx() = 0;
    virtual void PlayStrikerSfx() = 0;

    // Every destroyed entity reports here; true sends it back to the pool at once.
    virtual bool OnDestroyedEntity(Entity& entity) = 0;
    // A moving cell reached the bottom line.
    virtual void ForceFailed() = 0;

    // A ball entered a warp entrance.
    virtual void WarpOut(Ball& ball, Cell& inCell) = 0;
    // The brick filed for the object or its parent, or none.
    virtual Destroyable* FindDestroyable(const Platform::SceneObject& object) = 0;
    // A ball touched a wall.
    virtual void OnHitWall(const Platform::SceneObject& wall) = 0;
};

} // namespace Talvor
