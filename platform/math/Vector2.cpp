/*
 * Forwards the longer Vector2 operations to the shared VectorOps helpers, and adds a turning
 * direction to the unsigned angle.
 */
#include "platform/math/Vector2.h"

#include "platform/math/VectorOps.h"

namespace Platform
{

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength)
{
    return VectorOps::ClampMagnitude(v, maxLength);
}

float Vector2::Angle(Vector2 from, Vector2 to)
{
    return VectorOps::Angle(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to)
{
    // The 2D cross product supplies the sign: (1, 0) to (0, 1) gives 1 and so +90, the reverse
    // order -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Project(Vector2 v, Vector2 onNormal)
{
    return VectorOps::Project(v, onNormal);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    // velocity is a reference to the caller's own variable.
    return VectorOps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Platform
