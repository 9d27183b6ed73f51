/*
 * Asks one shape two things: the zone test, which applies invertZone, and a projection that hands
 * out the world point and ignores invertZone.
 */
#include "uni/zones/TouchZone_RectangleShape.h"

#include "uni/geometry/RectangleShape.h"

namespace UniButton
{

bool TouchZone_RectangleShape::Project(Platform::Vector2 point, Platform::Vector3& worldPoint) const
{
    const Platform::Camera* camera = GetCamera();
    // Set before the short-circuiting checks, so the caller reads zero even when no projection
    // runs.
    worldPoint = Platform::Vector3::Zero();
    return camera != nullptr && rectangleShape && rectangleShape->Project(*camera, point, worldPoint);
}

bool TouchZone_RectangleShape::ContainsScreenPointThrough(Platform::Vector2 point,
                                                          const Platform::Camera& camera) const
{
    const UniUtilities::RectangleShape* shape = rectangleShape.Get();
    return shape != nullptr && shape->Contains(camera, point) != invertZone;
}

} // namespace UniButton
