#pragma once
// A 4x4 matrix acting on column vectors (M * v), stored column-major: values[col * 4 + row].
// Default-constructed it is all zeros. Projections produce OpenGL-style clip space: the camera
// looks down -z in view space and depth maps to [-1, 1] from near to far.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"

namespace Platform
{

struct Matrix4x4
{
    float values[16]{};

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity()
    {
        Matrix4x4 m;
        m(0, 0) = m(1, 1) = m(2, 2) = m(3, 3) = 1.0f;
        return m;
    }

    constexpr float operator()(int row, int col) const { return values[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return values[col * 4 + row]; }

    constexpr Vector4 GetColumn(int col) const
    {
        return {values[col * 4], values[col * 4 + 1], values[col * 4 + 2], values[col * 4 + 3]};
    }
    constexpr Vector4 GetRow(int row) const
    {
        return {values[row], values[4 + row], values[8 + row], values[12 + row]};
    }
    constexpr void SetColumn(int col, Vector4 v)
    {
        for (int row = 0; row < 4; ++row)
        {
            (*this)(row, col) = v[row];
        }
    }
    constexpr void SetRow(int row, Vector4 v)
    {
        for (int col = 0; col < 4; ++col)
        {
            (*this)(row, col) = v[col];
        }
    }

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, Quaternion::Identity(), Vector3::One()); }
    static Matrix4x4 Rotate(Quaternion rotation) { return TRS(Vector3::Zero(), rotation, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS(Vector3::Zero(), Quaternion::Identity(), scale); }
    // The box [left, right] x [bottom, top] x [-near, -far] mapped onto the cube [-1, 1]^3.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // fovDegrees is the full vertical field of view; aspect is width / height.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);

    // The general inverse; the zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;
    bool IsIdentity() const { return *this == Identity(); }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v)
    {
        return {Vector4::Dot(m.GetRow(0), v), Vector4::Dot(m.GetRow(1), v), Vector4::Dot(m.GetRow(2), v),
                Vector4::Dot(m.GetRow(3), v)};
    }
    // Column by column, approximately (as Vector4 ==).
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b)
    {
        for (int col = 0; col < 4; ++col)
        {
            if (!(a.GetColumn(col) == b.GetColumn(col)))
            {
                return false;
            }
        }
        return true;
    }

    // A point through the full matrix, divided by the resulting w (projections).
    Vector3 MultiplyPoint(Vector3 point) const
    {
        const Vector4 p = *this * Vector4{point.x, point.y, point.z, 1.0f};
        return Vector3{p.x, p.y, p.z} / p.w;
    }
    // A point through an affine matrix: the bottom row is taken as (0, 0, 0, 1).
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const
    {
        return MultiplyVector(point) + Vector3{values[12], values[13], values[14]};
    }
    // A direction: the upper 3x3 only, no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const
    {
        const Matrix4x4& m = *this;
        return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
                m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
    }

    constexpr Vector3 GetPosition() const { return {values[12], values[13], values[14]}; }
    // The rotation of a TRS matrix with positive scale.
    Quaternion Rotation() const;
    // The lengths of the first three columns: the scale of a TRS matrix with positive scale.
    Vector3 LossyScale() const;
};

} // namespace Platform
