/*
 * Does the geometry for several helpers: points on quadratic and cubic Bézier curves, the crossing
 * of two segments, and world points on a canvas. Both curve constructors fill their control points
 * through CopyControlPoints, so the evaluation methods can index them without checks. The methods
 * keep no state between calls; the nearest-parameter search works by sampling GetPoint.
 */
#include "helpers/CanvasExtensions.h"
#include "helpers/CubicBezierCurve.h"
#include "helpers/LineSegmentsIntersection.h"
#include "helpers/QuadraticBezierCurve.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using Platform::Vector2;
using Platform::Vector3;

namespace
{
constexpr std::string_view TOO_FEW_POINTS = "Bezier curve given too few control points; the rest are zero";
constexpr std::string_view NO_CAMERA = "WorldToCanvas: no camera to see the point through";

template <std::size_t N> std::array<Vector3, N> CopyControlPoints(std::span<const Vector3> points)
{
    std::array<Vector3, N> verts{};
    if (points.size() < N)
    {
        Platform::Log::Error(TOO_FEW_POINTS);
    }
    // Both bounds are needed: N drops surplus points, and the size keeps a short span from being
    // read past its end.
    for (std::size_t i = 0; i < N && i < points.size(); ++i)
    {
        verts[i] = points[i];
    }
    return verts;
}

constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t)
{
    // Unclamped, so that a t outside 0..1 extends the tangent just as GetPoint extends the curve.
    return Vector3::LerpUnclamped(a, b, t);
}
} // namespace

QuadraticBezierCurve::QuadraticBezierCurve(std::span<const Vector3> points)
    : controlVerts(CopyControlPoints<3>(points))
{
}

Vector3 QuadraticBezierCurve::GetPoint(float t) const
{
    return CalculateQuadraticBezierPoint(t, controlVerts[0], controlVerts[1], controlVerts[2]);
}

Vector3 QuadraticBezierCurve::GetPointEase(float t, bool useEaseOut) const
{
    // Only the parameter is eased, so the path stays the same and the speed along it changes. At t
    // = 0.5 easing out samples the curve at 0.875, easing in at 0.25.
    return GetPoint(useEaseOut ? easeOut(0.0f, 1.0f, t) : easeInCubic(0.0f, 1.0f, t));
}

Vector3 QuadraticBezierCurve::CalculateQuadraticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2)
{
    const float u = 1.0f - t;
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

float QuadraticBezierCurve::easeOut(float start, float end, float v)
{
    const float w = v - 1.0f;
    return (end - start) * (w * w * w + 1.0f) + start;
}

float QuadraticBezierCurve::easeInCubic(float start, float end, float v)
{
    // The share is squared: halfway through v the value has covered a quarter of the range.
    return (end - start) * v * v + start;
}

CubicBezierCurve::CubicBezierCurve(std::span<const Vector3> points)
    : controlVerts(CopyControlPoints<4>(points))
{
}

Vector3 CubicBezierCurve::GetPoint(float t) const
{
    const float u = 1.0f - t;
    return u * u * u * controlVerts[0] + 3.0f * u * u * t * controlVerts[1] +
           3.0f * u * t * t * controlVerts[2] + t * t * t * controlVerts[3];
}

Vector3 CubicBezierCurve::GetTangent(float t) const
{
    // For control points at x = 0, 1, 2, 3 and t = 0.5 these are 0.5, 1.5 and 2.5. The next level
    // gives 2 and 1, so the tangent is 1 where the derivative is 3.
    const Vector3 a = Lerp(controlVerts[0], controlVerts[1], t);
    const Vector3 b = Lerp(controlVerts[1], controlVerts[2], t);
    const Vector3 c = Lerp(controlVerts[2], controlVerts[3], t);
    return Lerp(b, c, t) - Lerp(a, b, t);
}

float CubicBezierCurve::GetClosestParam(Vector3 pos, float paramThreshold) const
{
    return GetClosestParamRec(pos, 0.0f, 1.0f, paramThreshold);
}

float CubicBezierCurve::GetClosestParamRec(Vector3 pos, float begin, float end, float threshold) const
{
    // A loop rather than recursion; the same halving.
    for (;;)
    {
        const float mid = (begin + end) / 2.0f;
        // The width halves each round: from 0..1 with a threshold of 0.01 it takes seven halvings,
        // down to 1/128.
        if (end - begin < threshold)
        {
            return mid;
        }
        // Floats cannot halve further: a threshold that small would never be reached.
        if (mid <= begin || mid >= end || !(end - begin > 0.0f))
        {
            // NaN bounds also end here, because the negated comparison is true for them.
            return mid;
        }
        // Each half is judged by its middle alone: on 0..1 the samples are at 0.25 and 0.75. A tie
        // keeps the upper half.
        const float a = (GetPoint((begin + mid) / 2.0f) - pos).SqrMagnitude();
        const float b = (GetPoint((mid + end) / 2.0f) - pos).SqrMagnitude();
        if (a < b)
        {
            end = mid;
        }
        else
        {
            begin = mid;
        }
    }
}

namespace LineSegmentsIntersection
{

bool Math2d::LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection)
{
    // Written on every path, so the caller gets zero whenever the result is false.
    intersection = Vector2::Zero();
    const Vector2 d1 = p2 - p1;
    const Vector2 d2 = p4 - p3;
    const float denominator = d1.x * d2.y - d1.y * d2.x;
    // Zero for parallel segments and for a segment of no length. Segments that overlap on one line
    // therefore count as not crossing.
    if (denominator == 0.0f)
    {
        return false;
    }
    // u is the share along p3-p4 and t the share along p1-p2; both ends are included, so touching
    // counts. For (0,0)-(2,2) and (0,2)-(2,0) the denominator is -8, both shares are 0.5 and the
    // crossing is (1,1).
    const float u = (d1.y * (p3.x - p1.x) - d1.x * (p3.y - p1.y)) / denominator;
    if (u < 0.0f || u > 1.0f)
    {
        return false;
    }
    const float t = ((p3.x - p1.x) * d2.y - (p3.y - p1.y) * d2.x) / denominator;
    if (t < 0.0f || t > 1.0f)
    {
        return false;
    }
    intersection = p1 + t * d1;
    return true;
}

} // namespace LineSegmentsIntersection

Vector2 CanvasExtensions::WorldToCanvas(const Platform::UI::Canvas& canvas, Vector3 worldPosition,
                                        const Platform::Camera* camera)
{
    if (!camera)
    {
        camera = Platform::Camera::Main();
    }
    if (!camera)
    {
        Platform::Log::Warning(NO_CAMERA);
        return Vector2::Zero();
    }
    const Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    const Vector2 size = Platform::UI::RectOf(canvas.GetSceneObject()).SizeDelta();
    // Viewport coordinates run from 0 to 1 from the lower left corner, so half the size is taken
    // off to measure from the centre. On a canvas 800 wide, 0.75 gives 600 - 400 = 200. The depth
    // in viewport.z is not read.
    return {viewport.x * size.x - size.x / 2.0f, viewport.y * size.y - size.y / 2.0f};
}
