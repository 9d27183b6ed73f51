/*
 * Does float arithmetic over four components and treats w like the others: lengths, dot products,
 * interpolation and comparison all include it. SqrMagnitude goes through Dot, and the length,
 * normalising, distance and == build on SqrMagnitude. The longer algorithms are only declared here
 * and are defined in the .cpp file.
 */
#pragma once
// A 4D vector (homogeneous points, matrix columns). == is approximate (squared distance below
// 1e-10). Converts implicitly to and from Vector3 (w dropped / w = 0).

#include "platform/math/Vector3.h"

namespace Platform
{

struct Vector4
{
    float x{};
    float y{};
    float z{};
    float w{};

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue)
    {
    }
    constexpr Vector4(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector4(float xValue, float yValue) : x(xValue), y(yValue) {}
    // w stays 0, so in homogeneous use the result is a direction that translation does not move; a
    // point needs the four-value constructor with w = 1.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Indices outside 0..3 read w.
    constexpr float operator[](int index) const
    {
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    // Returns a reference, so a write through an index outside 0..3 changes w.
    constexpr float& operator[](int index)
    {
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    // The zero vector when the magnitude is 1e-5 or less.
    Vector4 Normalized() const
    {
        const float length = Magnitude();
        // The test keeps the division away from tiny lengths. A NaN length fails it as well and
        // also gives zero. (0, 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8).
        return length > 1e-5f ? *this / length : Zero();
    }
    void Normalize() { *this = Normalized(); }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    // A zero s gives infinities, or NaN for 0 / 0, under IEEE rules; Normalized tests its length
    // before it divides.
    friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
    constexpr Vector4& operator+=(Vector4 v) { return *this = *this + v; }
    constexpr Vector4& operator-=(Vector4 v) { return *this = *this - v; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    // Not transitive: x values of 0, 8e-6 and 1.6e-5 match their neighbours, but the first and
    // last do not. Any NaN component makes it false, even against itself.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    // The componentwise product has only this name here; unlike Vector3, there is no operator* for
    // two vectors.
    static constexpr Vector4 Scale(Vector4 a, Vector4 b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Each component is chosen separately, so the result may be neither input: x, y of (1, 5) and
    // (3, 2) give (1, 2).
    static constexpr Vector4 Min(Vector4 a, Vector4 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // t clamped to [0, 1].
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding may leave
    // it slightly off b.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    // Steps towards target by at most maxDistanceDelta, never past it.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    // The part of v along onNormal (any length); zero when onNormal is zero.
    static Vector4 Project(Vector4 v, Vector4 onNormal);
};

} // namespace Platform
