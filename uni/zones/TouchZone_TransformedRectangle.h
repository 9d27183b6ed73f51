#pragma once
// A rectangle in the zone's own transform's local plane.

#include "platform/math/Color.h"
#include "uni/geometry/Rectangle.h"
#include "uni/zones/TouchZoneBase.h"

namespace UniButton
{

class TouchZone_TransformedRectangle : public TouchZoneBase
{
public:
    // Designer values.
    UniUtilities::Rectangle rectangle;
    Platform::Color gizmoColor{Platform::Color::Red()};

protected:
    bool ContainsScreenPointThrough(Platform::Vector2 point, const Platform::Camera& camera) const override
    {
        return rectangle.Contains(GetTransform(), camera, point);
    }
};

} // namespace UniButton
