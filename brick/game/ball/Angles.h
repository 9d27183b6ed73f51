#pragma once
// Board direction angles: degrees about the axis perpendicular to the board, 0 pointing up,
// positive counter-clockwise.

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace Talvor
{

// The unit vector of an angle: (-sin a, cos a).
inline Platform::Vector2 DirectionOfAngle(float degrees)
{
    const float radians = degrees * Platform::Mathf::DEG2RAD;
    return {-std::sin(radians), std::cos(radians)};
}

// The angle of a direction: atan2(y, x) x 57.29578 - 90.
inline float AngleOfDirection(Platform::Vector2 direction)
{
    return std::atan2(direction.y, direction.x) * 57.29578f - 90.0f;
}

} // namespace Talvor
