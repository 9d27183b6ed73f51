#pragma once
// A scene component holding a transformed polygon for authoring (the unit square until changed).
// The outline drawing for authoring has no counterpart here: the runtime has no debug drawing.

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "uni/geometry/Polygon2DWithTransform.h"

namespace UniUtilities
{

struct PolygonShapeValues
{
    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    Platform::Color gizmoColor{Platform::Color::Red()};

    friend bool operator==(const PolygonShapeValues&, const PolygonShapeValues&) = default;
};

class PolygonShape : public Platform::Component, public PolygonShapeValues
{
public:
    PolygonShape() = default;
    PolygonShape(const PolygonShape& other) : Platform::Component(other), PolygonShapeValues(other) {}
};

} // namespace UniUtilities
