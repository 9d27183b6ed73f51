#pragma once
// A 2D half-line from origin along direction. The constructor normalises direction; assign
// through SetDirection to keep it a unit vector.

#include "platform/math/Vector2.h"

namespace Platform
{

struct Ray2D
{
    Vector2 origin{};
    Vector2 direction{1.0f, 0.0f};

    constexpr Ray2D() = default;
    Ray2D(Vector2 originValue, Vector2 directionValue)
        : origin(originValue), direction(directionValue.Normalized())
    {
    }

    void SetDirection(Vector2 value) { direction = value.Normalized(); }
    // The point distance units along the ray.
    constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Platform
