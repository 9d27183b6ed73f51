#pragma once
// A rotation as a unit quaternion (x, y, z vector part, w scalar part). Angles in degrees.
//
// Frame: +x right, +y up, +z forward. A positive angle about an axis turns by the right-hand
// rule: about +z it turns x towards y (what 2D games rely on), about +y it turns z towards x,
// about +x it turns y towards z, so Euler(90, 0, 0) points Forward at Down.
// Euler angles apply z first, then x, then y: Euler(x, y, z) == qY * qX * qZ.

#include "platform/math/Vector3.h"

namespace Platform
{

struct Quaternion
{
    float x{};
    float y{};
    float z{};
    float w{};

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue)
    {
    }

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The inverse of Euler, each angle in [0, 360). At x = +-90 (gimbal lock) z is 0 and y
    // carries the whole turn about the vertical.
    Vector3 EulerAngles() const;

    // A turn of degrees about axis (any length); the identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // degrees in [0, 360]; the axis is (1, 0, 0) for the identity.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Points Forward along forward with Up as close to up as possible (Right = Cross(up,
    // forward)). The identity for a zero forward; when forward is parallel to up the shortest
    // turn from Forward is used.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The shortest turn taking direction from to direction to; for opposite directions a half
    // turn about an axis perpendicular to from.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The rotation whose matrix has these orthonormal columns.
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);

    // The true inverse (the conjugate for unit quaternions).
    static Quaternion Inverse(Quaternion q)
    {
        const float sqrLength = Dot(q, q);
        const float s = sqrLength > 0.0f ? 1.0f / sqrLength : 1.0f;
        return {-q.x * s, -q.y * s, -q.z * s, q.w * s};
    }
    static constexpr float Dot(Quaternion a, Quaternion b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);

    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t)
    {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegrees.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    // Unit length; the identity when the length is (near) zero.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    // a * b rotates by b first, then by a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b)
    {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v)
    {
        // v + w t + u x t with t = 2 u x v, u the vector part.
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    // Approximate, as with the vectors: true when the dot product exceeds 1 - 1e-6. q and -q
    // (the same rotation) compare unequal.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 1e-6f; }
};

} // namespace Platform
