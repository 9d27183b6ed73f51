#pragma once
// A plane as a unit normal and a signed distance: points p on it satisfy
// Dot(normal, p) + distance == 0. The positive side is the one the normal points to.

#include "platform/math/Ray.h"

namespace Platform
{

struct Plane
{
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance{};

    constexpr Plane() = default;
    // Through point, facing normal (normalised here).
    Plane(Vector3 normalValue, Vector3 point)
        : normal(normalValue.Normalized()), distance(-Vector3::Dot(normal, point))
    {
    }
    Plane(Vector3 normalValue, float distanceValue)
        : normal(normalValue.Normalized()), distance(distanceValue)
    {
    }
    // Through three points; the normal is Cross(b - a, c - a) normalised.
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    constexpr Vector3 ClosestPointOnPlane(Vector3 point) const
    {
        return point - normal * GetDistanceToPoint(point);
    }
    constexpr Plane Flipped() const
    {
        Plane flipped;
        flipped.normal = -normal;
        flipped.distance = -distance;
        return flipped;
    }

    // Where the ray meets the plane. A parallel ray gives false with enter 0; a plane behind the
    // origin gives false with enter the (negative) distance along the ray.
    bool Raycast(const Ray& ray, float& enter) const
    {
        const float along = Vector3::Dot(ray.direction, normal);
        const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (Mathf::Approximately(along, 0.0f))
        {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

} // namespace Platform
