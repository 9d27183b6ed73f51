/*
 * Ties a 2D collider to the physics world through m_link, which is null while it has no place
 * there. The setters for offset, trigger and density store the value first and then, if linked,
 * have the world rebuild the shape or update the body's mass. Bounds and touch queries go through
 * the link's fixtures and pairs, and give an empty box or false without them. The accessors at the
 * end lead from a collision or ray hit to its object, or to null.
 */
#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/Core2D.h"
#include "platform/physics/detail/PhysicsWorld2D.h"

namespace Platform
{

using Detail::PhysicsWorld2D;

Collider2D::~Collider2D()
{
    if (m_link)
    {
        PhysicsWorld2D::Get().RemoveCollider(*this, false);
    }
}

void Collider2D::OnEnabled()
{
    PhysicsWorld2D::Get().AddCollider(*this);
}

void Collider2D::OnDisabled()
{
    if (m_link)
    {
        PhysicsWorld2D::Get().RemoveCollider(*this);
    }
}

void Collider2D::OnTransformParentChanged()
{
    if (m_link)
    {
        PhysicsWorld2D::Get().ReattachCollider(*this);
    }
}

void Collider2D::ShapeChanged()
{
    if (m_link)
    {
        PhysicsWorld2D::Get().RebuildShape(*m_link, false);
    }
}

void Collider2D::SetOffset(Vector2 offset)
{
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
    {
        Log::Error("A collider offset must be a finite number.");
        return;
    }
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger)
{
    if (trigger == m_isTrigger)
    {
        return;
    }
    m_isTrigger = trigger;
    // Touching pairs end and begin again as the new kind.
    if (m_link)
    {
        PhysicsWorld2D::Get().RebuildShape(*m_link, true);
    }
}

void Collider2D::SetDensity(float density)
{
    // The finite test is needed beside the comparison: NaN < 0 is false, so NaN would otherwise be
    // stored.
    if (!std::isfinite(density) || density < 0.0f)
    {
        Log::Error("A collider density must be a finite number of at least 0.");
        return;
    }
    m_density = density;
    if (m_link && m_link->body)
    {
        PhysicsWorld2D::Get().UpdateMass(*m_link->body);
    }
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material)
{
    // Only the pointer is kept. Friction and Bounciness read through it on each call, so a later
    // edit to a shared material shows in them at once.
    m_material = std::move(material);
}

float Collider2D::Friction() const
{
    return m_material ? m_material->friction : DEFAULT_FRICTION;
}
float Collider2D::Bounciness() const
{
    return m_material ? m_material->bounciness : 0.0f;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const
{
    // Read from the link rather than by climbing the parents, so it is null while the collider is
    // unlinked.
    return m_link && m_link->body ? m_link->body->rigidbody : nullptr;
}

Bounds Collider2D::GetBounds() const
{
    const Vector3 origin = Owner() ? GetTransform().Position() : Vector3{};
    if (!m_link || !m_link->body || m_link->fixtures.empty())
    {
        return Bounds(origin, Vector3::Zero());
    }
    PhysicsWorld2D::Get().Prepare();
    // Nothing tested before Prepare is relied on after it; fixtures[0] below needs at least one
    // entry.
    if (!m_link || !m_link->body || m_link->fixtures.empty())
    {
        return Bounds(origin, Vector3::Zero());
    }
    const b2Transform& xf = m_link->body->body->GetTransform();
    // Seeded with the first fixture's box, because a box starting at zero would stretch the bounds
    // to the world origin.
    b2AABB box = Detail::CoreBounds(Detail::CoreOf(*m_link->fixtures[0]), xf);
    for (std::size_t i = 1; i < m_link->fixtures.size(); ++i)
    {
        box.Combine(Detail::CoreBounds(Detail::CoreOf(*m_link->fixtures[i]), xf));
    }
    Bounds bounds;
    // Both corners take the object's z, so the box has no depth.
    bounds.SetMinMax({box.lowerBound.x, box.lowerBound.y, origin.z},
                     {box.upperBound.x, box.upperBound.y, origin.z});
    return bounds;
}

bool Collider2D::IsTouching(const Collider2D& other) const
{
    if (!m_link || !other.m_link)
    {
        return false;
    }
    return PhysicsWorld2D::Get().FindPair(*m_link, *other.m_link) != nullptr;
}

bool Collider2D::IsTouchingLayers(int layerMask) const
{
    if (!m_link)
    {
        return false;
    }
    const PhysicsWorld2D& world = PhysicsWorld2D::Get();
    // Pairs are chained by slot number and a negative slot ends the chain. A record belongs to two
    // colliders, so NextPairOf has to be told whose chain to follow.
    for (std::int32_t slot = m_link->firstPair; slot >= 0; slot = world.NextPairOf(slot, *m_link))
    {
        const Detail::PairRecord& record = world.Pair(slot);
        const Detail::ColliderLink* other = record.linkA == m_link ? record.linkB : record.linkA;
        // Bit n of the mask stands for layer n: a mask of 5 (binary 101) accepts layers 0 and 2.
        if ((static_cast<std::uint32_t>(layerMask) >> other->layer) & 1u)
        {
            return true;
        }
    }
    return false;
}

const ContactPoint2D& Collision2D::GetContact(int index) const
{
    // An index out of range gets this shared default contact, so the function has something to
    // refer to. contactCount must not exceed the size of contacts, as it is the only upper bound
    // checked.
    static const ContactPoint2D s_none{};
    return index >= 0 && index < contactCount ? contacts[static_cast<std::size_t>(index)] : s_none;
}

SceneObject* Collision2D::GetSceneObject() const
{
    Collider2D* other = collider.Get();
    return other ? other->Owner() : nullptr;
}

Transform* Collision2D::GetTransform() const
{
    SceneObject* object = GetSceneObject();
    return object ? &object->GetTransform() : nullptr;
}

Transform* RaycastHit2D::GetTransform() const
{
    Collider2D* hit = collider.Get();
    return hit ? &hit->GetTransform() : nullptr;
}

} // namespace Platform
