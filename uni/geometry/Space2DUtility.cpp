/*
 * Finds where a screen point lands on the plane of a flat object, in world or local coordinates.
 * The camera turns the point into a ray, which is cast onto the plane through the object's
 * position. Local results build on the world hit, and the two-dimensional overloads on the
 * three-dimensional ones. The plane is unbounded, so a hit says nothing about the object's size.
 */
#include "uni/geometry/Space2DUtility.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "uni/geometry/PlaneCast.h"

using Platform::Camera;
using Platform::Plane;
using Platform::Transform;
using Platform::Vector2;
using Platform::Vector3;

namespace UniUtilities
{

Plane Space2DUtility::Compute2DObjectPlane(const Transform& transform)
{
    // The normal points against the forward axis, towards a viewer who looks along it.
    return Plane(-transform.Forward(), transform.Position());
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const Transform& transform,
                                                              const Camera& camera, Vector2 screenPoint,
                                                              Vector3& point)
{
    float distance = 0.0f;
    return Detail::CastOntoPlane(Compute2DObjectPlane(transform),
                                 camera.ScreenPointToRay(Vector3(screenPoint)), point, distance);
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const Transform& transform,
                                                              const Camera& camera, Vector2 screenPoint,
                                                              Vector2& point)
{
    Vector3 world;
    const bool hit = ProjectScreenPointOn2DObjectInWorldSpace(transform, camera, screenPoint, world);
    // Drops world z, so the depth of a hit on a tilted object is lost here.
    point = world;
    return hit;
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(const Transform& transform,
                                                              const Camera& camera, Vector2 screenPoint,
                                                              Vector3& point)
{
    // point first receives the world hit and is then converted in place. A miss returns before the
    // conversion, which would otherwise turn a meaningless point into a plausible local one.
    if (!ProjectScreenPointOn2DObjectInWorldSpace(transform, camera, screenPoint, point))
    {
        return false;
    }
    point = transform.InverseTransformPoint(point);
    return true;
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(const Transform& transform,
                                                              const Camera& camera, Vector2 screenPoint,
                                                              Vector2& point)
{
    Vector3 local;
    const bool hit = ProjectScreenPointOn2DObjectInLocalSpace(transform, camera, screenPoint, local);
    // Little is lost by dropping z here, since the plane passes through the local origin at right
    // angles to forward and a hit has local z near 0.
    point = local;
    return hit;
}

} // namespace UniUtilities
