/*
 * Finds the bricks around a cell through physics queries and appends them to the caller's list.
 * Line searches cast rays and the area search overlaps a box; both query a single layer and leave
 * it to Append() whether a collider counts. Lists are added to, not cleared, so the returned
 * counts cover just the new entries.
 */
#include "brick/game/functions/Function.h"

#include "brick/game/cells/Destroyable.h"
#include "brick/game/config/Configure.h"
#include "platform/physics/Physics2D.h"

namespace Talvor::Function
{

namespace
{
int DestroyableMask()
{
    // The queries take one bit per layer: layer 8 gives 1 << 8 = 256.
    return 1 << Configure::Current().m_destroyableLayer;
}
} // namespace

void Function::Initialize(Cell& owner)
{
    m_owner = &owner;
}

Cell* Function::Owner() const
{
    return m_owner.Get();
}

int Function::GetDestroyable(EffectiveRange range, TargetList& list) const
{
    switch (range)
    {
    case EffectiveRange::Horizontal:
        return GetDestroyableOnHorizontal(list);
    case EffectiveRange::Vertical:
        return GetDestroayableOnVertical(list);
    case EffectiveRange::Cross:
        return GetDestroyableOnCross(list);
    // None and Range end here with the list untouched; an area needs a size, so it goes through
    // GetDestroyableInBoxedRange().
    default:
        return 0;
    }
}

bool Function::Append(const Platform::Collider2D& collider, TargetList& list) const
{
    Destroyable* brick = collider.GetComponent<Destroyable>();
    if (!brick)
    {
        // The collider may sit on a child of the brick's object; the search goes one level up and
        // no further.
        if (const Platform::Transform* parent = collider.GetTransform().Parent())
        {
            brick = parent->GetSceneObject().GetComponent<Destroyable>();
        }
    }
    // Both sides compare as Entity pointers. Without an owner the cast gives null, which no found
    // brick equals, so none is left out.
    if (!brick || brick == static_cast<const Entity*>(Owner()))
    {
        return false;
    }
    list.emplace_back(brick);
    return true;
}

int Function::Ray(Platform::Vector2 direction, TargetList& list) const
{
    const Platform::Vector3 from = GetTransform().Position();
    int added = 0;
    for (const Platform::RaycastHit2D& hit : Platform::Physics2D::RaycastAll(
             {from.x, from.y}, direction, Platform::Physics2D::UNLIMITED, DestroyableMask()))
    {
        if (const Platform::Collider2D* collider = hit.collider.Get())
        {
            added += Append(*collider, list) ? 1 : 0;
        }
    }
    return added;
}

int Function::GetDestroyableOnHorizontal(TargetList& list) const
{
    return Ray(Platform::Vector2::Right(), list) + Ray(Platform::Vector2::Left(), list);
}

int Function::GetDestroayableOnVertical(TargetList& list) const
{
    return Ray(Platform::Vector2::Up(), list) + Ray(Platform::Vector2::Down(), list);
}

int Function::GetDestroyableOnCross(TargetList& list) const
{
    return GetDestroyableOnHorizontal(list) + GetDestroayableOnVertical(list);
}

int Function::GetDestroyableInBoxedRange(float size, TargetList& list) const
{
    const Platform::Vector3 at = GetTransform().Position();
    const Platform::Vector3 scale = GetTransform().LossyScale();
    int added = 0;
    // A size of 2 at scale 1.5 gives a box 3 wide; the angle of 0 keeps it aligned with the axes.
    for (const Platform::Collider2D* collider : Platform::Physics2D::OverlapBoxAll(
             {at.x, at.y}, {size * scale.x, size * scale.y}, 0.0f, DestroyableMask()))
    {
        added += Append(*collider, list) ? 1 : 0;
    }
    return added;
}

} // namespace Talvor::Function
