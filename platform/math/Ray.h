#pragma once
// A half-line from origin along direction. The constructor normalises direction; assign
// through SetDirection to keep it a unit vector.

#include "platform/math/Vector3.h"

namespace Platform
{

struct Ray
{
    Vector3 origin{};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    constexpr Ray() = default;
    Ray(Vector3 originValue, Vector3 directionValue)
        : origin(originValue), direction(directionValue.Normalized())
    {
    }

    void SetDirection(Vector3 value) { direction = value.Normalized(); }
    // The point distance units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Platform
