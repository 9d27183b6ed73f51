#include "brick/game/functions/Function.h"

#include "brick/game/cells/Cell.h"

namespace Talvor::Function
{

void Function::Initialize(Cell& owner)
{
    m_owner = &owner;
}

Cell* Function::Owner() const
{
    return m_owner.Get();
}

} // namespace Talvor::Function
