#pragma once
// The rules Rect and RectInt share, written once: position (x, y) is the minimum corner and
// width and height extend it. Contains() includes the min edges and excludes the max edges, so
// rects tiling a plane never both claim a point; Overlaps() needs shared area, not a shared edge.

#include "platform/math/Vector2.h"

namespace Platform
{

// Derived is the rect type itself, T its scalar and V its 2D vector.
template <typename Derived, typename T, typename V> struct RectBase
{
    T x{};
    T y{};
    T width{};
    T height{};

    constexpr RectBase() = default;
    constexpr RectBase(T xValue, T yValue, T widthValue, T heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue)
    {
    }
    constexpr RectBase(V position, V size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Derived MinMaxRect(T xMin, T yMin, T xMax, T yMax)
    {
        return Derived(xMin, yMin, xMax - xMin, yMax - yMin);
    }

    constexpr T XMin() const { return x; }
    constexpr T YMin() const { return y; }
    constexpr T XMax() const { return x + width; }
    constexpr T YMax() const { return y + height; }
    // The edge setters move one edge and keep the opposite one where it is.
    constexpr void SetXMin(T value)
    {
        const T oldMax = XMax();
        x = value;
        width = oldMax - x;
    }
    constexpr void SetYMin(T value)
    {
        const T oldMax = YMax();
        y = value;
        height = oldMax - y;
    }
    constexpr void SetXMax(T value) { width = value - x; }
    constexpr void SetYMax(T value) { height = value - y; }

    constexpr V Position() const { return {x, y}; }
    constexpr void SetPosition(V value)
    {
        x = value.x;
        y = value.y;
    }
    constexpr V Size() const { return {width, height}; }
    constexpr void SetSize(V value)
    {
        width = value.x;
        height = value.y;
    }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr V Min() const { return {XMin(), YMin()}; }
    constexpr V Max() const { return {XMax(), YMax()}; }

    constexpr bool Contains(V point) const
    {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    constexpr bool Overlaps(const Derived& other) const
    {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
               other.YMin() < YMax();
    }

    // Exact.
    friend constexpr bool operator==(const Derived& a, const Derived& b)
    {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

} // namespace Platform
