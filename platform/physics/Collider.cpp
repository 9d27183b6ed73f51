/*
 * Enters a 3D collider in the physics world while it is enabled, and answers questions about its
 * shape. Bounds and single-collider rays work the shape out afresh from WorldShape on each call,
 * so they do not depend on being in the world. A non-negative m_index marks membership and guards
 * the calls that remove the collider or report a trigger change.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld3D.h"

namespace Platform
{

using Detail::PhysicsWorld3D;

void Collider::SetCenter(Vector3 center)
{
    m_center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger)
{
    if (m_isTrigger == trigger)
    {
        return;
    }
    m_isTrigger = trigger;
    if (m_index >= 0)
    {
        PhysicsWorld3D::Get().TriggerChanged(trigger);
    }
}

Collider::~Collider()
{
    // The derived part is already gone here and WorldShape is pure virtual, so removal must not
    // ask for the shape.
    if (m_index >= 0)
    {
        PhysicsWorld3D::Get().Remove(*this);
    }
}

void Collider::OnEnabled()
{
    PhysicsWorld3D::Get().Add(*this);
}

void Collider::OnDisabled()
{
    if (m_index >= 0)
    {
        PhysicsWorld3D::Get().Remove(*this);
    }
}

Rigidbody* Collider::AttachedRigidbody() const
{
    // The climb starts at the collider's own object and passes over disabled or inactive bodies,
    // so one further up can still be found.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
    {
        Rigidbody* body = t->GetSceneObject().GetComponent<Rigidbody>();
        if (body && body->IsActiveAndEnabled())
        {
            return body;
        }
    }
    return nullptr;
}

Bounds Collider::GetBounds() const
{
    return WorldShape().WorldBounds();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    float distance = 0.0f;
    Vector3 normal{};
    if (!Detail::RayShape(WorldShape(), ray, maxDistance, distance, normal))
    {
        return false;
    }
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(this);
    hit.rigidbody = AttachedRigidbody();
    return true;
}

Transform* RaycastHit::GetTransform() const
{
    Collider* hit = collider.Get();
    return hit ? &hit->GetTransform() : nullptr;
}

} // namespace Platform
