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

struct TouchZone_RectangleShapeValues
{
    // Designer values. Without a shape nothing is inside.
    Platform::Handle<UniUtilities::RectangleShape> rectangleShape;
    bool invertZone{false};

    friend bool operator==(const TouchZone_RectangleShapeValues&,
                           const TouchZone_RectangleShapeValues&) = default;
};

class TouchZone_RectangleShape : public TouchZoneBase, public TouchZone_RectangleShapeValues
{
public:
    TouchZone_RectangleShape() = default;
    TouchZone_RectangleShape(const TouchZone_RectangleShape& other)
        : TouchZoneBase(other), TouchZone_RectangleShapeValues(other)
    {
    }

    // The screen point on the shape's plane in world space, handed out whether inside the
    // rectangle or not (zero when it misses the plane); the answer is whether it is inside. False
    // without a camera or a shape.
    bool Project(Platform::Vector2 point, Platform::Vector3& worldPoint) const;

protected:
    bool ContainsScreenPointThrough(Platform::Vector2 point, const Platform::Camera& camera) const override;
};

} // namespace UniButton
