/*
 * Leaves the camera to the base, whose public test resolves it and calls the override here; the
 * override passes the screen point on to the polygon as it came.
 */
#pragma once
// A convex polygon in a transform's local plane (the unit square until a scene sets it).

#include "platform/math/Color.h"
#include "uni/geometry/Polygon2DWithTransform.h"
#include "uni/zones/TouchZoneBase.h"

namespace UniButton
{

struct TouchZone_TransformedPolygonValues
{
    // Designer values.
    UniUtilities::Polygon2DWithTransform polygon{UniUtilities::EPolygonPrimitive::Square};
    Platform::Color gizmoColor{Platform::Color::Red()};

    // Covers the polygon and the colour only; the camera handle sits in TouchZoneBaseValues, which
    // has its own comparison.
    friend bool operator==(const TouchZone_TransformedPolygonValues&,
                           const TouchZone_TransformedPolygonValues&) = default;
};

class TouchZone_TransformedPolygon : public TouchZoneBase, public TouchZone_TransformedPolygonValues
{
public:
    TouchZone_TransformedPolygon() = default;
    // Both bases must be named here: one left out would be default-constructed, and the copy would
    // lose its camera or its polygon.
    TouchZone_TransformedPolygon(const TouchZone_TransformedPolygon& other)
        : TouchZoneBase(other), TouchZone_TransformedPolygonValues(other)
    {
    }

protected:
    bool ContainsScreenPointThrough(Platform::Vector2 point, const Platform::Camera& camera) const override
    {
        return polygon.ContainsAsConvex(point, camera);
    }
};

} // namespace UniButton
