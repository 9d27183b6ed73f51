/*
 * Extends the int vector to three axes, with the same split: arithmetic stays in int, lengths and
 * the conversion to Vector3 go to float. It sits between Vector2Int and Vector3 through implicit
 * conversions, so a value can change type in a call without a cast. The hash starts from that of
 * Vector2Int and folds in z.
 */
#pragma once
// A 3D integer vector. == is exact. Converts implicitly to Vector3, and to and from Vector2Int
// (z dropped / z = 0).

#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace Platform
{

struct Vector3Int
{
    int x{};
    int y{};
    int z{};

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int xValue, int yValue, int zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3Int(int xValue, int yValue) : x(xValue), y(yValue) {}
    constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y) {}
    // Implicit although it loses z: (1, 2, 5) and (1, 2, 9) become the same cell.
    constexpr operator Vector2Int() const { return {x, y}; }
    constexpr operator Vector3() const
    {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    // Rounding half to even, as Mathf::RoundToInt.
    static Vector3Int RoundToInt(Vector3 v)
    {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    // Not truncation: a z of -0.2 goes to -1, not to 0.
    static Vector3Int FloorToInt(Vector3 v)
    {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v)
    {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // Indices outside 0..2 read z.
    constexpr int operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }
    // Returns a reference, so a write through any index other than 0 or 1 changes z.
    constexpr int& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }

    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    // Summed in int: with 32-bit ints it fits while each component lies in -26754..26754, since 3
    // * 26754 * 26754 is just under 2^31.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3Int operator*(Vector3Int v, int s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3Int operator*(int s, Vector3Int v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    constexpr Vector3Int& operator+=(Vector3Int v) { return *this = *this + v; }
    constexpr Vector3Int& operator-=(Vector3Int v) { return *this = *this - v; }
    // Exact and therefore transitive, which the hash below needs: values that compare equal must
    // hash equal. The tolerance in Vector3's == would not allow that.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }

    // The difference is taken in int and only the root in float: (1, 1, 1) to (3, 4, 7) differs by
    // (-2, -3, -6), whose squares add to 49, so 7.
    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
};

} // namespace Platform

template <> struct std::hash<Platform::Vector3Int>
{
    std::size_t operator()(Platform::Vector3Int v) const noexcept
    {
        std::size_t seed = std::hash<Platform::Vector2Int>{}({v.x, v.y});
        // The shifted copies of the x, y seed are added to the z term before the xor, so the
        // result is not a plain xor of two hashes. Different vectors can still collide, and
        // containers then settle it with ==.
        return seed ^ (std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    }
};
