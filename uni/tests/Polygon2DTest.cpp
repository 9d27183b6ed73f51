/*
 * Tests the 2D polygon geometry: bounds, containment, distances, separating-axis collision, ray
 * casts and push vectors. Tables of hand-worked cases on the unit square come first, mostly
 * compared exactly because their coordinates are simple binary fractions. Two property tests
 * follow, which run random convex polygons through PolygonCollision and check rules that should
 * hold for them. Corner order matters throughout: shapes are listed clockwise, and the same square
 * listed the other way fails containment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "uni/geometry/Polygon2D.h"
#include "uni/tests/ExpectExactly.h"

using Platform::Ray;
using Platform::Vector2;
using Platform::Vector3;
using UniUtilities::EPolygonPrimitive;
using UniUtilities::Polygon2D;

using UniTests::ExpectExactly;

namespace
{

// The distance a ray cast hands out when it crosses nothing.
constexpr float LARGEST_FLOAT = std::numeric_limits<float>::max();
// A comparison with this value is false, which the tolerance case below depends on.
const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// Takes the corners from the class, so the clockwise order is the one the class itself uses.
// Square({0.75, 0}) spans 0.25 to 1.25 in x and overlaps the plain square by 0.25.
std::vector<Vector2> Square(Vector2 center = {})
{
    std::vector<Vector2> points = Polygon2D(EPolygonPrimitive::Square).vertices;
    for (Vector2& p : points)
    {
        p += center;
    }
    return points;
}

Polygon2D Make(std::vector<Vector2> points)
{
    Polygon2D polygon;
    polygon.vertices = std::move(points);
    return polygon;
}

TEST(Polygon2D, TheSquareIsTheUnitSquareListedClockwise)
{
    const Polygon2D square(EPolygonPrimitive::Square);
    const std::vector<Vector2> expected{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    ASSERT_EQ(square.VertexCount(), 4);
    for (int i = 0; i < 4; ++i)
    {
        ExpectExactly(square.vertices[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)]);
    }
    // The value 7 names no primitive. Construction then gives no corners, while MakeInto below
    // leaves an existing list as it was.
    EXPECT_EQ(Polygon2D(static_cast<EPolygonPrimitive>(7)).VertexCount(), 0);

    Polygon2D other = Make({{3.0f, 3.0f}});
    other.MakeInto(static_cast<EPolygonPrimitive>(7));
    EXPECT_EQ(other.VertexCount(), 1);
}

TEST(Polygon2D, VerticesIsTheLiveList)
{
    Polygon2D polygon;
    // Adding through the returned reference must reach the polygon itself; with a copy the count
    // would be 1.
    polygon.Vertices().push_back({1.0f, 2.0f});
    polygon.AddVertex({3.0f, 4.0f});
    EXPECT_EQ(polygon.VertexCount(), 2);
    polygon.Clear();
    EXPECT_EQ(polygon.VertexCount(), 0);
}

TEST(Polygon2D, BoundsAndCentre)
{
    // The extremes come from different corners: the lowest x from the first and the lowest y from
    // the last. Each axis has to be searched separately.
    const Polygon2D polygon = Make({{-1.0f, 2.0f}, {3.0f, 5.0f}, {2.0f, -4.0f}});
    ExpectExactly(polygon.ComputeMin(), {-1.0f, -4.0f});
    ExpectExactly(polygon.ComputeMax(), {3.0f, 5.0f});
    EXPECT_EQ(polygon.ComputeWidth(), 4.0f);
    EXPECT_EQ(polygon.ComputeHeight(), 9.0f);
    ExpectExactly(polygon.ComputeSize(), {4.0f, 9.0f});

    // Without corners the bounds are zero, rather than the huge starting values that a search for
    // a minimum often leaves behind.
    const Polygon2D empty;
    ExpectExactly(empty.ComputeMin(), {});
    ExpectExactly(empty.ComputeMax(), {});
    ExpectExactly(empty.ComputeSize(), {});

    const std::vector<Vector2> pair{{0.0f, 0.0f}, {2.0f, 4.0f}};
    const Vector3 center = Polygon2D::ComputeCenter(pair);
    EXPECT_EQ(center.x, 1.0f);
    EXPECT_EQ(center.y, 2.0f);
    EXPECT_EQ(center.z, 0.0f);
    EXPECT_EQ(Polygon2D::ComputeCenter({}), Vector3::Zero());
}

struct ContainsCase
{
    const char* name;
    std::vector<Vector2> polygon;
    Vector2 point;
    float tolerance;
    bool inside;
};

TEST(Polygon2D, ConvexContainment)
{
    // The same square in the opposite order. Its edges face the other way, so even the centre
    // counts as outside; callers must list corners clockwise.
    const std::vector<Vector2> counterClockwise{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const std::vector<ContainsCase> cases{
        {"centre", Square(), {0.0f, 0.0f}, 0.0f, true},
        {"near a corner", Square(), {0.49f, -0.49f}, 0.0f, true},
        {"right edge", Square(), {0.5f, 0.0f}, 0.0f, false},
        {"left edge", Square(), {-0.5f, 0.0f}, 0.0f, false},
        {"top edge", Square(), {0.0f, 0.5f}, 0.0f, false},
        {"bottom edge", Square(), {0.0f, -0.5f}, 0.0f, false},
        {"top-left corner", Square(), {-0.5f, 0.5f}, 0.0f, false},
        {"bottom-right corner", Square(), {0.5f, -0.5f}, 0.0f, false},
        {"outside, within a wide tolerance", Square(), {0.55f, 0.0f}, 0.1f, true},
        {"outside, beyond a narrow tolerance", Square(), {0.55f, 0.0f}, 0.04f, false},
        {"on the edge, tolerance not a number", Square(), {0.5f, 0.0f}, NOT_A_NUMBER, false},
        {"on the edge, negative tolerance", Square(), {0.5f, 0.0f}, -1.0f, false},
        {"counter-clockwise, centre", counterClockwise, {0.0f, 0.0f}, 0.0f, false},
        {"counter-clockwise, near a corner", counterClockwise, {0.49f, -0.49f}, 0.0f, false},
        {"empty, origin", {}, {0.0f, 0.0f}, 0.0f, true},
        {"empty, far away", {}, {1e6f, -3.0f}, 0.0f, true},
        {"one vertex, on it", {{1.0f, 1.0f}}, {1.0f, 1.0f}, 0.0f, false},
        {"one vertex, within tolerance", {{1.0f, 1.0f}}, {1.05f, 1.0f}, 0.1f, true},
        {"one vertex, beyond tolerance", {{1.0f, 1.0f}}, {1.2f, 1.0f}, 0.1f, false},
    };
    for (const ContainsCase& c : cases)
    {
        EXPECT_EQ(Make(c.polygon).ContainsAsConvex(c.point, c.tolerance), c.inside) << c.name;
    }
}

struct SegmentCase
{
    const char* name;
    Vector2 begin;
    Vector2 end;
    Vector2 point;
    // Leads from the point to the nearest point of the segment, so adding it to the point lands on
    // the segment.
    Vector2 vector;
};

// Past either end the nearest point is the end itself. From (-1, 1) to the segment starting at (0,
// 0) the vector is (1, -1), not the straight drop (0, -1) onto the extended line. A segment of no
// length is treated as a single point, with no division by its length showing in the result.
TEST(Polygon2D, DistanceVectorToASegmentPointsToItsClosestPoint)
{
    const std::vector<SegmentCase> cases{
        {"degenerate segment", {1.0f, 1.0f}, {1.0f, 1.0f}, {3.0f, 1.0f}, {-2.0f, 0.0f}},
        {"before the start", {0.0f, 0.0f}, {2.0f, 0.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}},
        {"past the end", {0.0f, 0.0f}, {2.0f, 0.0f}, {3.0f, -2.0f}, {-1.0f, 2.0f}},
        {"beside the middle", {0.0f, 0.0f}, {2.0f, 0.0f}, {0.5f, 3.0f}, {0.0f, -3.0f}},
    };
    for (const SegmentCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectExactly(Polygon2D::DistanceVectorPointToSegment(c.begin, c.end, c.point), c.vector);
        // The overload that returns the length must hand out the same vector as the call above.
        Vector2 handedOut;
        EXPECT_EQ(Polygon2D::DistancePointToSegment(c.begin, c.end, c.point, handedOut),
                  c.vector.Magnitude());
        ExpectExactly(handedOut, c.vector);
    }
}

TEST(Polygon2D, DistanceToThePolygonCountsOnlyEdgesThePointIsOutsideOf)
{
    const Polygon2D square(EPolygonPrimitive::Square);
    Vector2 vector;
    // The point is outside the right edge alone, whose nearest point is (0.5, 0): a distance of
    // 0.5 and a vector of (-0.5, 0).
    EXPECT_EQ(square.DistancePointToPolygon({1.0f, 0.0f}, vector), 0.5f);
    ExpectExactly(vector, {-0.5f, 0.0f});
    // Outside two edges at once, the top and the right one. Their shared corner (0.5, 0.5) is
    // nearest to the point on both.
    EXPECT_EQ(square.DistancePointToPolygon({1.0f, 1.0f}, vector), Vector2(0.5f, 0.5f).Magnitude());
    ExpectExactly(vector, {-0.5f, -0.5f});
    // The vector still holds (-0.5, -0.5) from the previous call, so the zero afterwards shows
    // that it is overwritten for a point inside.
    EXPECT_EQ(square.DistancePointToPolygon({0.1f, 0.2f}, vector), 0.0f);
    ExpectExactly(vector, {});
    EXPECT_EQ(square.DistancePointToPolygon({0.5f, 0.0f}), 0.0f);
    EXPECT_EQ(Polygon2D().DistancePointToPolygon({4.0f, 4.0f}, vector), 0.0f);
    ExpectExactly(vector, {});
}

TEST(Polygon2D, ProjectionAndIntervalDistance)
{
    float min = 0.0f;
    float max = 0.0f;
    // The square is centred at x = 2, so its shadow on the x axis runs from 1.5 to 2.5.
    Polygon2D::ProjectPolygon({1.0f, 0.0f}, Square({2.0f, 0.0f}), min, max);
    EXPECT_EQ(min, 1.5f);
    EXPECT_EQ(max, 2.5f);
    // Nothing to project: the interval stays as it was.
    min = -7.0f;
    max = 7.0f;
    Polygon2D::ProjectPolygon({1.0f, 0.0f}, {}, min, max);
    EXPECT_EQ(min, -7.0f);
    EXPECT_EQ(max, 7.0f);

    // The result is the gap between two intervals, whichever comes first. It is 0 when they touch
    // and negative when they overlap: 0..2 and 1..3 share a length of 1 and give -1.
    EXPECT_EQ(Polygon2D::IntervalDistance(0.0f, 1.0f, 2.0f, 3.0f), 1.0f);
    EXPECT_EQ(Polygon2D::IntervalDistance(2.0f, 3.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Polygon2D::IntervalDistance(0.0f, 2.0f, 1.0f, 3.0f), -1.0f);
    EXPECT_EQ(Polygon2D::IntervalDistance(0.0f, 1.0f, 1.0f, 2.0f), 0.0f);
}

struct CollisionCase
{
    const char* name;
    std::vector<Vector2> a;
    std::vector<Vector2> b;
    Vector2 velocity;
    bool intersect;
    bool willIntersect;
    // The shift for the first shape that takes it out of the second. Swapping the shapes turns its
    // sign.
    Vector2 translation;
};

// Touching counts as intersecting, with nothing to push. In "moving into", the first square's
// right edge goes from 0.5 to 3.0 while the second starts at 2.5, so the push is -0.5. "Moving
// short" gets just to 1.5 and stays clear.
TEST(Polygon2D, SeparatingAxisCollision)
{
    const std::vector<CollisionCase> cases{
        {"sharing one edge", Square(), Square({1.0f, 0.0f}), {}, true, true, {0.0f, 0.0f}},
        {"overlapping, first at the origin", Square(), Square({0.75f, 0.0f}), {}, true, true, {-0.25f, 0.0f}},
        {"overlapping, swapped", Square({0.75f, 0.0f}), Square(), {}, true, true, {0.25f, 0.0f}},
        {"apart, moving into", Square(), Square({3.0f, 0.0f}), {2.5f, 0.0f}, false, true, {-0.5f, 0.0f}},
        {"apart, moving short", Square(), Square({3.0f, 0.0f}), {1.0f, 0.0f}, false, false, {0.0f, 0.0f}},
        {"apart, still", Square(), Square({3.0f, 0.0f}), {}, false, false, {0.0f, 0.0f}},
        // The velocity sweeps the shape: overlapping now, it overlaps along the way.
        {"overlapping, moving away",
         Square(),
         Square({0.75f, 0.0f}),
         {-2.0f, 0.0f},
         true,
         true,
         {-0.25f, 0.0f}},
        // Nothing has no outline to touch.
        {"first empty", {}, Square(), {}, false, false, {0.0f, 0.0f}},
        {"second empty", Square(), {}, {1.0f, 0.0f}, false, false, {0.0f, 0.0f}},
        {"both empty", {}, {}, {}, false, false, {0.0f, 0.0f}},
    };
    for (const CollisionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Polygon2D::PolygonCollisionResult r = Polygon2D::PolygonCollision(c.a, c.b, c.velocity);
        // Intersect speaks of the shapes where they are, WillIntersect of the move as well, so the
        // first can be false while the second is true.
        EXPECT_EQ(r.Intersect, c.intersect);
        EXPECT_EQ(r.WillIntersect, c.willIntersect);
        ExpectExactly(r.MinimumTranslationVector, c.translation);
    }
}

TEST(Polygon2D, OverlapsIsTheStillCollision)
{
    const Polygon2D square(EPolygonPrimitive::Square);
    EXPECT_TRUE(square.Overlaps(Square({0.75f, 0.0f})));
    // These squares share a single corner, which is enough to count as an overlap.
    EXPECT_TRUE(square.Overlaps(Square({1.0f, 1.0f})));
    EXPECT_FALSE(square.Overlaps(Square({1.5f, 0.0f})));
    EXPECT_FALSE(square.Overlaps({}));
    EXPECT_FALSE(Polygon2D().Overlaps(Square()));
}

// The expected distance t holds for both kinds of cast; the point and the normal are compared for
// Raycast.
struct RaycastCase
{
    const char* name;
    Vector3 origin;
    Vector3 direction;
    bool crossing;
    bool perimeter;
    float t;
    Vector2 point;
    Vector2 normal;
};

// The normal points into the shape: a ray from the left hits the left edge and gets (1, 0). An
// edge parallel to the ray is no hit, so the ray along the top is caught by the left edge at its
// upper end. On a miss the point is the ray's origin and the normal its direction, both without z,
// as in the "away from it" row.
TEST(Polygon2D, RayCastsAgainstTheSquare)
{
    const Polygon2D square(EPolygonPrimitive::Square);
    const std::vector<RaycastCase> crossingCases{
        {"from the left",
         {-2.0f, 0.0f, 0.0f},
         {1.0f, 0.0f, 0.0f},
         true,
         true,
         1.5f,
         {-0.5f, 0.0f},
         {1.0f, 0.0f}},
        {"along the top edge",
         {-2.0f, 0.5f, 0.0f},
         {1.0f, 0.0f, 0.0f},
         true,
         true,
         1.5f,
         {-0.5f, 0.5f},
         {1.0f, 0.0f}},
        {"from below, z ignored",
         {0.0f, -3.0f, 5.0f},
         {0.0f, 1.0f, 0.0f},
         true,
         true,
         2.5f,
         {0.0f, -0.5f},
         {0.0f, 1.0f}},
        {"out of the axis",
         {0.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 1.0f},
         false,
         false,
         LARGEST_FLOAT,
         {0.0f, 0.0f},
         {0.0f, 0.0f}},
        {"away from it",
         {2.0f, 0.0f, 0.0f},
         {1.0f, 0.0f, 0.0f},
         false,
         false,
         LARGEST_FLOAT,
         {2.0f, 0.0f},
         {1.0f, 0.0f}},
    };
    for (const RaycastCase& c : crossingCases)
    {
        SCOPED_TRACE(c.name);
        // The ray is three-dimensional but the polygon flat. Just x and y count, so a direction
        // along z leaves no direction at all and cannot hit.
        const Ray ray(c.origin, c.direction);
        float t = 0.0f;
        Vector2 pt;
        Vector2 normal;
        EXPECT_EQ(square.Raycast(ray, t, pt, normal), c.crossing);
        EXPECT_EQ(t, c.t);
        ExpectExactly(pt, c.point);
        ExpectExactly(normal, c.normal);
        EXPECT_EQ(square.RaycastPerimeter(ray, t, pt, normal), c.perimeter);
        EXPECT_EQ(t, c.t);
    }
}

TEST(Polygon2D, ARayFromInsideCrossesOnceSoOnlyThePerimeterCastHits)
{
    const Polygon2D square(EPolygonPrimitive::Square);
    const Ray ray({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    float t = 0.0f;
    Vector2 pt;
    Vector2 normal;
    // The cast returns false, yet the distance below is 0.5. The out values are filled in all the
    // same, so a caller must go by the return value and not by t.
    EXPECT_FALSE(square.Raycast(ray, t, pt, normal));
    EXPECT_EQ(t, 0.5f);

    EXPECT_TRUE(square.RaycastPerimeter(ray, t, pt, normal));
    EXPECT_EQ(t, 0.5f);
    ExpectExactly(pt, {0.5f, 0.0f});
    // The ray leaves through the right edge, and the normal still points inward, against the ray.
    ExpectExactly(normal, {-1.0f, 0.0f});

    Vector2 hit;
    EXPECT_TRUE(square.RaycastPerimeter(ray, hit));
    ExpectExactly(hit, {0.5f, 0.0f});
    // The edge is 0.5 away, beyond the limit of 0.25.
    EXPECT_FALSE(square.RaycastPerimeter(ray, t, 0.25f));
}

TEST(Polygon2D, RayAgainstASegment)
{
    float t = 0.0f;
    const Ray alongX({-2.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f});
    // Parallel: never a hit, whatever the overlap.
    EXPECT_FALSE(Polygon2D::RayIntersectsSegment(alongX, {-0.5f, 0.5f}, {0.5f, 0.5f}, t, 100.0f));
    EXPECT_EQ(t, LARGEST_FLOAT);
    // Crossing the segment's line outside the segment still hands out the distance.
    EXPECT_FALSE(Polygon2D::RayIntersectsSegment(alongX, {1.0f, 1.0f}, {1.0f, 2.0f}, t, 100.0f));
    EXPECT_EQ(t, 3.0f);
    // Beyond the limit.
    EXPECT_FALSE(Polygon2D::RayIntersectsSegment(alongX, {1.0f, 0.0f}, {1.0f, 1.0f}, t, 2.0f));
    EXPECT_EQ(t, 3.0f);
    // The limit itself is included: a crossing at exactly 3 passes with a limit of 3, while 2
    // refuses it.
    EXPECT_TRUE(Polygon2D::RayIntersectsSegment(alongX, {1.0f, 0.0f}, {1.0f, 1.0f}, t, 3.0f));
    EXPECT_EQ(t, 3.0f);
}

TEST(Polygon2D, Perpendiculars)
{
    // RightPerp turns (x, y) into (-y, x) and LeftPerp into (y, -x). They are opposites, so
    // swapping one for the other flips a normal.
    ExpectExactly(Polygon2D::RightPerp({2.0f, 3.0f}), {-3.0f, 2.0f});
    ExpectExactly(Polygon2D::LeftPerp({2.0f, 3.0f}), {3.0f, -2.0f});
}

struct PushCase
{
    const char* name;
    std::vector<Vector2> points;
    float skin;
    Vector2 push;
};

// For each axis the largest overhang decides: 0.75 is 0.25 too far right and -0.6 is 0.1 too far
// left, so the push is -0.25, even though that moves the other point further out. In the last row
// a skin of -2 turns the bounds -0.5..0.5 into 1.5..-1.5; put back in order they are -1.5..1.5,
// and the point at 2 needs -0.5.
TEST(Polygon2D, PushVectorToKeepInsideTheOwnBounds)
{
    const Polygon2D square(EPolygonPrimitive::Square);
    const std::vector<PushCase> cases{
        {"the larger overhang wins", {{0.75f, 0.0f}, {-0.6f, 0.0f}}, 0.0f, {-0.25f, 0.0f}},
        {"each axis on its own", {{0.75f, -1.0f}, {0.0f, 0.7f}}, 0.0f, {-0.25f, 0.5f}},
        {"a tie keeps the first", {{0.75f, 0.0f}, {-0.75f, 0.0f}}, 0.0f, {-0.25f, 0.0f}},
        {"inside", {{0.25f, 0.25f}}, 0.0f, {0.0f, 0.0f}},
        {"nothing listed", {}, 0.0f, {0.0f, 0.0f}},
        {"a skin widens the bounds", {{0.75f, 0.0f}}, 0.125f, {-0.125f, 0.0f}},
        {"a negative skin past the centre is put back in order", {{2.0f, 0.0f}}, -2.0f, {-0.5f, 0.0f}},
    };
    for (const PushCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Rows without a skin go through the overload that takes none, so the table covers both.
        ExpectExactly(c.skin == 0.0f ? square.ComputePushVectorToKeepInsideBounds(c.points)
                                     : square.ComputePushVectorToKeepInsideBounds(c.points, c.skin),
                      c.push);
    }
    // The static form takes the bounds directly: x goes from -3 up to -1 and y from 4 down to 1.
    ExpectExactly(
        Polygon2D::ComputePushVectorToKeepInsideBounds(Vector2(-3.0f, 4.0f), {-1.0f, -1.0f}, {1.0f, 1.0f}),
        {2.0f, -3.0f});
}

TEST(Polygon2D, PushAlongADirection)
{
    const Polygon2D square(EPolygonPrimitive::Square);
    // The direction comes first and the point second. The point (1, 0) moves left and meets the
    // edge at 0.5 after a distance of 0.5; the direction's length of 2 does not shorten it.
    EXPECT_EQ(square.ComputePushDistanceAlongADirectionToGetInsidePolygon({-2.0f, 0.0f}, {1.0f, 0.0f}), 0.5f);
    EXPECT_EQ(square.ComputePushDistanceAlongADirectionToGetInsidePolygon({-2.0f, 0.0f}, {0.0f, 0.0f}), 0.0f);
    // Pointing away, the cast fails.
    EXPECT_EQ(square.ComputePushDistanceAlongADirectionToGetInsidePolygon({1.0f, 0.0f}, {1.0f, 0.0f}), 0.0f);

    // The largest distance, times the direction as given.
    const std::vector<Vector2> points{{0.75f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    ExpectExactly(square.ComputePushVectorAlongDirectionToGetInsidePolygon({-2.0f, 0.0f}, points),
                  {-1.0f, 0.0f});
}

// Convex, clockwise, with no two corners closer than a few degrees apart on their circle.
std::vector<Vector2> RandomConvexPolygon(Platform::RandomGenerator& random)
{
    const int count = random.Range(3, 9);
    const float radius = random.Range(0.8f, 1.5f);
    const Vector2 center{random.Range(-1.5f, 1.5f), random.Range(-1.5f, 1.5f)};
    const float step = 2.0f * Platform::Mathf::PI / static_cast<float>(count);
    const float start = random.Range(0.0f, step);
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i)
    {
        // The minus sign makes the order clockwise. Two neighbours can shift towards each other by
        // at most 0.6 of a step, so they keep at least 0.4 of one between them and never swap
        // places. Points taken in order around a circle form a convex shape.
        const float angle = start - step * (static_cast<float>(i) + random.Range(-0.3f, 0.3f));
        points.push_back(center + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

// Whether on some edge normal of either polygon one shadow lies within the other. There the
// interval distance is not the depth to push through, so the translation can fall short.
bool AnyShadowNested(const std::vector<Vector2>& a, const std::vector<Vector2>& b)
{
    for (const std::vector<Vector2>* owner : {&a, &b})
    {
        const std::vector<Vector2>& p = *owner;
        for (std::size_t i = 0; i < p.size(); ++i)
        {
            // The modulo joins the last corner to the first, so the closing edge is tested as
            // well.
            const Vector2 edge = p[(i + 1) % p.size()] - p[i];
            const Vector2 axis = Vector2(-edge.y, edge.x).Normalized();
            float minA = 0.0f;
            float maxA = 0.0f;
            float minB = 0.0f;
            float maxB = 0.0f;
            Polygon2D::ProjectPolygon(axis, a, minA, maxA);
            Polygon2D::ProjectPolygon(axis, b, minB, maxB);
            // Shadows that share an end also count as nested. This excludes a few more pairs than
            // needed, but no doubtful one gets through.
            if ((minA <= minB && maxA >= maxB) || (minB <= minA && maxB >= maxA))
            {
                return true;
            }
        }
    }
    return false;
}

// Works on its own copy, so the caller's polygon can be moved again from the same place.
std::vector<Vector2> Moved(std::vector<Vector2> points, Vector2 by)
{
    for (Vector2& p : points)
    {
        p += by;
    }
    return points;
}

TEST(Polygon2DProperties, CollisionIsSymmetricAndTheTranslationSeparates)
{
    // A fixed seed repeats the same polygons in each run, so the round named in a failure can be
    // found again.
    Platform::RandomGenerator random(1234u);
    int overlapping = 0;
    for (int round = 0; round < 300; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<Vector2> a = RandomConvexPolygon(random);
        const std::vector<Vector2> b = RandomConvexPolygon(random);
        const auto ab = Polygon2D::PolygonCollision(a, b, {});
        const auto ba = Polygon2D::PolygonCollision(b, a, {});

        // Stops the test at once on a mismatch, since the comparisons below assume that both calls
        // agree.
        ASSERT_EQ(ab.Intersect, ba.Intersect);
        EXPECT_EQ(ab.WillIntersect, ab.Intersect);
        const Vector2 mtv = ab.MinimumTranslationVector;
        // Swapping the shapes reverses the push. A small margin is allowed because the swapped
        // call computes with the shapes in other roles and may round differently.
        EXPECT_NEAR(mtv.x, -ba.MinimumTranslationVector.x, 1e-5f);
        EXPECT_NEAR(mtv.y, -ba.MinimumTranslationVector.y, 1e-5f);
        // A very short vector is left out because the 1 % added or taken away below would be lost
        // in rounding: of 0.001 it is 0.00001.
        if (!ab.Intersect || mtv.Magnitude() < 1e-3f || AnyShadowNested(a, b))
        {
            continue;
        }
        ++overlapping;
        // Shifted by a little more than the vector the shapes come apart; by a little less they
        // still overlap, since no shorter shift would do.
        EXPECT_FALSE(Polygon2D::PolygonCollision(Moved(a, mtv * 1.01f), b, {}).Intersect);
        EXPECT_TRUE(Polygon2D::PolygonCollision(Moved(a, mtv * 0.99f), b, {}).Intersect);
    }
    // The skips above could leave nothing tested. More than 30 of the 300 rounds must get through
    // to the shift checks.
    EXPECT_GT(overlapping, 30);
}

TEST(Polygon2DProperties, AShapeThatWillNotIntersectIsApartAfterItsMove)
{
    Platform::RandomGenerator random(99u);
    for (int round = 0; round < 300; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<Vector2> a = RandomConvexPolygon(random);
        const std::vector<Vector2> b = RandomConvexPolygon(random);
        const Vector2 velocity{random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f)};
        const auto moving = Polygon2D::PolygonCollision(a, b, velocity);
        // The rule runs one way. A shape may pass right through the other and end up clear of it,
        // so a true WillIntersect says nothing certain about the final position.
        if (!moving.WillIntersect)
        {
            EXPECT_FALSE(Polygon2D::PolygonCollision(Moved(a, velocity), b, {}).Intersect);
            EXPECT_EQ(moving.MinimumTranslationVector.SqrMagnitude(), 0.0f);
        }
        // The shapes where they are now answer Intersect regardless of the velocity.
        EXPECT_EQ(moving.Intersect, Polygon2D::PolygonCollision(a, b, {}).Intersect);
    }
}

} // namespace
