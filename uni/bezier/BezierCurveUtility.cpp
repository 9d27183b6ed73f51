/*
 * Evaluates one cubic segment from four absolute points, and samples a chain of segments with
 * either the position or the derivative formula. Both kinds of list come from the same loop and
 * differ only in the evaluator passed in, which keeps vertices and tangents matched index by
 * index. The forms with an output list clear and refill it, so a caller can reuse its storage; the
 * others wrap them and return a new list.
 */
#include "uni/bezier/BezierCurveUtility.h"

using Platform::Vector3;

namespace UniUtilities
{

namespace
{
using Evaluator = Vector3 (*)(float, Vector3, Vector3, Vector3, Vector3);

void Sample(std::span<const BezierControlPoint> controlPoints, int verticesBySegment, Evaluator evaluate,
            std::vector<Vector3>& out)
{
    out.clear();
    if (controlPoints.size() < 2 || verticesBySegment <= 0)
    {
        return;
    }
    // A single sample per segment would divide 0 by 0: it takes the segment's start instead.
    const float lastSample = verticesBySegment > 1 ? static_cast<float>(verticesBySegment - 1) : 1.0f;
    for (std::size_t k = 0; k + 1 < controlPoints.size(); ++k)
    {
        const BezierControlPoint& a = controlPoints[k];
        const BezierControlPoint& b = controlPoints[k + 1];
        for (int i = 0; i < verticesBySegment; ++i)
        {
            // Three samples fall on 0, 0.5 and 1. Tangents are offsets, so adding them to their
            // points gives the two inner control points: the right one of the start and the left
            // one of the end.
            out.push_back(evaluate(static_cast<float>(i) / lastSample, a.position,
                                   a.position + a.rightTangent, b.position + b.leftTangent, b.position));
        }
    }
}
} // namespace

Vector3 BezierCurveUtility::EvaluateBezier(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
{
    const float a = 1.0f - t;
    // The four weights add up to 1, for example 0.125, 0.375, 0.375 and 0.125 at t = 0.5.
    return p0 * (a * (a * a)) + p1 * (a * a * 3.0f * t) + p2 * (t * t * (a * 3.0f)) + p3 * (t * t * t);
}

Vector3 BezierCurveUtility::EvaluateBezierTangent(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3)
{
    const float a = 1.0f - t;
    // These weights add up to 0, so moving all four points together leaves the result alone. At t
    // = 0 it is 3 * (p1 - p0), which is zero when the start handle lies on its point.
    return p0 * (-3.0f * a * a) + p1 * (3.0f * a * a - 6.0f * a * t) + p2 * (6.0f * a * t - 3.0f * t * t) +
           p3 * (3.0f * t * t);
}

std::vector<Vector3> BezierCurveUtility::ComputeVertices(std::span<const BezierControlPoint> controlPoints,
                                                         int verticesBySegment)
{
    std::vector<Vector3> vertices;
    ComputeVertices(controlPoints, verticesBySegment, vertices);
    return vertices;
}

void BezierCurveUtility::ComputeVertices(std::span<const BezierControlPoint> controlPoints,
                                         int verticesBySegment, std::vector<Vector3>& vertices)
{
    Sample(controlPoints, verticesBySegment, &EvaluateBezier, vertices);
}

std::vector<Vector3> BezierCurveUtility::ComputeTangents(std::span<const BezierControlPoint> controlPoints,
                                                         int verticesBySegment)
{
    std::vector<Vector3> tangents;
    ComputeTangents(controlPoints, verticesBySegment, tangents);
    return tangents;
}

void BezierCurveUtility::ComputeTangents(std::span<const BezierControlPoint> controlPoints,
                                         int verticesBySegment, std::vector<Vector3>& tangents)
{
    Sample(controlPoints, verticesBySegment, &EvaluateBezierTangent, tangents);
}

} // namespace UniUtilities
