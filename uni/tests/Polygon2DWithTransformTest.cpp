/*
 * These tests pin down how a flat polygon with 2D vertices is placed in the world by an optional
 * transform, and how points, rays and other polygons are tested against it. World input is brought
 * into the polygon's local space, where the containment, overlap and push calculations are
 * expected to agree with hand-computed values. Passing a camera changes how a point reaches the
 * plane: it slides along the line of sight instead of simply losing its local z. Calls that can
 * miss the plane return false, and what they leave in their output parameter is part of the
 * contract checked here. Scales and positions are chosen so that most results are exact floats.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "uni/geometry/Polygon2DWithTransform.h"
#include "uni/geometry/PolygonShape.h"
#include "uni/tests/ExpectExactly.h"
#include "uni/tests/GeometryScene.h"

using namespace Platform;
using UniTests::EDGE_ON;
using UniTests::MakePixelCamera;
using UniTests::MakeTransform;
using UniTests::SCREEN_CENTER;
using UniUtilities::EPolygonPrimitive;
using UniUtilities::Polygon2DWithTransform;

using UniTests::ExpectExactly;

namespace
{

// Gives a unit square, corners at plus and minus 0.5, placed by the given transform. The polygon
// refers to that transform rather than holding its values, so it has to stay alive while the
// polygon is in use.
Polygon2DWithTransform SquareOn(Transform* transform)
{
    Polygon2DWithTransform polygon(EPolygonPrimitive::Square);
    polygon.polygonXYPlaneTransform = transform;
    return polygon;
}

TEST(Polygon2DWithTransform, VertexAccessIsBoundsChecked)
{
    const Polygon2DWithTransform square(EPolygonPrimitive::Square);
    ExpectExactly(square.GetVertex(2), {0.5f, 0.5f, 0.0f});
    // The indices are one below the range, the first one past four vertices, and one far outside.
    for (int index : {-1, 4, 1000})
    {
        // A new capture for each index keeps the counts apart, so one error line per bad access
        // can be required.
        LogCapture log;
        ExpectExactly(square.GetVertex(index), Vector3::Zero());
        EXPECT_EQ(log.Lines().size(), 1u) << index;
        EXPECT_EQ(log.Lines().front().level, LogLevel::Error);
    }
    // A default polygon has no vertices, so even index 0 falls back to the zero vector.
    EXPECT_EQ(Polygon2DWithTransform().GetVertex(0), Vector3::Zero());
}

TEST(Polygon2DWithTransform, VerticesFollowTheTransform)
{
    Transform& t = MakeTransform({10.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
    Polygon2DWithTransform polygon = SquareOn(&t);
    const std::vector<Vector3> world = polygon.GetVertices();
    ASSERT_EQ(world.size(), 4u);
    // Each corner is scaled, then moved: x is 10 + 2 * -0.5 = 9 and y is 0 + 2 * -0.5 = -1, while
    // z stays at the transform's 5.
    ExpectExactly(world[0], {9.0f, -1.0f, 5.0f});
    ExpectExactly(world[2], {11.0f, 1.0f, 5.0f});

    polygon.ClearVertices();
    // A world point is stored in local space, so the transform is undone: (12 - 10) / 2 = 1 and 2
    // / 2 = 1.
    polygon.AddVertex(Vector3(12.0f, 2.0f, 5.0f));
    polygon.AddLocalVertex({-1.0f, 0.0f});
    Transform& relative = MakeTransform({10.0f, 0.0f, 5.0f});
    // With a second transform the point is first read in that space: (0, -2, 0) becomes (10, -2,
    // 5) in the world, then (0, -1) in the polygon's own space.
    polygon.AddVertex(Vector3(0.0f, -2.0f, 0.0f), &relative);
    ASSERT_EQ(polygon.VertexCount(), 3);
    EXPECT_EQ(polygon.polygon2D.vertices[0], Vector2(1.0f, 1.0f));
    EXPECT_EQ(polygon.polygon2D.vertices[2], Vector2(0.0f, -1.0f));
    // The stored points are (1, 1), (-1, 0) and (0, -1), so the bounds run from -1 to 1 on both
    // axes and the size is 2 by 2.
    ExpectExactly(polygon.ComputeLocalMin(), {-1.0f, -1.0f, 0.0f});
    ExpectExactly(polygon.ComputeLocalSize(), {2.0f, 2.0f, 0.0f});
}

TEST(Polygon2DWithTransform, WithoutATransformLocalSpaceIsWorldSpace)
{
    const Polygon2DWithTransform square(EPolygonPrimitive::Square);
    // The point is 40 units off the plane, yet counts as inside because only its local x and y are
    // compared.
    EXPECT_TRUE(square.ContainsAsConvex(Vector3(0.25f, 0.25f, 40.0f)));
    EXPECT_FALSE(square.ContainsAsConvex(Vector3(0.75f, 0.0f, 0.0f)));
    const Plane plane = square.ComputePolygonPlane();
    ExpectExactly(plane.normal, Vector3::Back());
    EXPECT_EQ(plane.distance, 0.0f);
}

TEST(Polygon2DWithTransform, ScreenPointsFaceOnAndEdgeOn)
{
    const Camera& camera = MakePixelCamera();
    // The square reaches 50 units from its centre, so offsets of 49 and 51 pixels fall on either
    // side of its edge when one unit covers one pixel.
    Polygon2DWithTransform faceOn = SquareOn(&MakeTransform({0.0f, 0.0f, 0.0f}, {100.0f, 100.0f, 1.0f}));
    EXPECT_TRUE(faceOn.ContainsAsConvex(Vector2(SCREEN_CENTER, SCREEN_CENTER), camera));
    EXPECT_TRUE(faceOn.ContainsAsConvex(Vector2(SCREEN_CENTER + 49.0f, SCREEN_CENTER - 49.0f), camera));
    EXPECT_FALSE(faceOn.ContainsAsConvex(Vector2(SCREEN_CENTER + 51.0f, SCREEN_CENTER), camera));

    // Seen edge-on, the plane is never hit.
    Polygon2DWithTransform edgeOn =
        SquareOn(&MakeTransform({0.0f, 0.0f, 0.0f}, {100.0f, 100.0f, 1.0f}, EDGE_ON));
    for (float x : {SCREEN_CENTER, SCREEN_CENTER + 10.0f, 0.0f})
    {
        EXPECT_FALSE(edgeOn.ContainsAsConvex(Vector2(x, SCREEN_CENTER), camera)) << x;
    }
}

TEST(Polygon2DWithTransform, AProjectionSlidesAlongTheLineOfSight)
{
    const Camera& camera = MakePixelCamera(false);
    Polygon2DWithTransform polygon = SquareOn(&MakeTransform({0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 1.0f}));
    // Halfway between the camera and the plane: twice as far out once on the plane.
    const Vector3 offPlane{1.0f, 1.0f, -5.0f};
    Vector2 local;
    // The point (1, 1, -5) slides out to (2, 2, 0), and dividing by the scale of 3 gives 2/3 in
    // local space.
    ASSERT_TRUE(polygon.ProjectIntoLocalSpace(offPlane, &camera, local));
    EXPECT_NEAR(local.x, 2.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(local.y, 2.0f / 3.0f, 1e-4f);
    // The same point gets both answers: dropping z gives a local 1/3, inside the 0.5 limit, while
    // following the line of sight gives 2/3, outside it.
    EXPECT_TRUE(polygon.ContainsAsConvex(offPlane));
    EXPECT_FALSE(polygon.ContainsAsConvex(offPlane, &camera));

    Vector3 projected;
    // This input is the same point written in local space, since 3 * 1/3 = 1. The result is local
    // too, hence 2/3 rather than 2.
    ASSERT_TRUE(
        polygon.ProjectLocalPositionIntoPolygonPlane({1.0f / 3.0f, 1.0f / 3.0f, -5.0f}, &camera, projected));
    EXPECT_NEAR(projected.x, 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(projected.z, 0.0f);
}

TEST(Polygon2DWithTransform, AMissedPlaneProjectionIsReportedAsAMiss)
{
    const Camera& camera = MakePixelCamera(false);
    // The origin lies inside this square: a miss standing in the zero vector would read as inside.
    Polygon2DWithTransform edgeOn = SquareOn(&MakeTransform({0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 1.0f}, EDGE_ON));
    const Vector3 point{0.0f, 0.1f, 2.0f};
    // The nonzero start value shows that a miss overwrites the output with zero, so the return
    // value must be read before the output is used.
    Vector2 local{7.0f, 7.0f};
    EXPECT_FALSE(edgeOn.ProjectIntoLocalSpace(point, &camera, local));
    EXPECT_EQ(local, Vector2::Zero());
    EXPECT_FALSE(edgeOn.ContainsAsConvex(point, &camera));
    Vector3 projected;
    EXPECT_FALSE(edgeOn.ProjectLocalPositionIntoPolygonPlane({0.0f, 0.0f, 1.0f}, &camera, projected));

    const std::vector<Vector3> points{point};
    // One point that cannot be projected is enough to fail both the "all inside" and the "at least
    // one inside" question.
    EXPECT_FALSE(edgeOn.ContainsAsConvex(points, &camera));
    EXPECT_FALSE(edgeOn.ContainsAtLeastAPointAsConvex(points, &camera));

    Polygon2DWithTransform other = SquareOn(&MakeTransform({0.0f, 0.0f, 1.0f}));
    std::vector<Vector2> vertices;
    EXPECT_FALSE(edgeOn.GetPolygonVerticesInLocalSpace(other, &camera, vertices));
    EXPECT_FALSE(edgeOn.Overlaps(other, &camera));
    // Push vectors have no separate success flag, so a failed projection has to come back as no
    // movement.
    EXPECT_EQ(edgeOn.ComputeLocalPushVectorToKeepInsideBounds(other, &camera), Vector3::Zero());
    EXPECT_EQ(
        edgeOn.ComputePushVectorAlongALocalDirectionToGetInsidePolygon({1.0f, 0.0f, 0.0f}, other, &camera),
        Vector3::Zero());
}

TEST(Polygon2DWithTransform, PointListsAndOtherPolygons)
{
    const Polygon2DWithTransform big = SquareOn(&MakeTransform({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 1.0f}));
    // With no points, "all inside" holds trivially and "at least one inside" cannot hold.
    EXPECT_TRUE(big.ContainsAsConvex(std::vector<Vector3>{}, nullptr));
    EXPECT_FALSE(big.ContainsAtLeastAPointAsConvex(std::vector<Vector3>{}, nullptr));

    const Polygon2DWithTransform inside = SquareOn(&MakeTransform({0.5f, 0.0f, 0.0f}));
    // The big square ends at x = 2 and this one spans 1.5 to 2.5, so two of its corners are inside
    // and two are outside.
    const Polygon2DWithTransform across = SquareOn(&MakeTransform({2.0f, 0.0f, 0.0f}));
    const Polygon2DWithTransform away = SquareOn(&MakeTransform({5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(big.ContainsAsConvex(inside, nullptr));
    EXPECT_FALSE(big.ContainsAsConvex(across, nullptr));
    EXPECT_TRUE(big.ContainsAtLeastAPointAsConvex(across, nullptr));
    EXPECT_FALSE(big.ContainsAtLeastAPointAsConvex(away, nullptr));
    EXPECT_TRUE(big.Overlaps(across, nullptr));
    EXPECT_FALSE(big.Overlaps(away, nullptr));
}

TEST(Polygon2DWithTransform, PushVectorsInLocalSpace)
{
    const Polygon2DWithTransform square(EPolygonPrimitive::Square);
    const Polygon2DWithTransform other = SquareOn(&MakeTransform({0.75f, 0.0f, 0.0f}));
    // The other square spans 0.25 to 1.25 in x and has to end at 0.5, which takes a move of -0.75.
    ExpectExactly(square.ComputeLocalPushVectorToKeepInsideBounds(other, nullptr), {-0.75f, 0.0f, 0.0f});
    // A margin of 0.25 widens the allowed bounds to 0.75, so a move of -0.5 is enough.
    ExpectExactly(square.ComputeLocalPushVectorToKeepInsideBounds(other, 0.25f, nullptr),
                  {-0.5f, 0.0f, 0.0f});
    // The direction's z part is ignored, and the result's length is the distance needed, not the
    // length of the direction passed in.
    ExpectExactly(
        square.ComputePushVectorAlongALocalDirectionToGetInsidePolygon({-1.0f, 0.0f, 3.0f}, other, nullptr),
        {-0.75f, 0.0f, 0.0f});
}

TEST(Polygon2DWithTransform, RaysAgainstThePlaneAndThePolygon)
{
    const Polygon2DWithTransform polygon = SquareOn(&MakeTransform({0.0f, 0.0f, 2.0f}));
    Vector3 hit;
    float distance = 0.0f;
    EXPECT_TRUE(polygon.Raycast(Ray({0.25f, 0.0f, -3.0f}, Vector3::Forward()), hit, distance));
    ExpectExactly(hit, {0.25f, 0.0f, 2.0f});
    EXPECT_EQ(distance, 5.0f);
    // The plane is hit, outside the polygon.
    EXPECT_FALSE(polygon.Raycast(Ray({3.0f, 0.0f, -3.0f}, Vector3::Forward()), hit));
    // The hit point is filled in although the call returned false, so a nonzero hit does not mean
    // the polygon itself was struck.
    ExpectExactly(hit, {3.0f, 0.0f, 2.0f});
    EXPECT_TRUE(polygon.RaycastPolygonPlane(Ray({3.0f, 0.0f, -3.0f}, Vector3::Forward()), distance));
    // Parallel and behind: the plane is missed.
    EXPECT_FALSE(polygon.RaycastPolygonPlane(Ray({0.0f, 0.0f, 0.0f}, Vector3::Right()), hit));
    ExpectExactly(hit, Vector3::Zero());
    // The ray starts at z = 5 and points away from the plane at z = 2.
    EXPECT_FALSE(polygon.Raycast(Ray({0.0f, 0.0f, 5.0f}, Vector3::Forward())));
}

TEST(Polygon2DWithTransform, PerimeterCastInAnotherSpace)
{
    const Polygon2DWithTransform polygon = SquareOn(&MakeTransform({10.0f, 0.0f, 0.0f}));
    Vector3 hit;
    // The ray starts at the square's centre, so the perimeter is met from within, half a unit
    // along.
    EXPECT_TRUE(polygon.RaycastPerimeter(Ray({10.0f, 0.0f, 0.0f}, Vector3::Right()), nullptr, hit));
    ExpectExactly(hit, {10.5f, 0.0f, 0.0f});

    const Transform& referential = MakeTransform({10.0f, 0.0f, 0.0f});
    // Both the ray and the hit are expressed in the referential: its origin is the square's centre
    // at x = 10, and the top edge comes back as y = 0.5.
    EXPECT_TRUE(polygon.RaycastPerimeter(Ray(Vector3::Zero(), Vector3::Up()), &referential, hit));
    ExpectExactly(hit, {0.0f, 0.5f, 0.0f});
    // Here x = 5 means 15 in the world, well past the square's right edge at 10.5, and the earlier
    // hit is reset to zero.
    EXPECT_FALSE(polygon.RaycastPerimeter(Ray({5.0f, 0.0f, 0.0f}, Vector3::Up()), &referential, hit));
    ExpectExactly(hit, Vector3::Zero());
}

TEST(PolygonShape, HoldsTheUnitSquareInRed)
{
    // The component is given no setup, so the square and the colour are its own defaults.
    auto* shape = SceneObject::Create("Polygon")->AddComponent<UniUtilities::PolygonShape>();
    EXPECT_EQ(shape->polygon.VertexCount(), 4);
    EXPECT_EQ(shape->gizmoColor, Color::Red());
}

} // namespace
