/*
 * Lets GoogleTest print the maths types as numbers and gives the tests checks that allow for
 * rounding. A check returns an AssertionResult whose failure text goes through PrintToString,
 * which picks up the PrintTo overloads. Those overloads sit in the types' own namespace because
 * GoogleTest finds them by argument-dependent lookup.
 */
#pragma once
// Readable failure output and tolerance checks for the maths tests.

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/math/Math.h"

namespace Platform
{

inline void PrintTo(Vector2 v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vector4 v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os)
{
    *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os)
{
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline void PrintTo(Vector2Int v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3Int v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace Platform

namespace MathTesting
{

using namespace Platform;

// Works for any type that has a subtraction and a static Dot.
template <typename V>::testing::AssertionResult Near(V actual, V expected, float tolerance = 1e-5f)
{
    const V difference = actual - expected;
    // Measures the length of the difference, not each component: errors of 3e-6 and 4e-6 make
    // 5e-6, which passes.
    if (std::sqrt(V::Dot(difference, difference)) <= tolerance)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                         << " of " << ::testing::PrintToString(expected);
}

// The same rotation when both take each axis to within tolerance of the same place (so q and
// -q match).
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float tolerance = 1e-5f)
{
    // Where a rotation takes the three axes settles it completely. Comparing components instead
    // would reject -q, which turns everything just as q does.
    for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()})
    {
        if ((actual * axis - expected * axis).Magnitude() > tolerance)
        {
            return ::testing::AssertionFailure()
                   << ::testing::PrintToString(actual) << " is not the rotation "
                   << ::testing::PrintToString(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// Angles compared round the circle.
inline ::testing::AssertionResult SameAngles(Vector3 actual, Vector3 expected, float toleranceDegrees = 1e-3f)
{
    for (int i = 0; i < 3; ++i)
    {
        // DeltaAngle takes the short way round, so 359.9995 and 0 differ by 0.0005 and match. Each
        // of the three angles is judged alone, so two different triples for one rotation do not.
        if (std::fabs(Mathf::DeltaAngle(actual[i], expected[i])) > toleranceDegrees)
        {
            return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " are not the angles "
                                                 << ::testing::PrintToString(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace MathTesting
