#pragma once
// Cubic Bézier evaluation and the sampling of a piecewise curve into vertex and tangent lists.

#include <span>
#include <vector>

#include "platform/math/Vector3.h"
#include "uni/bezier/BezierControlPoint.h"

namespace UniUtilities
{

struct BezierCurveUtility
{
    static Platform::Vector3 EvaluateBezier(float t, Platform::Vector3 p0, Platform::Vector3 p1,
                                            Platform::Vector3 p2, Platform::Vector3 p3);
    // The derivative, not normalised.
    static Platform::Vector3 EvaluateBezierTangent(float t, Platform::Vector3 p0, Platform::Vector3 p1,
                                                   Platform::Vector3 p2, Platform::Vector3 p3);

    // verticesBySegment samples per segment, both ends included, so the point two segments share
    // comes twice in a row: (points - 1) x verticesBySegment vertices. One sample per segment takes
    // its start. Fewer than two points or no samples give an empty list.
    static std::vector<Platform::Vector3> ComputeVertices(std::span<const BezierControlPoint> controlPoints,
                                                          int verticesBySegment);
    static void ComputeVertices(std::span<const BezierControlPoint> controlPoints, int verticesBySegment,
                                std::vector<Platform::Vector3>& vertices);
    // One tangent per vertex of ComputeVertices.
    static std::vector<Platform::Vector3> ComputeTangents(std::span<const BezierControlPoint> controlPoints,
                                                          int verticesBySegment);
    static void ComputeTangents(std::span<const BezierControlPoint> controlPoints, int verticesBySegment,
                                std::vector<Platform::Vector3>& tangents);
};

} // namespace UniUtilities
