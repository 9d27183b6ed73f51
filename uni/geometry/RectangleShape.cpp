/*
 * Binds the stored rectangle to the component's own transform. Apart from the world size, which is
 * computed here, the calls forward to the rectangle with GetTransform() filled in, so results
 * follow the transform as it is at the time of the call.
 */
#include "uni/geometry/RectangleShape.h"

#include "platform/core/Transform.h"

using Platform::Camera;
using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;

namespace UniUtilities
{

Vector2 RectangleShape::LossyWorldSize() const
{
    // Only the size counts, not the rectangle's offset: a lossy scale of (2, 3) on a 1 by 0.5
    // rectangle gives (2, 1.5).
    const Vector3 lossy = GetTransform().LossyScale();
    return {lossy.x * rectangle.width, lossy.y * rectangle.height};
}

bool RectangleShape::Project(const Camera& camera, Vector2 screenPoint, Vector3& worldPoint) const
{
    return rectangle.Project(GetTransform(), camera, screenPoint, worldPoint);
}

bool RectangleShape::Contains(const Camera& camera, Vector2 screenPoint) const
{
    return rectangle.Contains(GetTransform(), camera, screenPoint);
}

std::vector<Vector3> RectangleShape::GetWorldVertices() const
{
    return rectangle.GetWorldVertices(GetTransform());
}

std::vector<Vector3> RectangleShape::GetScreenAlignedVertices(const Camera* camera) const
{
    return rectangle.GetScreenAlignedVertices(GetTransform(), camera);
}

Rect RectangleShape::GetScreenAlignedRectangle(const Camera* camera) const
{
    return rectangle.GetScreenAlignedRectangle(GetTransform(), camera);
}

Rect RectangleShape::GetViewportAlignedRectangle(const Camera* camera) const
{
    return rectangle.GetViewportAlignedRectangle(GetTransform(), camera);
}

} // namespace UniUtilities
