#pragma once
// A rectangle shape component's rectangle, in its object's plane.

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "uni/zones/TouchZoneBase.h"

namespace UniUtilities
{
class RectangleShape;
}

namespace UniButton
{

class TouchZone_RectangleShape : public TouchZoneBase
{
public:
    // Designer values. Without a shape nothing is inside.
    Platform::Handle<UniUtilities::RectangleShape> rectangleShape;
    bool invertZone{false};

    // The screen point on the shape's plane in world space, handed out whether inside the
    // rectangle or not (zero when it misses the plane); the answer is whether it is inside. False
    // without a camera or a shape.
    bool Project(Platform::Vector2 point, Platform::Vector3& worldPoint) const;

protected:
    bool ContainsScreenPointThrough(Platform::Vector2 point, const Platform::Camera& camera) const override;
};

} // namespace UniButton
