#pragma once
// Screen points projected onto the plane of a flat scene object (its local XY plane, facing minus
// its forward axis). A miss (the camera sees the plane edge-on, or it lies behind) gives false and
// the zero vector.

#include "platform/math/Plane.h"

namespace Platform
{
class Camera;
class Transform;
} // namespace Platform

namespace UniUtilities
{

struct Space2DUtility
{
    static Platform::Plane Compute2DObjectPlane(const Platform::Transform& transform);

    static bool ProjectScreenPointOn2DObjectInWorldSpace(const Platform::Transform& transform,
                                                         const Platform::Camera& camera,
                                                         Platform::Vector2 screenPoint,
                                                         Platform::Vector3& point);
    // (x, y) of the world point.
    static bool ProjectScreenPointOn2DObjectInWorldSpace(const Platform::Transform& transform,
                                                         const Platform::Camera& camera,
                                                         Platform::Vector2 screenPoint,
                                                         Platform::Vector2& point);
    // The world hit in the transform's local space.
    static bool ProjectScreenPointOn2DObjectInLocalSpace(const Platform::Transform& transform,
                                                         const Platform::Camera& camera,
                                                         Platform::Vector2 screenPoint,
                                                         Platform::Vector3& point);
    static bool ProjectScreenPointOn2DObjectInLocalSpace(const Platform::Transform& transform,
                                                         const Platform::Camera& camera,
                                                         Platform::Vector2 screenPoint,
                                                         Platform::Vector2& point);
};

} // namespace UniUtilities
