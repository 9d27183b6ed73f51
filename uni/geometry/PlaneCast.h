#pragma once
// The ray cast the flat shapes share: where a ray meets a plane, the zero vector on a miss.

#include "platform/math/Plane.h"

namespace UniUtilities::Detail
{

inline bool CastOntoPlane(const Platform::Plane& plane, const Platform::Ray& ray, Platform::Vector3& hitPoint,
                          float& distance)
{
    hitPoint = Platform::Vector3::Zero();
    if (!plane.Raycast(ray, distance))
    {
        return false;
    }
    hitPoint = ray.origin + ray.direction * distance;
    return true;
}

} // namespace UniUtilities::Detail
