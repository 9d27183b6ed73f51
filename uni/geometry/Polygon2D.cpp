/*
 * Measures an outline of 2D vertices: its bounds, whether a point or another polygon touches it,
 * how far points must move to get inside it, and where rays cross it. The half-plane tests need a
 * convex outline listed clockwise with y up, the order MakeIntoASquare uses. Distances rest on one
 * point-to-segment vector, collisions on projecting both polygons onto edge normals, and ray
 * queries on CastEdges, which both finds the nearest crossing and counts crossings. Bounds are
 * computed from the vertices on each call, so nothing needs refreshing after the vertices change.
 */
#include "uni/geometry/Polygon2D.h"

#include "platform/math/Mathf.h"

using Platform::Mathf;
using Platform::Ray;
using Platform::Vector2;
using Platform::Vector3;

namespace UniUtilities
{

namespace
{
constexpr float LARGEST_FLOAT = std::numeric_limits<float>::max();

// Per axis, the value of larger magnitude; the current one stays on a tie.
Vector2 KeepLarger(Vector2 current, Vector2 candidate)
{
    // Each axis is decided on its own, so the result may combine x from one vector with y from the
    // other.
    if (Mathf::Abs(candidate.x) > Mathf::Abs(current.x))
    {
        current.x = candidate.x;
    }
    if (Mathf::Abs(candidate.y) > Mathf::Abs(current.y))
    {
        current.y = candidate.y;
    }
    return current;
}
} // namespace

void Polygon2D::MakeInto(EPolygonPrimitive primitive)
{
    // Any other primitive leaves the vertices as they are.
    if (primitive == EPolygonPrimitive::Square)
    {
        MakeIntoASquare();
    }
}

void Polygon2D::MakeIntoASquare()
{
    // Clockwise from the lower left corner, one unit wide around the origin. Reversing the order
    // would swap inside and outside in ContainsAsConvex and DistancePointToConvexBounds.
    vertices.clear();
    vertices.push_back({-0.5f, -0.5f});
    vertices.push_back({-0.5f, 0.5f});
    vertices.push_back({0.5f, 0.5f});
    vertices.push_back({0.5f, -0.5f});
}

Vector2 Polygon2D::ComputeMin() const
{
    Vector2 min;
    Vector2 max;
    ComputeBounds(min, max);
    return min;
}

Vector2 Polygon2D::ComputeMax() const
{
    Vector2 min;
    Vector2 max;
    ComputeBounds(min, max);
    return max;
}

void Polygon2D::ComputeBounds(Vector2& min, Vector2& max) const
{
    // Without this exit the starting infinities would come back as the bounds, and ComputeSize
    // would return minus infinity on both axes.
    if (vertices.empty())
    {
        min = max = Vector2::Zero();
        return;
    }
    // Starting from the opposite infinities lets the first vertex replace both bounds, wherever it
    // lies.
    min = {Mathf::INFINITY_F, Mathf::INFINITY_F};
    max = {Mathf::NEGATIVE_INFINITY_F, Mathf::NEGATIVE_INFINITY_F};
    for (Vector2 v : vertices)
    {
        min = Vector2::Min(min, v);
        max = Vector2::Max(max, v);
    }
}

float Polygon2D::ComputeWidth() const
{
    return ComputeSize().x;
}
float Polygon2D::ComputeHeight() const
{
    return ComputeSize().y;
}
Vector2 Polygon2D::ComputeSize() const
{
    Vector2 min;
    Vector2 max;
    ComputeBounds(min, max);
    return max - min;
}

Vector3 Polygon2D::ComputeCenter(std::span<const Vector2> points)
{
    // Avoids dividing by zero points.
    if (points.empty())
    {
        return Vector3::Zero();
    }
    Vector2 sum{};
    for (Vector2 p : points)
    {
        sum += p;
    }
    // This is the mean of the vertices, not the centre of the area: extra vertices along one side
    // pull it toward that side.
    return sum / static_cast<float>(points.size());
}

bool Polygon2D::ContainsAsConvex(Vector2 point, float tolerance) const
{
    const std::size_t n = vertices.size();
    for (std::size_t i = 1; i <= n; ++i)
    {
        // Each edge is passed backward, from vertex i to vertex i - 1, so that the inside of a
        // clockwise outline lies to its left, the side IsInHalfSpace accepts. One failing edge is
        // enough to put the point outside.
        if (!IsInHalfSpace(vertices[i % n], vertices[i - 1], point, tolerance))
        {
            return false;
        }
    }
    return true;
}

bool Polygon2D::IsInHalfSpace(Vector2 segmentBegin, Vector2 segmentEnd, Vector2 point, float tolerance)
{
    const Vector2 edge = segmentEnd - segmentBegin;
    const Vector2 toPoint = point - segmentBegin;
    // The cross product is positive when the point lies left of the line from begin to end. A
    // point exactly on the line gives 0 and needs a positive tolerance to pass.
    if (edge.x * toPoint.y - edge.y * toPoint.x > 0.0f)
    {
        return true;
    }
    // The tolerance is measured to the segment, not to its endless line. With 0.1, the point
    // (0.55, 0) passes the unit square's right edge, being 0.05 away.
    return tolerance > 0.0f &&
           DistanceVectorPointToSegment(segmentBegin, segmentEnd, point).Magnitude() <= tolerance;
}

// Returns the vector from the point to the nearest place on the segment, so adding it to the point
// lands on the segment.
Vector2 Polygon2D::DistanceVectorPointToSegment(Vector2 segmentBegin, Vector2 segmentEnd, Vector2 point)
{
    const Vector2 segment = segmentEnd - segmentBegin;
    const float sqrLength = segment.SqrMagnitude();
    // A segment of no length is a single point; dividing by its squared length would not work.
    if (sqrLength == 0.0f)
    {
        return segmentBegin - point;
    }
    // The fraction along the segment of the point's perpendicular foot; below 0 or above 1 the
    // nearest place is an end. For (0, 0) to (4, 0) and point (1, 3), u is 4 / 16 = 0.25, the foot
    // is (1, 0) and the result is (0, -3).
    const float u = Vector2::Dot(point - segmentBegin, segment) / sqrLength;
    if (u < 0.0f)
    {
        return segmentBegin - point;
    }
    if (u > 1.0f)
    {
        return segmentEnd - point;
    }
    return (segmentBegin + segment * u) - point;
}

float Polygon2D::DistancePointToSegment(Vector2 segmentBegin, Vector2 segmentEnd, Vector2 point)
{
    return DistanceVectorPointToSegment(segmentBegin, segmentEnd, point).Magnitude();
}

float Polygon2D::DistancePointToSegment(Vector2 segmentBegin, Vector2 segmentEnd, Vector2 point,
                                        Vector2& vector)
{
    vector = DistanceVectorPointToSegment(segmentBegin, segmentEnd, point);
    return vector.Magnitude();
}

float Polygon2D::DistancePointToPolygon(Vector2 point) const
{
    Vector2 unused;
    return DistancePointToConvexBounds(point, vertices, unused);
}

float Polygon2D::DistancePointToPolygon(Vector2 point, Vector2& vector) const
{
    return DistancePointToConvexBounds(point, vertices, vector);
}

float Polygon2D::DistancePointToConvexBounds(Vector2 point, std::span<const Vector2> points, Vector2& vector)
{
    // These values stand when no edge has the point on its outer side: a point inside, or an empty
    // outline, gets distance 0 and a zero vector.
    vector = Vector2::Zero();
    bool found = false;
    float shortest = 0.0f;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const Vector2 begin = points[i];
        const Vector2 end = points[(i + 1) % n];
        // Edges run forward here, the reverse of ContainsAsConvex, so the accepted side is the
        // outside of a clockwise outline. For (2, 0) and the unit square only the right edge
        // qualifies, giving 1.5 and the vector (-1.5, 0).
        if (!IsInHalfSpace(begin, end, point, 0.0f))
        {
            continue;
        }
        const Vector2 candidate = DistanceVectorPointToSegment(begin, end, point);
        const float length = candidate.Magnitude();
        if (!found || length < shortest)
        {
            found = true;
            shortest = length;
            vector = candidate;
        }
    }
    return shortest;
}

void Polygon2D::ProjectPolygon(Vector2 axis, std::span<const Vector2> points, float& min, float& max)
{
    // With no points, min and max keep the caller's values.
    if (points.empty())
    {
        return;
    }
    // Both ends start at a real projection, so min never exceeds max and one value cannot lie
    // beyond both; that is why the else below is enough.
    min = max = Vector2::Dot(axis, points[0]);
    for (Vector2 p : points)
    {
        const float d = Vector2::Dot(axis, p);
        if (d < min)
        {
            min = d;
        }
        else if (d > max)
        {
            max = d;
        }
    }
}

float Polygon2D::IntervalDistance(float minA, float maxA, float minB, float maxB)
{
    // Positive is the gap between the intervals, negative the overlap, zero means touching: 0..1
    // and 3..4 give 2, while 0..2 and 1..3 give -1.
    return minA < minB ? minB - maxA : minA - maxB;
}

// Uses the separating axis test: two convex polygons are apart exactly when their projections
// leave a gap on the normal of some edge. Each axis is tested twice, first as the polygons stand
// for Intersect, then with A moved by the velocity, which is relative to B, for WillIntersect.
Polygon2D::PolygonCollisionResult Polygon2D::PolygonCollision(std::span<const Vector2> polygonA,
                                                              std::span<const Vector2> polygonB,
                                                              Vector2 velocity)
{
    PolygonCollisionResult result;
    // Nothing has no edges to test, and no interval to project: it touches nothing.
    if (polygonA.empty() || polygonB.empty())
    {
        return result;
    }
    // Both start true and can only be cleared: a single axis with a gap proves separation, while
    // overlap has to hold on all of them.
    result.Intersect = true;
    result.WillIntersect = true;

    const Vector2 centerOffset = Vector2(ComputeCenter(polygonA)) - Vector2(ComputeCenter(polygonB));
    const std::size_t countA = polygonA.size();
    const std::size_t countB = polygonB.size();
    Vector2 translationAxis{};
    float minIntervalDistance = Mathf::INFINITY_F;

    for (std::size_t k = 0; k < countA + countB; ++k)
    {
        // The index runs through A's edges first, then B's; the modulo closes each outline from
        // its last vertex to its first.
        const Vector2 edge = k < countA ? polygonA[(k + 1) % countA] - polygonA[k]
                                        : polygonB[(k - countA + 1) % countB] - polygonB[k - countA];
        // Unit length makes the projections true distances, so overlaps on different axes can be
        // compared.
        const Vector2 axis = Vector2(-edge.y, edge.x).Normalized();

        float minA = 0.0f;
        float maxA = 0.0f;
        float minB = 0.0f;
        float maxB = 0.0f;
        ProjectPolygon(axis, polygonA, minA, maxA);
        ProjectPolygon(axis, polygonB, minB, maxB);
        // Only a real gap separates, so polygons that merely touch count as intersecting.
        if (IntervalDistance(minA, maxA, minB, maxB) > 0.0f)
        {
            result.Intersect = false;
        }

        const float projectedVelocity = Vector2::Dot(axis, velocity);
        // A's interval is stretched only on the side it moves toward, so it covers the whole path
        // and not just the end position. This must follow the Intersect test, which needs the
        // unstretched interval.
        if (projectedVelocity < 0.0f)
        {
            minA += projectedVelocity;
        }
        else
        {
            maxA += projectedVelocity;
        }
        const float intervalDistance = IntervalDistance(minA, maxA, minB, maxB);
        if (intervalDistance > 0.0f)
        {
            result.WillIntersect = false;
        }
        // No later axis can set either flag again, so the remaining ones are skipped.
        if (!result.Intersect && !result.WillIntersect)
        {
            return result;
        }

        const float distance = Mathf::Abs(intervalDistance);
        // The axis with the smallest overlap gives the shortest way out.
        if (distance < minIntervalDistance)
        {
            minIntervalDistance = distance;
            translationAxis = axis;
            // Turned to point from B's centre toward A's, so the translation pushes A away from B.
            // For unit squares centred at (0, 0) and (0.75, 0) without velocity, the smallest
            // overlap is 0.25 and the vector is (-0.25, 0).
            if (Vector2::Dot(centerOffset, translationAxis) < 0.0f)
            {
                translationAxis = -translationAxis;
            }
        }
    }

    if (result.WillIntersect)
    {
        result.MinimumTranslationVector = translationAxis * minIntervalDistance;
    }
    return result;
}

bool Polygon2D::Overlaps(std::span<const Vector2> points) const
{
    return PolygonCollision(vertices, points, Vector2::Zero()).Intersect;
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(std::span<const Vector2> points) const
{
    Vector2 min;
    Vector2 max;
    ComputeBounds(min, max);
    // Works with the box around the vertices, not with the outline itself.
    return ComputePushVectorToKeepInsideBounds(points, min, max);
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(std::span<const Vector2> points,
                                                       float skinThickness) const
{
    return ComputePushVectorToKeepInsideBounds(points, ComputeMin(), ComputeMax(), skinThickness);
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(std::span<const Vector2> points, Vector2 min,
                                                       Vector2 max)
{
    Vector2 push{};
    for (Vector2 p : points)
    {
        // The strongest push on each axis wins. In bounds 0 to 10 on both axes, (-2, 5) needs (2,
        // 0) and (3, 14) needs (0, -4), which together give (2, -4).
        push = KeepLarger(push, ComputePushVectorToKeepInsideBounds(p, min, max));
    }
    return push;
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(std::span<const Vector2> points, Vector2 min,
                                                       Vector2 max, float skinThickness)
{
    const Vector2 skin{skinThickness, skinThickness};
    const Vector2 widenedMin = min - skin;
    const Vector2 widenedMax = max + skin;
    // A negative skin shrinks the box and can make its sides cross, so they are put back in order:
    // 0 to 2 with skin -1.5 becomes 1.5 to 0.5, then 0.5 to 1.5.
    return ComputePushVectorToKeepInsideBounds(points, Vector2::Min(widenedMin, widenedMax),
                                               Vector2::Max(widenedMin, widenedMax));
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(Vector2 vertex, Vector2 min, Vector2 max)
{
    Vector2 push{};
    for (int axis = 0; axis < 2; ++axis)
    {
        // The push is signed so that adding it puts the coordinate on the bound it passed: in 0 to
        // 10, -2 gives 2 and 14 gives -4. A coordinate on a bound needs no push.
        if (vertex[axis] < min[axis])
        {
            push[axis] = min[axis] - vertex[axis];
        }
        else if (vertex[axis] > max[axis])
        {
            push[axis] = max[axis] - vertex[axis];
        }
    }
    return push;
}

Vector2 Polygon2D::ComputePushVectorAlongDirectionToGetInsidePolygon(Vector2 direction,
                                                                     std::span<const Vector2> points) const
{
    float largest = 0.0f;
    for (Vector2 p : points)
    {
        const float distance = ComputePushDistanceAlongADirectionToGetInsidePolygon(direction, p);
        // The farthest push wins; points already inside, or whose ray finds no hit, contribute 0.
        if (Mathf::Abs(distance) > Mathf::Abs(largest))
        {
            largest = distance;
        }
    }
    return direction * largest;
}

float Polygon2D::ComputePushDistanceAlongADirectionToGetInsidePolygon(Vector2 direction, Vector2 vertex) const
{
    // Tested first because Raycast rejects rays that cross the outline an odd number of times, as
    // one from inside does.
    if (ContainsAsConvex(vertex, 0.0f))
    {
        return 0.0f;
    }
    float t = 0.0f;
    return Raycast(Ray(Vector3(vertex), Vector3(direction)), t) ? t : 0.0f;
}

bool Polygon2D::RayIntersectsSegment(const Ray& ray, Vector2 pt0, Vector2 pt1, float& t, float tmax)
{
    const Vector2 normal = RightPerp(pt1 - pt0);
    const Vector2 direction = ray.direction;
    const float denominator = Vector2::Dot(direction, normal);
    // The ray is parallel to the segment, or nearly so, and the divisions below would blow up. A
    // ray running along the segment is therefore a miss too.
    if (-Mathf::EPSILON <= denominator && denominator <= Mathf::EPSILON)
    {
        t = LARGEST_FLOAT;
        return false;
    }
    const Vector2 toStart = pt0 - Vector2(ray.origin);
    // The ray parameter at which the ray meets the segment's line: from (0, 0) along (1, 0), a
    // segment on the line x = 3 gives 3.
    t = Vector2::Dot(normal, toStart) / denominator;
    const float s = Vector2::Dot(Vector2(-direction.y, direction.x), toStart) / denominator;
    return t >= 0.0f && t <= tmax && s >= 0.0f && s <= 1.0f;
}

bool Polygon2D::CastEdges(const Ray& ray, float& t, Vector2& pt, Vector2& normal, float tmax, bool perimeter,
                          int& crossings) const
{
    // These outputs remain when no crossing is taken; the largest float also lets the first
    // accepted crossing win the comparison.
    t = LARGEST_FLOAT;
    pt = ray.origin;
    normal = ray.direction;
    crossings = 0;
    bool taken = false;
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const Vector2 previous = vertices[i == 0 ? n - 1 : i - 1];
        const Vector2 current = vertices[i];
        float f = 0.0f;
        // Tested without tmax, so that crossings covers the whole ray; the limit only decides
        // which crossing may fill the outputs.
        if (!RayIntersectsSegment(ray, previous, current, f, NO_LIMIT))
        {
            continue;
        }
        ++crossings;
        // In perimeter mode a crossing at the ray's own origin is passed over, so a ray starting
        // on an edge reports the next one.
        if ((!perimeter || f > 0.0f) && f <= tmax && f < t)
        {
            t = f;
            pt = ray.GetPoint(f);
            normal = RightPerp(previous - current).Normalized();
            taken = true;
        }
    }
    return taken;
}

bool Polygon2D::Raycast(const Ray& ray, float& t, Vector2& pt, Vector2& normal, float tmax) const
{
    int crossings = 0;
    CastEdges(ray, t, pt, normal, tmax, false, crossings);
    // Parity tells where the ray began: one from outside that passes through the outline enters
    // and leaves, giving 2 for a convex shape, while one from inside only leaves, giving 1.
    return crossings > 0 && crossings % 2 == 0;
}

bool Polygon2D::Raycast(const Ray& ray, float& t, float tmax) const
{
    Vector2 pt;
    Vector2 normal;
    return Raycast(ray, t, pt, normal, tmax);
}

bool Polygon2D::Raycast(const Ray& ray, Vector2& hitPoint, float tmax) const
{
    float t = 0.0f;
    Vector2 normal;
    return Raycast(ray, t, hitPoint, normal, tmax);
}

bool Polygon2D::RaycastPerimeter(const Ray& ray, float& t, Vector2& pt, Vector2& normal, float tmax) const
{
    int crossings = 0;
    // Parity plays no part here, so a ray from inside hits the outline where it leaves, provided
    // that is within tmax.
    return CastEdges(ray, t, pt, normal, tmax, true, crossings);
}

bool Polygon2D::RaycastPerimeter(const Ray& ray, float& t, float tmax) const
{
    Vector2 pt;
    Vector2 normal;
    return RaycastPerimeter(ray, t, pt, normal, tmax);
}

bool Polygon2D::RaycastPerimeter(const Ray& ray, Vector2& hitPoint, float tmax) const
{
    float t = 0.0f;
    Vector2 normal;
    return RaycastPerimeter(ray, t, hitPoint, normal, tmax);
}

} // namespace UniUtilities
