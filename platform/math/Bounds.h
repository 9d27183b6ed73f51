#pragma once
// A 3D axis-aligned box as a centre and half-sizes (extents). Contains and Intersects include
// the faces. == is approximate, as with the vectors.

#include "platform/math/Ray.h"

namespace Platform
{

struct Bounds
{
    Vector3 center{};
    Vector3 extents{};

    constexpr Bounds() = default;
    // size is the full size; the extents are half of it.
    constexpr Bounds(Vector3 centerValue, Vector3 size) : center(centerValue), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max)
    {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    constexpr void SetMin(Vector3 value) { SetMinMax(value, Max()); }
    constexpr void SetMax(Vector3 value) { SetMinMax(Min(), value); }

    constexpr bool Contains(Vector3 point) const
    {
        const Vector3 min = Min(), max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
               point.z >= min.z && point.z <= max.z;
    }
    constexpr bool Intersects(const Bounds& other) const
    {
        const Vector3 min = Min(), max = Max(), otherMin = other.Min(), otherMax = other.Max();
        return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
               min.z <= otherMax.z && max.z >= otherMin.z;
    }
    // Grows to take in point / other.
    constexpr void Encapsulate(Vector3 point)
    {
        SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    constexpr void Encapsulate(const Bounds& other)
    {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
    // Grows the size (not the extents) by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }
    // The point of the box nearest to point (point itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 point) const
    {
        const Vector3 min = Min(), max = Max();
        return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
                Mathf::Clamp(point.z, min.z, max.z)};
    }
    constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

    // True when the ray meets the box at or after its origin. distance is the entry distance,
    // negative when the origin lies inside; 0 on a miss.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const
    {
        float ignored = 0.0f;
        return IntersectRay(ray, ignored);
    }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b)
    {
        return a.center == b.center && a.extents == b.extents;
    }
};

} // namespace Platform
