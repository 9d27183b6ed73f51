#pragma once
// A 2D polygon as a list of corners. Winding: the interior lies on the right of every directed edge
// from vertex i-1 to vertex i, which is clockwise with y up. Operations named ...AsConvex assume a
// convex polygon and do not check it. Single precision throughout.

#include <limits>
#include <span>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace UniUtilities
{

enum class EPolygonPrimitive
{
    Square = 0,
};

class Polygon2D
{
public:
    struct PolygonCollisionResult
    {
        bool WillIntersect{false};
        bool Intersect{false};
        // The shift to give the first polygon (after its velocity move) to stop overlapping the second.
        Platform::Vector2 MinimumTranslationVector{};
    };

    static constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

    Polygon2D() = default;
    // The square for Square; empty for any other value.
    explicit Polygon2D(EPolygonPrimitive primitive) { MakeInto(primitive); }

    std::vector<Platform::Vector2> vertices;

    void MakeInto(EPolygonPrimitive primitive);
    // The unit square centred on the origin, clockwise from (-0.5, -0.5).
    void MakeIntoASquare();

    // The live list, not a copy.
    std::vector<Platform::Vector2>& Vertices() { return vertices; }
    const std::vector<Platform::Vector2>& Vertices() const { return vertices; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void Clear() { vertices.clear(); }
    void AddVertex(Platform::Vector2 vertex) { vertices.push_back(vertex); }

    // Component-wise bounds; zero for an empty polygon.
    Platform::Vector2 ComputeMin() const;
    Platform::Vector2 ComputeMax() const;
    float ComputeWidth() const;
    float ComputeHeight() const;
    Platform::Vector2 ComputeSize() const;
    // Mean of the points with z 0; zero for an empty list.
    static Platform::Vector3 ComputeCenter(std::span<const Platform::Vector2> points);

    // With tolerance 0 the outline is outside; a tolerance widens every edge by that distance. An
    // empty polygon contains every point.
    bool ContainsAsConvex(Platform::Vector2 point, float tolerance) const;
    // Strictly right of the segment begin -> end, or within tolerance (> 0) of it.
    static bool IsInHalfSpace(Platform::Vector2 segmentBegin, Platform::Vector2 segmentEnd,
                              Platform::Vector2 point, float tolerance);

    // From the point to the closest point of the segment.
    static Platform::Vector2 DistanceVectorPointToSegment(Platform::Vector2 segmentBegin,
                                                          Platform::Vector2 segmentEnd,
                                                          Platform::Vector2 point);
    static float DistancePointToSegment(Platform::Vector2 segmentBegin, Platform::Vector2 segmentEnd,
                                        Platform::Vector2 point);
    static float DistancePointToSegment(Platform::Vector2 segmentBegin, Platform::Vector2 segmentEnd,
                                        Platform::Vector2 point, Platform::Vector2& vector);

    // Distance from a point outside to the nearest edge it lies outside of; 0 with the zero vector
    // for a point inside or on the outline, or for an empty list.
    float DistancePointToPolygon(Platform::Vector2 point) const;
    float DistancePointToPolygon(Platform::Vector2 point, Platform::Vector2& vector) const;
    static float DistancePointToConvexBounds(Platform::Vector2 point,
                                             std::span<const Platform::Vector2> points,
                                             Platform::Vector2& vector);

    // Widens [min, max] to hold every point's projection on the axis, starting from the first
    // point's; an empty list leaves both as they were.
    static void ProjectPolygon(Platform::Vector2 axis, std::span<const Platform::Vector2> points, float& min,
                               float& max);
    // Positive when the intervals are apart, 0 when they touch, negative when they overlap.
    static float IntervalDistance(float minA, float maxA, float minB, float maxB);

    // Separating axes of both lists, A moving by velocity. Touching shapes intersect; an empty list
    // never intersects anything.
    static PolygonCollisionResult PolygonCollision(std::span<const Platform::Vector2> polygonA,
                                                   std::span<const Platform::Vector2> polygonB,
                                                   Platform::Vector2 velocity);
    bool Overlaps(std::span<const Platform::Vector2> points) const;

    // The shift that brings the listed points inside the bounds (the own min and max unless given),
    // per axis the largest needed; a skin thickness widens the bounds on every side.
    Platform::Vector2 ComputePushVectorToKeepInsideBounds(std::span<const Platform::Vector2> points) const;
    Platform::Vector2 ComputePushVectorToKeepInsideBounds(std::span<const Platform::Vector2> points,
                                                          float skinThickness) const;
    static Platform::Vector2 ComputePushVectorToKeepInsideBounds(std::span<const Platform::Vector2> points,
                                                                 Platform::Vector2 min,
                                                                 Platform::Vector2 max);
    static Platform::Vector2 ComputePushVectorToKeepInsideBounds(std::span<const Platform::Vector2> points,
                                                                 Platform::Vector2 min, Platform::Vector2 max,
                                                                 float skinThickness);
    static Platform::Vector2 ComputePushVectorToKeepInsideBounds(Platform::Vector2 vertex,
                                                                 Platform::Vector2 min,
                                                                 Platform::Vector2 max);

    // The largest distance along the direction that brings a listed point inside, times direction
    // as given (not normalised).
    Platform::Vector2
    ComputePushVectorAlongDirectionToGetInsidePolygon(Platform::Vector2 direction,
                                                      std::span<const Platform::Vector2> points) const;
    // 0 for a point inside, or when a cast from it along the direction does not pass through.
    float ComputePushDistanceAlongADirectionToGetInsidePolygon(Platform::Vector2 direction,
                                                               Platform::Vector2 vertex) const;

    // Only x and y of the ray take part. t is handed out whenever the ray is not parallel to the
    // segment; parallel gives the largest float.
    static bool RayIntersectsSegment(const Platform::Ray& ray, Platform::Vector2 pt0, Platform::Vector2 pt1,
                                     float& t, float tmax);

    // True when the ray crosses the outline an even, non-zero number of times (it starts outside
    // and passes through); t, pt and normal describe the nearest hit within tmax either way. The
    // normal points into a clockwise polygon.
    bool Raycast(const Platform::Ray& ray, float& t, Platform::Vector2& pt, Platform::Vector2& normal,
                 float tmax = NO_LIMIT) const;
    bool Raycast(const Platform::Ray& ray, float& t, float tmax = NO_LIMIT) const;
    bool Raycast(const Platform::Ray& ray, Platform::Vector2& hitPoint, float tmax = NO_LIMIT) const;
    // The nearest hit of the outline at a strictly positive distance within tmax, wherever the
    // ray starts.
    bool RaycastPerimeter(const Platform::Ray& ray, float& t, Platform::Vector2& pt,
                          Platform::Vector2& normal, float tmax = NO_LIMIT) const;
    bool RaycastPerimeter(const Platform::Ray& ray, float& t, float tmax = NO_LIMIT) const;
    bool RaycastPerimeter(const Platform::Ray& ray, Platform::Vector2& hitPoint, float tmax = NO_LIMIT) const;

    // (-v.y, v.x) and (v.y, -v.x).
    static constexpr Platform::Vector2 RightPerp(Platform::Vector2 v) { return {-v.y, v.x}; }
    static constexpr Platform::Vector2 LeftPerp(Platform::Vector2 v) { return {v.y, -v.x}; }

private:
    void ComputeBounds(Platform::Vector2& min, Platform::Vector2& max) const;
    // The edge walk both casts share; crossings counts every hit, whatever its distance.
    bool CastEdges(const Platform::Ray& ray, float& t, Platform::Vector2& pt, Platform::Vector2& normal,
                   float tmax, bool perimeter, int& crossings) const;

    friend bool operator==(const Polygon2D&, const Polygon2D&) = default;
};

} // namespace UniUtilities
