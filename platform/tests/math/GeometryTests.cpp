/*
 * Pins down the edge cases of rectangles, boxes, rays and planes: which borders count as inside,
 * what touching shapes do, and what a ray test writes on a miss. The ray tests run tables of named
 * cases, with hand-worked distances, against one fixed box or plane. Rectangles leave out their
 * max edges, whereas Bounds includes its own, so the two must not be treated alike.
 */
#include "platform/tests/math/MathTesting.h"

using namespace Platform;
using MathTesting::Near;

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges)
{
    const Rect rect(0, 0, 10, 5);
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},  {{5, 2.5f}, true}, {{9.999f, 4.999f}, true}, {{10, 0}, false},
        {{0, 5}, false}, {{10, 5}, false},  {{-0.001f, 1}, false},    {{3, -0.001f}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.point));
        EXPECT_EQ(rect.Contains(c.point), c.inside);
    }

    // Neighbouring rects never both claim the shared edge.
    const Rect right(10, 0, 10, 5);
    // The same point is outside the first rect, as the table shows, so a point on the border
    // belongs to one of them.
    EXPECT_TRUE(right.Contains({10, 0}));
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge)
{
    Rect rect = Rect::MinMaxRect(1, 2, 11, 7);
    EXPECT_EQ(rect, Rect(1, 2, 10, 5));
    // Moving an edge changes the size: with xMax held at 11, the width becomes 11 - 3 = 8.
    rect.SetXMin(3);
    EXPECT_EQ(rect.XMax(), 11.0f);
    EXPECT_EQ(rect.width, 8.0f);
    rect.SetYMin(-1);
    EXPECT_EQ(rect.YMax(), 7.0f);
    EXPECT_EQ(rect.height, 8.0f);
    rect.SetXMax(4);
    EXPECT_EQ(rect.x, 3.0f);
    EXPECT_EQ(rect.width, 1.0f);
    // The rect is 1 by 8 by now, and centring keeps that size, so its min corner goes to (-0.5,
    // -4).
    rect.SetCenter({0, 0});
    EXPECT_EQ(rect, Rect(-0.5f, -4, 1, 8));
}

TEST(Rect, OverlapsNeedsSharedArea)
{
    const Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.Overlaps(Rect(9, 9, 5, 5)));
    EXPECT_TRUE(rect.Overlaps(Rect(2, 2, 1, 1)));
    // These two only touch along an edge, at x = 10 and at y = 0, which is not an overlap.
    EXPECT_FALSE(rect.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(rect.Overlaps(Rect(0, -5, 10, 5)));
}

TEST(RectInt, ContainsCountsCellsFromTheMinEdge)
{
    const RectInt rect(0, 0, 3, 2);
    // The cells run from 0 to 2 across and 0 to 1 up, so (2, 1) is the last one inside.
    EXPECT_TRUE(rect.Contains({0, 0}));
    EXPECT_TRUE(rect.Contains({2, 1}));
    EXPECT_FALSE(rect.Contains({3, 0}));
    EXPECT_FALSE(rect.Contains({0, 2}));
    EXPECT_FALSE(rect.Contains({-1, 0}));
    EXPECT_FALSE(rect.Overlaps(RectInt(3, 0, 1, 1)));
    EXPECT_TRUE(rect.Overlaps(RectInt(2, 1, 1, 1)));
}

TEST(Bounds, ContainsEncapsulateExpandAndClosestPoint)
{
    // Built from a centre and a full size, so the box reaches half the size each way.
    Bounds box({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(box.Min(), Vector3(-1, -2, -3));
    EXPECT_EQ(box.Max(), Vector3(1, 2, 3));
    EXPECT_TRUE(box.Contains({1, 2, 3}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    // The other box spans x from 1 to 3 and touches this one at x = 1, which counts; at centre 2.5
    // it starts at 1.5 and misses.
    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(box.Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
    // Each axis is clamped by itself: 5 to 1, 0 stays, -10 to -3. A point inside is returned as it
    // is.
    EXPECT_EQ(box.ClosestPoint({5, 0, -10}), Vector3(1, 0, -3));
    EXPECT_EQ(box.ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));

    box.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(box.Min(), Vector3(-1, -2, -3));
    EXPECT_EQ(box.Max(), Vector3(3, 2, 3));
    box.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
    EXPECT_EQ(box.Max(), Vector3(3, 10.5f, 3));
    // The amount is added to the whole size, not to each side: (4, 12.5, 6) becomes (6, 14.5, 8).
    box.Expand(2);
    EXPECT_EQ(box.Size(), Vector3(6, 14.5f, 8));
}

TEST(Bounds, IntersectRay)
{
    const Bounds box({0, 0, 0}, {2, 2, 2});
    struct Case
    {
        const char* name;
        Ray ray;
        bool hit;
        float distance;
    };
    // Distances are in world units whatever the direction's length: from x = -5 to the face at -1
    // is 4, not 0.4. From inside, the hit is the entry face behind the origin, -1 - 0.5 = -1.5.
    const Case cases[] = {
        {"from outside", Ray({0, 0, -5}, {0, 0, 1}), true, 4.0f},
        {"unnormalised direction", Ray({-5, 0, 0}, {10, 0, 0}), true, 4.0f},
        {"diagonal", Ray({-3, -3, 0}, {1, 1, 0}), true, std::sqrt(8.0f)},
        {"misses", Ray({0, 5, -5}, {0, 0, 1}), false, 0.0f},
        {"box behind", Ray({0, 0, 5}, {0, 0, 1}), false, 0.0f},
        {"origin inside", Ray({0, 0, 0.5f}, {0, 0, 1}), true, -1.5f},
        {"parallel inside the slab", Ray({0.5f, 0.5f, -5}, {0, 0, 1}), true, 4.0f},
        {"parallel outside the slab", Ray({1.5f, 0, -5}, {0, 0, 1}), false, 0.0f},
        {"grazing a face", Ray({1, -5, 0}, {0, 1, 0}), true, 4.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A value no case expects, so a miss has to write its 0 too.
        float distance = 99;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit);
        EXPECT_NEAR(distance, c.distance, 1e-5f);
    }
}

TEST(Ray, DirectionIsNormalised)
{
    // The direction (0, 3, 4) has length 5, so five units along the ray add exactly that vector to
    // the origin.
    const Ray ray({1, 0, 0}, {0, 3, 4});
    EXPECT_TRUE(Near(ray.direction, Vector3(0, 0.6f, 0.8f)));
    EXPECT_TRUE(Near(ray.GetPoint(5), Vector3(1, 3, 4)));
    const Ray2D ray2({0, 1}, {2, 0});
    EXPECT_EQ(ray2.GetPoint(3), Vector2(3, 1));
}

TEST(Plane, RaycastHitsParallelAndBehind)
{
    const Plane ground(Vector3::Up(), Vector3(0, 2, 0));
    struct Case
    {
        const char* name;
        Ray ray;
        bool hit;
        float enter;
    };
    // The slanted ray drops 3 at 45 degrees, so it travels 3 * sqrt(2). Pointing away is a miss
    // that still writes the negative distance, while parallel rays and ones starting on the plane
    // write 0.
    const Case cases[] = {
        {"straight down", Ray({0, 10, 0}, {0, -1, 0}), true, 8.0f},
        {"slanted", Ray({0, 5, 0}, {1, -1, 0}), true, 3.0f * std::sqrt(2.0f)},
        {"from below", Ray({0, -1, 0}, {0, 1, 0}), true, 3.0f},
        {"parallel", Ray({0, 5, 0}, {1, 0, 0}), false, 0.0f},
        {"pointing away", Ray({0, 10, 0}, {0, 1, 0}), false, -8.0f},
        {"starting on it", Ray({3, 2, 3}, {0, -1, 0}), false, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        float enter = 99;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
}

TEST(Plane, ConstructionDistancesAndSides)
{
    // The normal is Cross(b - a, c - a).
    const Plane fromPoints({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
    EXPECT_TRUE(Near(fromPoints.normal, Vector3::Up()));
    // The distance is -Dot(normal, a), so a plane one unit up has -1.
    EXPECT_NEAR(fromPoints.distance, -1.0f, 1e-6f);

    // The normal is normalised but the 3 is kept as given, which puts the plane at z = -3. A point
    // at z = 1 is then 1 + 3 = 4 away.
    const Plane plane(Vector3(0, 0, 2), 3.0f);
    EXPECT_EQ(plane.normal, Vector3::Forward());
    EXPECT_NEAR(plane.GetDistanceToPoint({5, 5, 1}), 4.0f, 1e-6f);
    EXPECT_TRUE(plane.GetSide({0, 0, 0}));
    EXPECT_FALSE(plane.GetSide({0, 0, -4}));
    EXPECT_TRUE(Near(plane.ClosestPointOnPlane({5, 5, 1}), Vector3(5, 5, -3)));
    EXPECT_NEAR(plane.Flipped().GetDistanceToPoint({5, 5, 1}), -4.0f, 1e-6f);
}
