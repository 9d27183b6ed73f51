#pragma once
// World-space shapes of the 3D subset: oriented boxes and spheres, with their overlap and ray tests.

#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"

namespace Platform::Detail
{

struct Shape3D
{
    enum class Kind
    {
        Box,
        Sphere,
    };

    Kind kind{Kind::Sphere};
    Vector3 centre{};
    // Box: unit axes and half sizes along them.
    Vector3 axes[3]{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 half{};
    // Sphere.
    float radius{0.0f};

    Bounds WorldBounds() const;
};

// Touching counts as overlapping.
bool Overlap(const Shape3D& a, const Shape3D& b);
// First entry of the ray within maxDistance; a ray that starts inside does not hit.
bool RayShape(const Shape3D& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal);

} // namespace Platform::Detail
