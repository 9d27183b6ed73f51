/*
 * Holds the owning cell and the rest position taken at deployment, and leaves an action switched
 * off after initialisation.
 */
#include "brick/game/actions/Action.h"

#include "brick/game/cells/Cell.h"

namespace Talvor::Action
{

void Action::Initialize(Cell& owner)
{
    m_owner = &owner;
    SetEnabled(false);
}

void Action::OnDeployed()
{
    if (Cell* owner = Owner())
    {
        m_deployedPosition = owner->GetTransform().LocalPosition();
    }
}

Cell* Action::Owner() const
{
    return m_owner.Get();
}

} // namespace Talvor::Action
