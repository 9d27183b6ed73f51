/*
 * Builds transform and projection matrices, multiplies and inverts them, and reads rotation and
 * scale back out of them. The builders start from the all-zero default and write just the entries
 * that differ. Determinant and inverse both start from the same set of 2x2 minors, so the order of
 * those minors binds three functions together.
 */
#include "platform/math/Matrix4x4.h"

namespace Platform
{

// The rotation must be a unit quaternion, since nothing here normalises it. Each column is a
// rotated axis times its own scale factor, which gives R * S without a matrix product. With a
// quarter turn about z and scale (2, 1, 1), zz = wz = 0.5, so the first column is (0, 2, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const Quaternion q = rotation;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;

    Matrix4x4 m;
    m(0, 0) = (1.0f - 2.0f * (yy + zz)) * scale.x;
    m(1, 0) = 2.0f * (xy + wz) * scale.x;
    m(2, 0) = 2.0f * (xz - wy) * scale.x;
    m(0, 1) = 2.0f * (xy - wz) * scale.y;
    m(1, 1) = (1.0f - 2.0f * (xx + zz)) * scale.y;
    m(2, 1) = 2.0f * (yz + wx) * scale.y;
    m(0, 2) = 2.0f * (xz + wy) * scale.z;
    m(1, 2) = 2.0f * (yz - wx) * scale.z;
    m(2, 2) = (1.0f - 2.0f * (xx + yy)) * scale.z;
    m(0, 3) = position.x;
    m(1, 3) = position.y;
    m(2, 3) = position.z;
    m(3, 3) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Matrix4x4 m;
    // Opposite planes must differ or these divisions are by zero. With left 0 and right 800 the
    // factor is 0.0025 and the offset -1, so x = 800 lands on 1.
    m(0, 0) = 2.0f / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(2, 2) = -2.0f / (zFar - zNear);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    m(3, 3) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar)
{
    const float focal = 1.0f / std::tan(fovDegrees * Mathf::DEG2RAD * 0.5f);
    Matrix4x4 m;
    m(0, 0) = focal / aspect;
    m(1, 1) = focal;
    // With near 1 and far 3 these two entries are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3
    // gives 3 / 3 = 1.
    m(2, 2) = (zFar + zNear) / (zNear - zFar);
    m(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Makes the resulting w equal to -z, the divisor that shrinks distant points; m(3, 3) has to
    // stay 0 for that.
    m(3, 2) = -1.0f;
    return m;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 m;
    for (int col = 0; col < 4; ++col)
    {
        // A column of the product is a applied to that column of b, so b acts first on a vector.
        m.SetColumn(col, a * b.GetColumn(col));
    }
    return m;
}

Matrix4x4 Matrix4x4::Transpose() const
{
    Matrix4x4 m;
    for (int col = 0; col < 4; ++col)
    {
        m.SetRow(col, GetColumn(col));
    }
    return m;
}

namespace
{

// The 2x2 minors of the top and bottom row pairs, shared by the determinant and the inverse.
struct Minors
{
    float top[6];
    float bottom[6];
};

Minors ComputeMinors(const Matrix4x4& m)
{
    Minors minors{};
    // Column pairs in the order that DeterminantFrom and Inverse index by number. Pairs i and 5 -
    // i together cover all four columns.
    const int pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (int i = 0; i < 6; ++i)
    {
        const int c0 = pairs[i][0], c1 = pairs[i][1];
        minors.top[i] = m(0, c0) * m(1, c1) - m(0, c1) * m(1, c0);
        minors.bottom[i] = m(2, c0) * m(3, c1) - m(2, c1) * m(3, c0);
    }
    return minors;
}

float DeterminantFrom(const Minors& n)
{
    // Laplace expansion by complementary minors of rows 0-1 and 2-3.
    const float* s = n.top;
    const float* c = n.bottom;
    // Each top minor meets the bottom minor of the other two columns. For a scale of (2, 3, 4),
    // s[0] = 6 and c[5] = 4 give 24.
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
}

} // namespace

float Matrix4x4::Determinant() const
{
    return DeterminantFrom(ComputeMinors(*this));
}

Matrix4x4 Matrix4x4::Inverse() const
{
    const Minors n = ComputeMinors(*this);
    const float det = DeterminantFrom(n);
    // The zero test is exact, so a tiny determinant still gets inverted; the second test catches
    // overflow and NaN.
    if (det == 0.0f || !std::isfinite(det))
    {
        return Zero();
    }
    const float* s = n.top;    // s[i]: minor of rows 0-1 in column pair i
    const float* c = n.bottom; // c[i]: minor of rows 2-3 in column pair i
    const Matrix4x4& m = *this;
    const float inv = 1.0f / det;

    // The adjugate, element by element (cofactor of m(col, row) lands at (row, col)).
    Matrix4x4 r;
    // The first two columns of the result use bottom minors, the last two top minors. For a scale
    // of (2, 3, 4) this entry is 3 * 4 / 24 = 0.5.
    r(0, 0) = (m(1, 1) * c[5] - m(1, 2) * c[4] + m(1, 3) * c[3]) * inv;
    r(0, 1) = (-m(0, 1) * c[5] + m(0, 2) * c[4] - m(0, 3) * c[3]) * inv;
    r(0, 2) = (m(3, 1) * s[5] - m(3, 2) * s[4] + m(3, 3) * s[3]) * inv;
    r(0, 3) = (-m(2, 1) * s[5] + m(2, 2) * s[4] - m(2, 3) * s[3]) * inv;

    r(1, 0) = (-m(1, 0) * c[5] + m(1, 2) * c[2] - m(1, 3) * c[1]) * inv;
    r(1, 1) = (m(0, 0) * c[5] - m(0, 2) * c[2] + m(0, 3) * c[1]) * inv;
    r(1, 2) = (-m(3, 0) * s[5] + m(3, 2) * s[2] - m(3, 3) * s[1]) * inv;
    r(1, 3) = (m(2, 0) * s[5] - m(2, 2) * s[2] + m(2, 3) * s[1]) * inv;

    r(2, 0) = (m(1, 0) * c[4] - m(1, 1) * c[2] + m(1, 3) * c[0]) * inv;
    r(2, 1) = (-m(0, 0) * c[4] + m(0, 1) * c[2] - m(0, 3) * c[0]) * inv;
    r(2, 2) = (m(3, 0) * s[4] - m(3, 1) * s[2] + m(3, 3) * s[0]) * inv;
    r(2, 3) = (-m(2, 0) * s[4] + m(2, 1) * s[2] - m(2, 3) * s[0]) * inv;

    r(3, 0) = (-m(1, 0) * c[3] + m(1, 1) * c[1] - m(1, 2) * c[0]) * inv;
    r(3, 1) = (m(0, 0) * c[3] - m(0, 1) * c[1] + m(0, 2) * c[0]) * inv;
    r(3, 2) = (-m(3, 0) * s[3] + m(3, 1) * s[1] - m(3, 2) * s[0]) * inv;
    r(3, 3) = (m(2, 0) * s[3] - m(2, 1) * s[1] + m(2, 2) * s[0]) * inv;
    return r;
}

Quaternion Matrix4x4::Rotation() const
{
    // Normalising strips the scale that TRS multiplied into each column, as FromBasis needs unit
    // axes.
    const Vector3 right = Vector3(GetColumn(0)).Normalized();
    const Vector3 up = Vector3(GetColumn(1)).Normalized();
    const Vector3 forward = Vector3(GetColumn(2)).Normalized();
    return Quaternion::FromBasis(right, up, forward);
}

Vector3 Matrix4x4::LossyScale() const
{
    // Lengths carry no sign, so a scale of -2 reads back as 2.
    return {Vector3(GetColumn(0)).Magnitude(), Vector3(GetColumn(1)).Magnitude(),
            Vector3(GetColumn(2)).Magnitude()};
}

} // namespace Platform
