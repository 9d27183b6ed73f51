#pragma once
// The base of the behaviours a board cell carries that act on the game when a ball passes
// through the cell or when the cell is destroyed, with the target searches they share.

#include <string_view>
#include <vector>

#include "brick/game/cells/EntityRef.h"
#include "brick/game/functions/FunctionTypes.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Collider2D.h"

namespace Talvor
{
class Ball;
class Cell;
class Destroyable;
class IPlayBoard;
} // namespace Talvor

namespace Talvor::Function
{

// Targets as the searches find them; a brick destroyed meanwhile reads as gone.
using TargetList = std::vector<EntityRef<Destroyable>>;

class Function : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Function.Function";

    Function() = default;
    Function(const Function& other) : Behaviour(other) {}

    // Keeps the owner.
    virtual void Initialize(Cell& owner);
    // A ball entered the owner.
    virtual void OnTrigger(IPlayBoard& /*playBoard*/, Ball& /*ball*/) {}
    // The owner was destroyed while in play.
    virtual void OnInvalidated() {}
    // A warp exit (balls arrive here from warp entrances).
    virtual bool IsWarpExit() const { return false; }

    Cell* Owner() const;

    // Each appends the bricks it finds (never the owner) and returns how many.
    int GetDestroyable(EffectiveRange range, TargetList& list) const;
    // A ray to the right, then one to the left, over the whole board, nearest first.
    int GetDestroyableOnHorizontal(TargetList& list) const;
    // A ray up, then one down.
    int GetDestroayableOnVertical(TargetList& list) const;
    int GetDestroyableOnCross(TargetList& list) const;
    // Every brick overlapping a box of side `size` (times the function's scale) around it.
    int GetDestroyableInBoxedRange(float size, TargetList& list) const;

protected:
    Platform::Handle<Cell> m_owner;

private:
    int Ray(Platform::Vector2 direction, TargetList& list) const;
    bool Append(const Platform::Collider2D& collider, TargetList& list) const;
};

} // namespace Talvor::Function
