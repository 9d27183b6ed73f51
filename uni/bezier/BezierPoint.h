#pragma once
// One point of a BezierCurve, on its own object. The left handle shapes the segment arriving at
// the point, the right handle the segment leaving it; a missing handle lies on the point.

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "uni/bezier/BezierTangentPoint.h"

namespace UniUtilities
{

struct BezierPointValues
{
    struct GizmoParameters
    {
        Platform::Color pointColor{Platform::Color::Cyan()};

        friend bool operator==(const GizmoParameters&, const GizmoParameters&) = default;
    };
    Platform::Handle<BezierTangentPoint> leftTangent;
    Platform::Handle<BezierTangentPoint> rightTangent;
    GizmoParameters gizmo;

    friend bool operator==(const BezierPointValues&, const BezierPointValues&) = default;
};

class BezierPoint : public Platform::Component, public BezierPointValues
{
public:
    BezierPoint() = default;
    BezierPoint(const BezierPoint& other) : Platform::Component(other), BezierPointValues(other) {}
};

} // namespace UniUtilities
