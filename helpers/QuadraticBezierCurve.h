#pragma once
// A quadratic Bézier curve over three 3D control points, with eased sampling.

#include <array>
#include <span>

#include "platform/math/Vector3.h"

class QuadraticBezierCurve
{
public:
    // The first three points; missing ones (logged) are zero.
    explicit QuadraticBezierCurve(std::span<const Platform::Vector3> points);

    // (1 - t)^2 P0 + 2 (1 - t) t P1 + t^2 P2; t is not clamped.
    Platform::Vector3 GetPoint(float t) const;
    // The point at t eased out ((t - 1)^3 + 1) or in (t^2).
    Platform::Vector3 GetPointEase(float t, bool useEaseOut) const;

    static Platform::Vector3 CalculateQuadraticBezierPoint(float t, Platform::Vector3 p0,
                                                           Platform::Vector3 p1, Platform::Vector3 p2);
    // (end - start) ((v - 1)^3 + 1) + start.
    static float easeOut(float start, float end, float v);
    // (end - start) v^2 + start: a square, whatever the name says.
    static float easeInCubic(float start, float end, float v);

    std::array<Platform::Vector3, 3> controlVerts{};
};
