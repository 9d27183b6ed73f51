#pragma once
// A Polygon2D laid in the local XY plane (local z = 0) of a transform; without a transform local
// space is world space and the plane is the world XY plane. Answers the polygon's questions for
// world points, for screen points seen through a camera and for other transformed polygons.
//
// Projections through a camera slide a point along the line of sight onto the polygon's plane;
// when that line misses the plane (seen edge-on, or behind the camera) the projection reports a
// miss and the questions built on it answer no.

#include <span>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "uni/geometry/Polygon2D.h"

namespace Platform
{
class Camera;
class Transform;
} // namespace Platform

namespace UniUtilities
{

class Polygon2DWithTransform
{
public:
    Polygon2DWithTransform() = default;
    explicit Polygon2DWithTransform(EPolygonPrimitive primitive) : polygon2D(primitive) {}

    // May be empty: the polygon then lies in the world XY plane.
    Platform::Handle<Platform::Transform> polygonXYPlaneTransform;
    Polygon2D polygon2D;

    int VertexCount() const { return polygon2D.VertexCount(); }
    void ClearVertices() { polygon2D.Clear(); }
    void AddLocalVertex(Platform::Vector2 localVertex) { polygon2D.AddVertex(localVertex); }
    // The world point taken into local space (no camera), then appended.
    void AddVertex(Platform::Vector3 worldPoint);
    // The point is in relativeSpaceTransform's local space (world space when null).
    void AddVertex(Platform::Vector3 point, const Platform::Transform* relativeSpaceTransform);

    Platform::Vector3 TransformLocal2DPointIntoWorldSpace(Platform::Vector2 localPoint) const;
    // The indexed vertex in world space; an index outside the polygon logs an error and gives the
    // zero vector.
    Platform::Vector3 GetVertex(int index) const;
    std::vector<Platform::Vector3> GetVertices() const;
    void GetVertices(std::vector<Platform::Vector3>& worldVertices) const;

    // The world point in local (x, y). With a camera the point first slides along the camera's
    // line of sight onto the plane; false (with the zero vector) when that line misses the plane.
    bool ProjectIntoLocalSpace(Platform::Vector3 worldPoint, const Platform::Camera* projectionCamera,
                               Platform::Vector2& localPoint) const;
    // A local position projected onto the plane as (x, y, 0); unchanged without a transform.
    bool ProjectLocalPositionIntoPolygonPlane(Platform::Vector3 localPosition,
                                              const Platform::Camera* projectionCamera,
                                              Platform::Vector3& projected) const;
    // The other polygon's world vertices, each projected into this local space; false when any
    // of them misses the plane.
    bool GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& otherPolygon,
                                        const Platform::Camera* projectionCamera,
                                        std::vector<Platform::Vector2>& localVertices) const;

    // Normal minus the transform's forward axis, through its position.
    Platform::Plane ComputePolygonPlane() const;
    bool RaycastPolygonPlane(const Platform::Ray& ray, Platform::Vector3& hitPoint, float& distance) const;
    bool RaycastPolygonPlane(const Platform::Ray& ray, Platform::Vector3& hitPoint) const;
    bool RaycastPolygonPlane(const Platform::Ray& ray, float& distance) const;
    // The ray hits the plane inside the polygon.
    bool Raycast(const Platform::Ray& ray, Platform::Vector3& hitPoint, float& distance) const;
    bool Raycast(const Platform::Ray& ray) const;
    bool Raycast(const Platform::Ray& ray, Platform::Vector3& hitPoint) const;
    bool Raycast(const Platform::Ray& ray, float& distance) const;

    // The touch test: a screen point in pixels, through the camera's ray onto the plane.
    bool ContainsAsConvex(Platform::Vector2 screenPoint, const Platform::Camera& screenCamera) const;
    bool ContainsAsConvex(Platform::Vector3 worldPoint,
                          const Platform::Camera* projectionCamera = nullptr) const;
    // Every point inside (an empty list gives true).
    bool ContainsAsConvex(std::span<const Platform::Vector3> worldPoints,
                          const Platform::Camera* projectionCamera) const;
    bool ContainsAsConvex(const Polygon2DWithTransform& otherPolygon,
                          const Platform::Camera* projectionCamera) const;
    // Any point inside (an empty list gives false).
    bool ContainsAtLeastAPointAsConvex(std::span<const Platform::Vector3> worldPoints,
                                       const Platform::Camera* projectionCamera) const;
    bool ContainsAtLeastAPointAsConvex(const Polygon2DWithTransform& otherPolygon,
                                       const Platform::Camera* projectionCamera) const;

    bool Overlaps(const Polygon2DWithTransform& otherPolygon, const Platform::Camera* projectionCamera) const;

    // Polygon2D's push vectors for the other polygon's projected vertices, as (x, y, 0) in local
    // space; zero when a vertex misses the plane.
    Platform::Vector3
    ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& otherPolygon,
                                             const Platform::Camera* projectionCamera) const;
    Platform::Vector3
    ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& otherPolygon, float thickness,
                                             const Platform::Camera* projectionCamera) const;
    Platform::Vector3
    ComputePushVectorAlongALocalDirectionToGetInsidePolygon(Platform::Vector3 direction,
                                                            const Polygon2DWithTransform& otherPolygon,
                                                            const Platform::Camera* projectionCamera) const;

    // (x, y, 0) of the local bounds.
    Platform::Vector3 ComputeLocalMin() const;
    Platform::Vector3 ComputeLocalMax() const;
    float ComputeLocalWidth() const { return polygon2D.ComputeWidth(); }
    float ComputeLocalHeight() const { return polygon2D.ComputeHeight(); }
    Platform::Vector3 ComputeLocalSize() const;

    // A ray given in the referential's local space (world space when null) against the outline;
    // the hit point is handed back in that space.
    bool RaycastPerimeter(const Platform::Ray& rayInReferential, const Platform::Transform* referential,
                          Platform::Vector3& hitPoint) const;

private:
    // push applied to the other polygon's projected vertices; zero when one misses the plane.
    template <class Push>
    Platform::Vector3 PushForProjected(const Polygon2DWithTransform& otherPolygon,
                                       const Platform::Camera* projectionCamera, Push push) const;

    friend bool operator==(const Polygon2DWithTransform&, const Polygon2DWithTransform&) = default;
};

} // namespace UniUtilities
