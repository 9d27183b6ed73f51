/*
 * Holds the box's size as non-negative full lengths and turns it into an oriented world box on
 * request, from the object's position, rotation and lossy scale.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/detail/Shape3D.h"

namespace Platform
{

void BoxCollider::SetSize(Vector3 size)
{
    m_size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    ShapeChanged();
}

Detail::Shape3D BoxCollider::WorldShape() const
{
    const Transform& transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    Detail::Shape3D shape;
    shape.kind = Detail::Shape3D::Kind::Box;
    shape.centre = transform.TransformPoint(Center());
    shape.axes[0] = rotation * Vector3::Right();
    shape.axes[1] = rotation * Vector3::Up();
    shape.axes[2] = rotation * Vector3::Forward();
    // Half extents stay positive even under a mirroring scale: a size of 2 with a scale of -3
    // gives 3.
    shape.half = {std::fabs(m_size.x * scale.x) * 0.5f, std::fabs(m_size.y * scale.y) * 0.5f,
                  std::fabs(m_size.z * scale.z) * 0.5f};
    return shape;
}

} // namespace Platform
