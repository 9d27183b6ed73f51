#pragma once
// The rules shared by the float vector types, written once. Internal to the maths library:
// include the vector headers instead.

#include "platform/math/Mathf.h"

namespace Platform::VectorOps
{

template <typename V> V MoveTowards(V current, V target, float maxDistanceDelta)
{
    const V toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V> V ClampMagnitude(V v, float maxLength)
{
    const float sqrLength = v.SqrMagnitude();
    if (sqrLength > maxLength * maxLength)
    {
        return v / std::sqrt(sqrLength) * maxLength;
    }
    return v;
}

template <typename V> float Angle(V from, V to)
{
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f)
    {
        return 0.0f;
    }
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::RAD2DEG;
}

template <typename V> V Project(V v, V onNormal)
{
    const float sqrLength = V::Dot(onNormal, onNormal);
    if (sqrLength < Mathf::EPSILON)
    {
        return V{};
    }
    return onNormal * (V::Dot(v, onNormal) / sqrLength);
}

// The vector form of Mathf::SmoothDamp: the change is clamped by length and the overshoot
// guard looks along the line to the target.
template <typename V>
V SmoothDamp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const V originalTarget = target;
    const V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;

    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f)
    {
        // Landed past the target: stop on it. Zero rather than (output - target) / deltaTime,
        // which is the same but NaN on a paused frame.
        output = originalTarget;
        velocity = V{};
    }
    return output;
}

} // namespace Platform::VectorOps
