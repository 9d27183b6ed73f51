/*
 * Answers questions about a flat polygon placed in space by turning them into 2D questions for
 * polygon2D. World points pass through ProjectIntoLocalSpace, which brings them into the
 * transform's local space and keeps x and y. Rays and screen points first meet the polygon's
 * plane, and that hit is then tested like any other world point; the perimeter cast instead
 * flattens its ray into 2D. Nothing derived from the transform is cached, so answers follow it
 * when it moves.
 */
#include "uni/geometry/Polygon2DWithTransform.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "uni/geometry/PlaneCast.h"
#include "uni/geometry/Space2DUtility.h"

using Platform::Camera;
using Platform::Plane;
using Platform::Ray;
using Platform::Transform;
using Platform::Vector2;
using Platform::Vector3;

namespace UniUtilities
{

void Polygon2DWithTransform::AddVertex(Vector3 worldPoint)
{
    Vector2 local;
    // With no camera the projection cannot miss, so its result needs no check. A point off the
    // plane loses its local z: local (2, 3, 5) is stored as (2, 3).
    ProjectIntoLocalSpace(worldPoint, nullptr, local);
    polygon2D.AddVertex(local);
}

void Polygon2DWithTransform::AddVertex(Vector3 point, const Transform* relativeSpaceTransform)
{
    AddVertex(relativeSpaceTransform ? relativeSpaceTransform->TransformPoint(point) : point);
}

Vector3 Polygon2DWithTransform::TransformLocal2DPointIntoWorldSpace(Vector2 localPoint) const
{
    const Transform* transform = polygonXYPlaneTransform.Get();
    return transform ? transform->TransformPoint(Vector3(localPoint)) : Vector3(localPoint);
}

Vector3 Polygon2DWithTransform::GetVertex(int index) const
{
    // Tested before the cast to size_t, which would turn a negative index into a huge one. The
    // zero vector given back can also be a real vertex position, so a caller cannot detect the
    // error from the value.
    if (index < 0 || index >= VertexCount())
    {
        Platform::Log::Error("Polygon vertex " + std::to_string(index) + " asked of a polygon of " +
                             std::to_string(VertexCount()) + " vertices.");
        return Vector3::Zero();
    }
    return TransformLocal2DPointIntoWorldSpace(polygon2D.vertices[static_cast<std::size_t>(index)]);
}

std::vector<Vector3> Polygon2DWithTransform::GetVertices() const
{
    std::vector<Vector3> world;
    GetVertices(world);
    return world;
}

void Polygon2DWithTransform::GetVertices(std::vector<Vector3>& worldVertices) const
{
    worldVertices.clear();
    for (Vector2 v : polygon2D.vertices)
    {
        worldVertices.push_back(TransformLocal2DPointIntoWorldSpace(v));
    }
}

bool Polygon2DWithTransform::ProjectIntoLocalSpace(Vector3 worldPoint, const Camera* projectionCamera,
                                                   Vector2& localPoint) const
{
    const Transform* transform = polygonXYPlaneTransform.Get();
    // This exit comes before the camera is looked at: without a transform the point just drops its
    // z, with or without a camera.
    if (!transform)
    {
        localPoint = worldPoint;
        return true;
    }
    if (projectionCamera)
    {
        Vector3 screen = projectionCamera->WorldToScreenPoint(worldPoint);
        // Keeps only the screen x and y, so the ray is built from the pixel position and not from
        // the z that WorldToScreenPoint handed back.
        screen.z = 0.0f;
        Vector3 hit;
        if (!RaycastPolygonPlane(projectionCamera->ScreenPointToRay(screen), hit))
        {
            localPoint = Vector2::Zero();
            return false;
        }
        // From here the point lies on the plane, and both cases share the conversion below.
        worldPoint = hit;
    }
    localPoint = transform->InverseTransformPoint(worldPoint);
    return true;
}

bool Polygon2DWithTransform::ProjectLocalPositionIntoPolygonPlane(Vector3 localPosition,
                                                                  const Camera* projectionCamera,
                                                                  Vector3& projected) const
{
    const Transform* transform = polygonXYPlaneTransform.Get();
    if (!transform)
    {
        projected = localPosition;
        return true;
    }
    Vector2 local;
    // Goes out to world space and back. Without a camera this amounts to setting z to 0; on a miss
    // local is zero, so projected is zero too.
    const bool hit = ProjectIntoLocalSpace(transform->TransformPoint(localPosition), projectionCamera, local);
    projected = Vector3(local);
    return hit;
}

bool Polygon2DWithTransform::GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& otherPolygon,
                                                            const Camera* projectionCamera,
                                                            std::vector<Vector2>& localVertices) const
{
    // The output must not be the other polygon's own vertex list, which would be emptied here
    // before it is read.
    localVertices.clear();
    bool allHit = true;
    for (Vector2 v : otherPolygon.polygon2D.vertices)
    {
        Vector2 local;
        // The projection stands left of && so that it runs for every vertex even after a miss. The
        // output therefore keeps the other polygon's count and order, with the zero vector in
        // place of each missed vertex.
        allHit = ProjectIntoLocalSpace(otherPolygon.TransformLocal2DPointIntoWorldSpace(v), projectionCamera,
                                       local) &&
                 allHit;
        localVertices.push_back(local);
    }
    return allHit;
}

Plane Polygon2DWithTransform::ComputePolygonPlane() const
{
    const Transform* transform = polygonXYPlaneTransform.Get();
    if (!transform)
    {
        // Faces the same way as the plane of a transform without rotation, whose normal is minus
        // its forward axis.
        return Plane(Vector3::Back(), Vector3::Zero());
    }
    return Space2DUtility::Compute2DObjectPlane(*transform);
}

bool Polygon2DWithTransform::RaycastPolygonPlane(const Ray& ray, Vector3& hitPoint, float& distance) const
{
    return Detail::CastOntoPlane(ComputePolygonPlane(), ray, hitPoint, distance);
}

bool Polygon2DWithTransform::RaycastPolygonPlane(const Ray& ray, Vector3& hitPoint) const
{
    float distance = 0.0f;
    return RaycastPolygonPlane(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::RaycastPolygonPlane(const Ray& ray, float& distance) const
{
    Vector3 hitPoint;
    return RaycastPolygonPlane(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::Raycast(const Ray& ray, Vector3& hitPoint, float& distance) const
{
    // The plane cast must come first, as it fills the hitPoint that is tested. When the ray meets
    // the plane outside the polygon the result is false, yet hitPoint and distance still describe
    // the plane hit.
    return RaycastPolygonPlane(ray, hitPoint, distance) && ContainsAsConvex(hitPoint);
}

bool Polygon2DWithTransform::Raycast(const Ray& ray) const
{
    Vector3 hitPoint;
    float distance = 0.0f;
    return Raycast(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::Raycast(const Ray& ray, Vector3& hitPoint) const
{
    float distance = 0.0f;
    return Raycast(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::Raycast(const Ray& ray, float& distance) const
{
    Vector3 hitPoint;
    return Raycast(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::ContainsAsConvex(Vector2 screenPoint, const Camera& screenCamera) const
{
    Vector3 hit;
    if (!RaycastPolygonPlane(screenCamera.ScreenPointToRay(Vector3(screenPoint)), hit))
    {
        return false;
    }
    // No camera is passed on, because the hit already lies on the plane.
    return ContainsAsConvex(hit);
}

bool Polygon2DWithTransform::ContainsAsConvex(Vector3 worldPoint, const Camera* projectionCamera) const
{
    Vector2 local;
    // The && matters: a missed projection leaves local at (0, 0), which the unit square would
    // contain. With tolerance 0, (0.5, 0) on that square's edge is not inside.
    return ProjectIntoLocalSpace(worldPoint, projectionCamera, local) &&
           polygon2D.ContainsAsConvex(local, 0.0f);
}

bool Polygon2DWithTransform::ContainsAsConvex(std::span<const Vector3> worldPoints,
                                              const Camera* projectionCamera) const
{
    for (Vector3 p : worldPoints)
    {
        if (!ContainsAsConvex(p, projectionCamera))
        {
            return false;
        }
    }
    return true;
}

bool Polygon2DWithTransform::ContainsAsConvex(const Polygon2DWithTransform& otherPolygon,
                                              const Camera* projectionCamera) const
{
    // Only corners are tested, which is enough between convex shapes. A corner on the outline
    // counts as outside, so without transforms a polygon does not contain an identical one.
    return ContainsAsConvex(otherPolygon.GetVertices(), projectionCamera);
}

bool Polygon2DWithTransform::ContainsAtLeastAPointAsConvex(std::span<const Vector3> worldPoints,
                                                           const Camera* projectionCamera) const
{
    for (Vector3 p : worldPoints)
    {
        if (ContainsAsConvex(p, projectionCamera))
        {
            return true;
        }
    }
    return false;
}

bool Polygon2DWithTransform::ContainsAtLeastAPointAsConvex(const Polygon2DWithTransform& otherPolygon,
                                                           const Camera* projectionCamera) const
{
    // Looks only for the other polygon's corners. Two bars crossing like a plus sign share an area
    // but no corner, so this gives false where Overlaps is the question to ask.
    return ContainsAtLeastAPointAsConvex(otherPolygon.GetVertices(), projectionCamera);
}

bool Polygon2DWithTransform::Overlaps(const Polygon2DWithTransform& otherPolygon,
                                      const Camera* projectionCamera) const
{
    std::vector<Vector2> local;
    // A single missed vertex gives false, since its zero placeholder would distort the shape being
    // compared.
    return GetPolygonVerticesInLocalSpace(otherPolygon, projectionCamera, local) && polygon2D.Overlaps(local);
}

// push receives the projected vertices and returns a 2D shift. A miss and "no shift needed" both
// come out as zero, so callers cannot tell them apart.
template <class Push>
Vector3 Polygon2DWithTransform::PushForProjected(const Polygon2DWithTransform& otherPolygon,
                                                 const Camera* projectionCamera, Push push) const
{
    std::vector<Vector2> local;
    if (!GetPolygonVerticesInLocalSpace(otherPolygon, projectionCamera, local))
    {
        return Vector3::Zero();
    }
    return Vector3(push(local));
}

Vector3
Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& otherPolygon,
                                                                 const Camera* projectionCamera) const
{
    // With the unit square and projected vertices whose x runs from 0.4 to 0.8 and whose y stays
    // within bounds, the shift is (-0.3, 0, 0).
    return PushForProjected(otherPolygon, projectionCamera,
                            [this](std::span<const Vector2> local)
                            { return polygon2D.ComputePushVectorToKeepInsideBounds(local); });
}

Vector3 Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(
    const Polygon2DWithTransform& otherPolygon, float thickness, const Camera* projectionCamera) const
{
    return PushForProjected(otherPolygon, projectionCamera,
                            [this, thickness](std::span<const Vector2> local)
                            { return polygon2D.ComputePushVectorToKeepInsideBounds(local, thickness); });
}

Vector3 Polygon2DWithTransform::ComputePushVectorAlongALocalDirectionToGetInsidePolygon(
    Vector3 direction, const Polygon2DWithTransform& otherPolygon, const Camera* projectionCamera) const
{
    return PushForProjected(
        otherPolygon, projectionCamera,
        [this, direction](std::span<const Vector2> local)
        { return polygon2D.ComputePushVectorAlongDirectionToGetInsidePolygon(direction, local); });
}

Vector3 Polygon2DWithTransform::ComputeLocalMin() const
{
    return polygon2D.ComputeMin();
}
Vector3 Polygon2DWithTransform::ComputeLocalMax() const
{
    return polygon2D.ComputeMax();
}
Vector3 Polygon2DWithTransform::ComputeLocalSize() const
{
    // Measured in local units, so the transform's scale is not included.
    return polygon2D.ComputeSize();
}

bool Polygon2DWithTransform::RaycastPerimeter(const Ray& rayInReferential, const Transform* referential,
                                              Vector3& hitPoint) const
{
    // Set first so that a cast without a hit hands back zero.
    hitPoint = Vector3::Zero();
    Vector3 origin = rayInReferential.origin;
    Vector3 direction = rayInReferential.direction;
    if (referential)
    {
        origin = referential->TransformPoint(origin);
        direction = referential->TransformDirection(direction);
    }
    const Transform* transform = polygonXYPlaneTransform.Get();
    if (transform)
    {
        origin = transform->InverseTransformPoint(origin);
        direction = transform->InverseTransformDirection(direction);
    }
    float t = 0.0f;
    Vector2 hit;
    Vector2 normal;
    // Only the ray's local x and y count, so it need not meet the plane. Without transforms, a ray
    // from (-2, 0, 5) along (1, 0, 0) hits the unit square at (-0.5, 0, 0).
    if (!polygon2D.RaycastPerimeter(Ray(origin, direction), t, hit, normal))
    {
        return false;
    }
    const Vector3 world = TransformLocal2DPointIntoWorldSpace(hit);
    // Undoes the steps above in reverse order: polygon space to world, then world to the
    // referential.
    hitPoint = referential ? referential->InverseTransformPoint(world) : world;
    return true;
}

} // namespace UniUtilities
