/*
 * Turns the collider's local centre and radius into the world-space sphere that the 3D shape tests
 * work on.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/detail/Shape3D.h"

namespace Platform
{

void SphereCollider::SetRadius(float radius)
{
    m_radius = std::max(radius, 0.0f);
    ShapeChanged();
}

Detail::Shape3D SphereCollider::WorldShape() const
{
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    Detail::Shape3D shape;
    shape.kind = Detail::Shape3D::Kind::Sphere;
    shape.centre = transform.TransformPoint(Center());
    // Absolute values keep a mirrored object's radius positive: radius 0.5 under scale (1, -3, 2)
    // gives 1.5.
    shape.radius = m_radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return shape;
}

} // namespace Platform
