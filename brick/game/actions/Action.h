#pragma once
// The base of the behaviours that animate a board cell in place. The cell switches its actions on
// while it is in play and off while it is not, and tells them when it is placed, when the rows
// have scrolled and when its turn state is stored and restored.

#include <string_view>

#include "brick/game/actions/ActionTypes.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Talvor
{
class Cell;
}

namespace Talvor::Action
{

class Action : public Platform::Behaviour
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Action.Action";

    Action() = default;
    Action(const Action& other) : Behaviour(other) {}

    // Keeps the owner and switches the action off.
    virtual void Initialize(Cell& owner);
    // The cell's position relative to its parent becomes the rest position.
    virtual void OnDeployed();
    virtual void OnScrollDown() {}
    virtual void StoreCurrentState() {}
    virtual void ResetoreState() {}

    Cell* Owner() const;
    Platform::Vector3 m_deployedPosition{};

protected:
    Platform::Handle<Cell> m_owner;
};

} // namespace Talvor::Action
