#pragma once
// A cubic Bézier curve over four 3D control points: points, tangents and an approximate nearest
// parameter.

#include <array>
#include <span>

#include "platform/math/Vector3.h"

class CubicBezierCurve
{
public:
    // The first four points; missing ones (logged) are zero.
    explicit CubicBezierCurve(std::span<const Platform::Vector3> points);

    // t is not clamped.
    Platform::Vector3 GetPoint(float t) const;
    // One third of the derivative at t (the difference of the last two de Casteljau points), not
    // normalised.
    Platform::Vector3 GetTangent(float t) const;

    // Interval halving over [0, 1] towards the half whose middle sample lies nearer `pos`, until
    // the interval is narrower than `paramThreshold`. It finds the nearest point of curves that
    // bend little, not of every curve.
    float GetClosestParam(Platform::Vector3 pos, float paramThreshold) const;
    // The same over [begin, end]. A threshold too small for the float grid (zero, negative, NaN)
    // stops once the interval no longer shrinks.
    float GetClosestParamRec(Platform::Vector3 pos, float begin, float end, float threshold) const;

    std::array<Platform::Vector3, 4> controlVerts{};
};
