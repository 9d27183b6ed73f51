/*
 * Tests the rectangle against the zone's own transform, fetched anew for each test, so the area
 * follows the zone's object.
 */
#pragma once
// A rectangle in the zone's own transform's local plane.

#include "platform/math/Color.h"
#include "uni/geometry/Rectangle.h"
#include "uni/zones/TouchZoneBase.h"

namespace UniButton
{

struct TouchZone_TransformedRectangleValues
{
    // Designer values.
    UniUtilities::Rectangle rectangle;
    // Plays no part in the hit test but does count in the comparison below, so values that differ
    // only in colour are unequal.
    Platform::Color gizmoColor{Platform::Color::Red()};

    friend bool operator==(const TouchZone_TransformedRectangleValues&,
                           const TouchZone_TransformedRectangleValues&) = default;
};

class TouchZone_TransformedRectangle : public TouchZoneBase, public TouchZone_TransformedRectangleValues
{
public:
    TouchZone_TransformedRectangle() = default;
    // A field added to the values struct is copied through its implicit copy constructor; one
    // added to this class itself would have to be listed here.
    TouchZone_TransformedRectangle(const TouchZone_TransformedRectangle& other)
        : TouchZoneBase(other), TouchZone_TransformedRectangleValues(other)
    {
    }

protected:
    bool ContainsScreenPointThrough(Platform::Vector2 point, const Platform::Camera& camera) const override
    {
        return rectangle.Contains(GetTransform(), camera, point);
    }
};

} // namespace UniButton
