#include "platform/math/Quaternion.h"

namespace Platform
{

namespace
{

// Below this cosine of the x angle the y and z axes line up and only their sum (or difference)
// is defined.
constexpr float GIMBAL_COSINE = 1e-6f;

// [0, 360), with -0 and a float rounding up to 360 both read as 0.
float WrapDegrees(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
    {
        wrapped += 360.0f;
    }
    if (wrapped >= 360.0f)
    {
        wrapped = 0.0f;
    }
    return wrapped + 0.0f;
}

Quaternion Weighted(Quaternion a, float wa, Quaternion b, float wb)
{
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Negated(Quaternion q)
{
    return {-q.x, -q.y, -q.z, -q.w};
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    const float halfX = xDegrees * Mathf::DEG2RAD * 0.5f;
    const float halfY = yDegrees * Mathf::DEG2RAD * 0.5f;
    const float halfZ = zDegrees * Mathf::DEG2RAD * 0.5f;
    const float sx = std::sin(halfX), cx = std::cos(halfX);
    const float sy = std::sin(halfY), cy = std::cos(halfY);
    const float sz = std::sin(halfZ), cz = std::cos(halfZ);
    // qY * qX * qZ multiplied out.
    return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
}

Vector3 Quaternion::EulerAngles() const
{
    const Quaternion q = Normalized();
    // The rotation matrix entries that the angles are read from; R = Ry * Rx * Rz gives
    // m12 = -sin x, m02 / m22 = tan y, and z once y is known.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m21 = 2.0f * (q.y * q.z + q.w * q.x);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    const float xAngle = std::atan2(-m12, cosX);
    float yAngle = 0.0f;
    float zAngle = 0.0f;
    if (cosX > GIMBAL_COSINE)
    {
        yAngle = std::atan2(m02, m22);
        // z from Ry(y)^-1 * R, which stays exact however y was rounded.
        const float sy = std::sin(yAngle), cy = std::cos(yAngle);
        zAngle = std::atan2(sy * m21 - cy * m01, cy * m00 - sy * m20);
    }
    else
    {
        yAngle = std::atan2(-m20, m00);
    }
    return {WrapDegrees(xAngle * Mathf::RAD2DEG), WrapDegrees(yAngle * Mathf::RAD2DEG),
            WrapDegrees(zAngle * Mathf::RAD2DEG)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f)
    {
        return Identity();
    }
    const float half = degrees * Mathf::DEG2RAD * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const
{
    const Quaternion q = Normalized();
    const Vector3 vectorPart{q.x, q.y, q.z};
    const float sinHalf = vectorPart.Magnitude();
    // atan2 keeps small angles accurate where acos(w) would not.
    degrees = 2.0f * std::atan2(sinHalf, q.w) * Mathf::RAD2DEG;
    axis = sinHalf > 1e-7f ? vectorPart / sinHalf : Vector3::Right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f)
    {
        return Identity();
    }
    Vector3 r = Vector3::Cross(up.Normalized(), f).Normalized();
    if (r.SqrMagnitude() == 0.0f)
    {
        return FromToRotation(Vector3::Forward(), f);
    }
    // Square r up against f: with up nearly along f the cross product is mostly rounding.
    r = (r - f * Vector3::Dot(r, f)).Normalized();
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 f = from.Normalized();
    const Vector3 t = to.Normalized();
    if (f.SqrMagnitude() == 0.0f || t.SqrMagnitude() == 0.0f)
    {
        return Identity();
    }
    // The axis is f x t with any part along f (rounding noise, which dominates when f and t are
    // nearly opposite) taken out, so the turn still carries f exactly onto t. The angle comes
    // from atan2, which stays precise where the dot product has rounded to +-1.
    const Vector3 cross = Vector3::Cross(f, t);
    const Vector3 perpendicular = cross - f * Vector3::Dot(cross, f);
    const float sine = perpendicular.Magnitude();
    const float cosine = Vector3::Dot(f, t);
    if (sine < 1e-12f)
    {
        if (cosine > 0.0f)
        {
            return Identity();
        }
        // Exactly opposite: any perpendicular axis will do; prefer one off the x axis.
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        if (axis.SqrMagnitude() < 1e-6f)
        {
            axis = Vector3::Cross(Vector3::Up(), f);
        }
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const float half = std::atan2(sine, cosine) * 0.5f;
    const Vector3 axis = perpendicular * (std::sin(half) / sine);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quaternion Quaternion::FromBasis(Vector3 right, Vector3 up, Vector3 forward)
{
    // Columns right, up, forward: m[row][col]. Take the root of the largest diagonal term.
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f)
    {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    else if (m00 > m11 && m00 > m22)
    {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    else if (m11 > m22)
    {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    else
    {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    if (a == b)
    {
        return 0.0f;
    }
    // The turn from a to b, read with atan2 for accuracy at small angles; the absolute w picks
    // the shorter way round.
    const Quaternion turn = Inverse(a) * b;
    const float sinHalf = Vector3{turn.x, turn.y, turn.z}.Magnitude();
    return 2.0f * std::atan2(sinHalf, Mathf::Abs(turn.w)) * Mathf::RAD2DEG;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float cosine = Dot(a, b);
    if (cosine < 0.0f)
    {
        b = Negated(b);
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Close together the arc is a line and the sine ratio loses precision.
    if (cosine < 0.9995f)
    {
        const float theta = std::acos(cosine);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Weighted(a, wa, b, wb).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    const float clamped = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f)
    {
        b = Negated(b);
    }
    return Weighted(a, 1.0f - clamped, b, clamped).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    if (angle == 0.0f)
    {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Normalized() const
{
    const float length = std::sqrt(Dot(*this, *this));
    if (length < Mathf::EPSILON)
    {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

} // namespace Platform
