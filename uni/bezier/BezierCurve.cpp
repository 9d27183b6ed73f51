/*
 * Evaluates a curve through scene points, either as lists of samples or at a single percent.
 * Vertex and tangent lists start from a snapshot of points and handles, which BezierCurveUtility
 * samples; GetPoint and GetTangent pick one segment and read its points directly. Length and
 * walking build on GetPoint, so they measure straight chords between samples. The const vertex and
 * tangent calls share one scratch list, so two of them must not run at once on the same curve.
 */
#include "uni/bezier/BezierCurve.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "uni/bezier/BezierCurveUtility.h"

using Platform::Mathf;
using Platform::Vector3;

namespace UniUtilities
{

namespace
{
constexpr const char* REFUSED_STEP_WARNING =
    "A walk along a curve needs a positive step; it stays where it began.";
constexpr const char* STALLED_WALK_WARNING =
    "A walk along a curve stopped advancing; it ends where it got to.";
constexpr const char* LONG_WALK_WARNING = "A walk along a curve ran out of samples; it ends where it got to.";

Vector3 PositionOf(const Platform::Component* component)
{
    return component ? component->GetTransform().Position() : Vector3::Zero();
}

// The handle's position, or the point's own when the handle is missing.
Vector3 HandlePosition(const BezierPoint* point, bool right)
{
    if (!point)
    {
        return Vector3::Zero();
    }
    const BezierTangentPoint* handle = right ? point->rightTangent.Get() : point->leftTangent.Get();
    return handle ? PositionOf(handle) : PositionOf(point);
}

// Inside 0..1, not-a-number reading as 0.
float ClampPercent(float percent)
{
    // Comparisons with not-a-number are false, so it takes the 0 branch together with the
    // negatives.
    return percent >= 0.0f ? Mathf::Min(percent, 1.0f) : 0.0f;
}
} // namespace

void BezierCurve::RefillPointsFromHierarchy()
{
    points.clear();
    int counter = 0;
    for (BezierPoint* point : GetSceneObject().GetComponentsInChildren<BezierPoint>())
    {
        points.emplace_back(point);
        if (autoName)
        {
            point->GetSceneObject().SetName(std::to_string(++counter));
        }
    }
}

std::vector<BezierControlPoint> BezierCurve::ComputeControlPoints() const
{
    std::vector<BezierControlPoint> controlPoints;
    ComputeControlPoints(controlPoints);
    return controlPoints;
}

void BezierCurve::ComputeControlPoints(std::vector<BezierControlPoint>& controlPoints) const
{
    controlPoints.clear();
    for (const Platform::Handle<BezierPoint>& handle : points)
    {
        BezierControlPoint control;
        if (const BezierPoint* point = handle.Get())
        {
            control.position = PositionOf(point);
            control.leftTangent = HandlePosition(point, false) - control.position;
            control.rightTangent = HandlePosition(point, true) - control.position;
        }
        // A missing point still adds an entry, all zero, so the indices keep matching those of
        // points and the number of segments does not change.
        controlPoints.push_back(control);
    }
}

std::vector<Vector3> BezierCurve::ComputeVertices() const
{
    std::vector<Vector3> vertices;
    ComputeVertices(vertices);
    return vertices;
}

void BezierCurve::ComputeVertices(std::vector<Vector3>& vertices) const
{
    ComputeControlPoints(m_controlPointsScratch);
    BezierCurveUtility::ComputeVertices(m_controlPointsScratch, verticesBySegment, vertices);
}

std::vector<Vector3> BezierCurve::ComputeTangents() const
{
    std::vector<Vector3> tangents;
    ComputeTangents(tangents);
    return tangents;
}

void BezierCurve::ComputeTangents(std::vector<Vector3>& tangents) const
{
    ComputeControlPoints(m_controlPointsScratch);
    BezierCurveUtility::ComputeTangents(m_controlPointsScratch, verticesBySegment, tangents);
}

Vector3 BezierCurve::GetPoint(float percent) const
{
    const int n = static_cast<int>(points.size());
    if (n == 0)
    {
        return GetTransform().Position();
    }
    percent = ClampPercent(percent);
    // The end returns the last point itself, free of the rounding an evaluation could add.
    if (n == 1 || percent >= 1.0f)
    {
        return PositionOf(points.back().Get());
    }
    const int segments = n - 1;
    const float scaled = static_cast<float>(segments) * percent;
    // Four points make three segments: percent 0.5 scales to 1.5, so k is 1 and the segment is
    // evaluated at 0.5. The upper limit keeps k + 1 inside points if rounding lifts scaled to the
    // number of segments.
    const int k = Mathf::Min(Mathf::FloorToInt(scaled), segments - 1);
    const BezierPoint* from = points[static_cast<std::size_t>(k)].Get();
    const BezierPoint* to = points[static_cast<std::size_t>(k + 1)].Get();
    return BezierCurveUtility::EvaluateBezier(scaled - static_cast<float>(k), PositionOf(from),
                                              HandlePosition(from, true), HandlePosition(to, false),
                                              PositionOf(to));
}

Vector3 BezierCurve::GetTangent(float percent) const
{
    const int n = static_cast<int>(points.size());
    if (n < 2)
    {
        return Vector3::Zero();
    }
    const int segments = n - 1;
    const float scaled = static_cast<float>(segments) * ClampPercent(percent);
    // Percent 1 does reach this line, unlike in GetPoint: with three segments scaled is 3, k is
    // held at 2 and the last segment is evaluated at 1. Without the limit k + 1 would run past the
    // points.
    const int k = Mathf::Clamp(Mathf::FloorToInt(scaled), 0, segments - 1);
    const BezierPoint* from = points[static_cast<std::size_t>(k)].Get();
    const BezierPoint* to = points[static_cast<std::size_t>(k + 1)].Get();
    return BezierCurveUtility::EvaluateBezierTangent(scaled - static_cast<float>(k), PositionOf(from),
                                                     HandlePosition(from, true), HandlePosition(to, false),
                                                     PositionOf(to));
}

float BezierCurve::GetCurveLengthApproximation(int vertexCount) const
{
    if (vertexCount < 2)
    {
        return 0.0f;
    }
    // Dividing by one less than the count puts samples on both ends: five vertices fall on 0,
    // 0.25, 0.5, 0.75 and 1. Chords cut across bends, so apart from rounding the sum does not
    // exceed the true length, and more vertices bring it closer.
    const float last = static_cast<float>(vertexCount - 1);
    float length = 0.0f;
    Vector3 previous = GetPoint(0.0f);
    for (int i = 1; i < vertexCount; ++i)
    {
        const Vector3 p = GetPoint(static_cast<float>(i) / last);
        length += Vector3::Distance(previous, p);
        previous = p;
    }
    return length;
}

Vector3 BezierCurve::GetPointAlongTheCurve(float beginPercent, float distance, float& endPercent,
                                           float stepInPercent, float /*threshold*/) const
{
    Vector3 previous = GetPoint(beginPercent);
    endPercent = beginPercent;
    // Written as a negation so that a not-a-number distance also stays at the start; the step is
    // tested the same way below.
    if (!(distance > 0.0f))
    {
        return previous;
    }
    if (!(stepInPercent > 0.0f))
    {
        Platform::Log::Warning(REFUSED_STEP_WARNING);
        return previous;
    }
    float percent = beginPercent;
    float sum = 0.0f;
    for (int sample = 0; sample < MAX_WALK_SAMPLES; ++sample)
    {
        const float next = percent + stepInPercent;
        // A step that reaches the end finishes the walk there, without measuring the last stretch.
        // A walk that begins at 1 or beyond also ends here on its first step.
        if (next >= 1.0f)
        {
            endPercent = 1.0f;
            return GetPoint(1.0f);
        }
        // A step below float precision leaves the percent where it was: 0.5 + 0.000000001 is still
        // 0.5, and the remaining samples would all repeat the same point. A not-a-number
        // beginPercent stops here too.
        if (!(next > percent))
        {
            Platform::Log::Warning(STALLED_WALK_WARNING);
            endPercent = percent;
            return previous;
        }
        percent = next;
        const Vector3 p = GetPoint(percent);
        sum += Vector3::Distance(p, previous);
        previous = p;
        // No interpolation back to the exact distance: with samples 2 units apart and a distance
        // of 5 the sums run 2, 4, 6, and the third sample is returned, 1 unit too far. A smaller
        // step reduces the excess.
        if (sum >= distance)
        {
            endPercent = percent;
            return p;
        }
    }
    // Very small steps end here: 100000 steps of 0.000001 cover only about a tenth of the percent
    // range.
    Platform::Log::Warning(LONG_WALK_WARNING);
    endPercent = percent;
    return previous;
}

} // namespace UniUtilities
