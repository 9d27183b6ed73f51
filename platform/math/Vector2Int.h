/*
 * Does componentwise int arithmetic in two dimensions, rounds float vectors to whole numbers and
 * hashes the result for unordered containers. Sums, products and squared lengths stay in int; only
 * the length, the distance and the conversion to Vector2 go to float. The hash at the end relies
 * on the exact ==, so equal values share a key.
 */
#pragma once
// A 2D integer vector (grid cells, pixel sizes). == is exact. Converts implicitly to Vector2.

#include <cstddef>
#include <functional>

#include "platform/math/Vector2.h"

namespace Platform
{

struct Vector2Int
{
    int x{};
    int y{};

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}
    // Exact up to 16777216 (2^24) either side of zero; past that float drops low bits, so 16777217
    // becomes 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Rounding half to even, as Mathf::RoundToInt.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    // Towards minus infinity, so (-0.5, 0.5) gives (-1, 0) and cells keep their size across zero,
    // where a cast would give (0, 0).
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Indices outside 0..1 read y.
    constexpr int operator[](int index) const { return index == 0 ? x : y; }
    constexpr int& operator[](int index) { return index == 0 ? x : y; }

    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    // Summed in int: with 32-bit ints it fits while both components lie in -32767..32767; larger
    // ones can overflow.
    constexpr int SqrMagnitude() const { return x * x + y * y; }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
    friend constexpr Vector2Int operator*(Vector2Int v, int s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2Int operator*(int s, Vector2Int v) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    constexpr Vector2Int& operator+=(Vector2Int v) { return *this = *this + v; }
    constexpr Vector2Int& operator-=(Vector2Int v) { return *this = *this - v; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Max is applied last, so on an axis where min exceeds max the min wins. With bounds (0, 0)
    // and (3, 3), (5, -3) becomes (3, -3), then (3, 0).
    static constexpr Vector2Int Clamp(Vector2Int v, Vector2Int min, Vector2Int max)
    {
        return Max(min, Min(max, v));
    }
};

} // namespace Platform

template <> struct std::hash<Platform::Vector2Int>
{
    std::size_t operator()(Platform::Vector2Int v) const noexcept
    {
        // x fills the high 32 bits and y the low ones. y goes through unsigned because a negative
        // y would otherwise spread its sign bits over x's half: (1, -1) gives 0x00000001FFFFFFFF.
        return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
    }
};
