#pragma once
// The base of the behaviours a board cell carries that act on the game when a ball passes
// through the cell or when the cell is destroyed.

#include <string_view>

#include "brick/game/functions/FunctionTypes.h"
#include "platform/core/Component.h"

namespace Talvor
{
class Ball;
class Cell;
class IPlayBoard;
} // namespace Talvor

namespace Talvor::Function
{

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

    Cell* Owner() const;

protected:
    Platform::Handle<Cell> m_owner;
};

} // namespace Talvor::Function
