#pragma once
// Angles in degrees in the plane: a vector's direction, wrapping into [-180, 180], and signed
// differences of wrapped angles.

#include "platform/math/Vector2.h"

namespace UniUtilities
{

struct Angle2DUtility
{
    // atan2(y, x) in degrees.
    static float Angle(Platform::Vector2 vector);
    // 190 gives -170, -190 gives 170; 180 and -180 stay as they are.
    static float ExpressAngleBetween180AndMinus180(float angle);
    // Wrapped `to` minus wrapped `from`, not wrapped again: the result lies in (-360, 360), so
    // 170 to -170 gives -340.
    static float DistanceBetweenAngleSigned(float from, float to);
    static float DistanceBetweenAngleSigned(Platform::Vector2 from, Platform::Vector2 to)
    {
        return DistanceBetweenAngleSigned(Angle(from), Angle(to));
    }
};

} // namespace UniUtilities
