/*
 * Passes vector steps, angles and projections on to the templates in VectorOps, which keeps that
 * header out of Vector3.h; only the sign in SignedAngle is worked out here.
 */
#include "platform/math/Vector3.h"

#include "platform/math/VectorOps.h"

namespace Platform
{

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength)
{
    return VectorOps::ClampMagnitude(v, maxLength);
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    return VectorOps::Angle(from, to);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    // Only the direction of axis counts, not its length. Right to Up crosses to Forward, so the
    // result is 90 about Forward and -90 about Back.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal)
{
    return VectorOps::Project(v, onNormal);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    return VectorOps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Platform
