/*
 * Converts directions to degrees and wraps angles before subtracting them.
 */
#include "uni/utilities/Angle2DUtility.h"

#include <cmath>

namespace UniUtilities
{

namespace
{
constexpr float RAD_TO_DEG = 57.29578f;
} // namespace

float Angle2DUtility::Angle(Platform::Vector2 vector)
{
    return std::atan2(vector.y, vector.x) * RAD_TO_DEG;
}

float Angle2DUtility::ExpressAngleBetween180AndMinus180(float angle)
{
    // Wraps the magnitude and restores the sign last: for -270, 270 becomes -90, which is negated
    // to 90.
    float remainder = std::fmod(std::fabs(angle), 360.0f);
    if (remainder > 180.0f)
    {
        remainder -= 360.0f;
    }
    return angle >= 0.0f ? remainder : -remainder;
}

float Angle2DUtility::DistanceBetweenAngleSigned(float from, float to)
{
    return ExpressAngleBetween180AndMinus180(to) - ExpressAngleBetween180AndMinus180(from);
}

} // namespace UniUtilities
