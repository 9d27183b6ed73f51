/*
 * Holds a cell position as two integers and converts it to and from the platform's float vectors,
 * so board code can compare positions exactly.
 */
#pragma once
// The board's integer grid coordinate: x is the column, y the row. Float inputs are truncated
// toward zero.

#include <cstdint>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Talvor::Math
{

struct Point
{
    std::int32_t x{0};
    std::int32_t y{0};

    constexpr Point() = default;
    constexpr Point(std::int32_t column, std::int32_t row) : x(column), y(row) {}
    // The cast drops the fraction on both sides of zero: 2.9 gives 2, and -0.5 gives 0, not -1.
    // The whole part must fit in 32 bits, since the language defines no result for a larger one.
    Point(float column, float row) : x(static_cast<std::int32_t>(column)), y(static_cast<std::int32_t>(row))
    {
    }
    explicit Point(Platform::Vector2 v) : Point(v.x, v.y) {}
    // The z component is dropped, so ToVector3 cannot restore it and writes 0.
    explicit Point(Platform::Vector3 v) : Point(v.x, v.y) {}

    constexpr std::int32_t row() const { return y; }
    constexpr void row(std::int32_t value) { y = value; }
    constexpr std::int32_t column() const { return x; }
    constexpr void column(std::int32_t value) { x = value; }

    constexpr void Set(std::int32_t column, std::int32_t row)
    {
        x = column;
        y = row;
    }

    // "3, 7"
    std::string ToString() const { return std::to_string(x) + ", " + std::to_string(y); }

    Platform::Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    Platform::Vector3 ToVector3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }

    friend constexpr bool operator==(Point a, Point b) = default;
};

} // namespace Talvor::Math
