/*
 * Checks vectors and rectangles field by field with the plain float ==, leaving no tolerance. The
 * checks are not fatal, so one call reports each field that differs.
 */
#pragma once
// Component-by-component exact comparisons: the vectors' own == is approximate.

#include <gtest/gtest.h>

#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace UniTests
{

inline void ExpectExactly(Platform::Vector2 actual, Platform::Vector2 expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
}

inline void ExpectExactly(Platform::Vector3 actual, Platform::Vector3 expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// Compares the position and the size as stored, not the far edges, whose sums could round.
inline void ExpectExactly(const Platform::Rect& actual, const Platform::Rect& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

} // namespace UniTests
