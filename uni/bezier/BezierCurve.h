#pragma once
// A piecewise cubic Bézier curve through its points, in world space. A percent from 0 to 1 runs
// across all segments, each segment taking an equal share whatever its length.
//
// Outside 0..1 a percent is held to the nearest end (not-a-number reads as 0). A curve without
// points stands at its own object's position with a zero tangent; a one-point curve stands at that
// point with a zero tangent. A missing handle lies on its point, and a missing point at the origin.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "uni/bezier/BezierControlPoint.h"
#include "uni/bezier/BezierPoint.h"

namespace UniUtilities
{

struct BezierCurveValues
{
    struct GizmoParameters
    {
        bool displayTangents{false};
        float tangentScale{1.0f};
        Platform::Color curveColor{Platform::Color::White()};
        Platform::Color tangentColor{Platform::Color::Cyan()};

        friend bool operator==(const GizmoParameters&, const GizmoParameters&) = default;
    };
    // The points in curve order.
    std::vector<Platform::Handle<BezierPoint>> points;
    // Authoring: refill points from the hierarchy (RefillPointsFromHierarchy), naming them.
    bool autoFill{true};
    bool autoName{false};
    int verticesBySegment{10};
    GizmoParameters gizmo;

    friend bool operator==(const BezierCurveValues&, const BezierCurveValues&) = default;
};

class BezierCurve : public Platform::Component, public BezierCurveValues
{
public:
    BezierCurve() = default;
    BezierCurve(const BezierCurve& other) : Platform::Component(other), BezierCurveValues(other) {}

    // The most samples one walk along the curve takes before it gives up (logged).
    static constexpr int MAX_WALK_SAMPLES = 100000;

    // Fills points with the active BezierPoint components of this object and its descendants, in
    // hierarchy order; with autoName their objects are named "1", "2", ...
    void RefillPointsFromHierarchy();

    std::vector<BezierControlPoint> ComputeControlPoints() const;
    void ComputeControlPoints(std::vector<BezierControlPoint>& controlPoints) const;
    std::vector<Platform::Vector3> ComputeVertices() const;
    void ComputeVertices(std::vector<Platform::Vector3>& vertices) const;
    std::vector<Platform::Vector3> ComputeTangents() const;
    void ComputeTangents(std::vector<Platform::Vector3>& tangents) const;

    Platform::Vector3 GetPoint(float percent) const;
    // The derivative at the percent, not normalised; at 1 the last segment's end tangent.
    Platform::Vector3 GetTangent(float percent) const;
    // The polyline through vertexCount equally spaced percents; 0 for fewer than two.
    float GetCurveLengthApproximation(int vertexCount) const;
    // Walks from beginPercent in steps of stepInPercent until the chord lengths add up to distance
    // (the first sample at or beyond it) or the curve ends (endPercent 1). A distance of 0 or less
    // stays at beginPercent. A step of 0 or less (or not a number) is refused with a warning and
    // also stays; a walk that stops advancing or runs out of samples ends where it got to.
    Platform::Vector3 GetPointAlongTheCurve(float beginPercent, float distance, float& endPercent,
                                            float stepInPercent, float threshold) const;

private:
    // Reused by the sampling so that a rebuild every frame allocates nothing.
    mutable std::vector<BezierControlPoint> m_controlPointsScratch;
};

} // namespace UniUtilities
