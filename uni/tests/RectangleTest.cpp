/*
 * Checks a centred rectangle in its own space, under a transform, through a camera and as a
 * screen-aligned shape. The pixel camera maps one world unit to one pixel on a 1024 pixel square
 * with the world origin at its centre, so expected values can be worked out by hand. Containment
 * is half-open throughout: minimum edges belong to the rectangle and maximum edges do not. Several
 * tests fill the output arguments with ones first, so that a failing call is seen to reset them to
 * zero. The last test runs the same operations through the component, which supplies its own
 * transform.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "uni/geometry/Rectangle.h"
#include "uni/geometry/RectangleShape.h"
#include "uni/tests/ExpectExactly.h"
#include "uni/tests/GeometryScene.h"

using namespace Platform;
using UniTests::EDGE_ON;
using UniTests::MakePixelCamera;
using UniTests::MakeTransform;
using UniTests::SCREEN_CENTER;
using UniUtilities::Rectangle;

using UniTests::ExpectExactly;

namespace
{

// Leaving out the maximum edges means that two rectangles sharing an edge never both claim a point
// on it.
TEST(Rectangle, TheDefaultIsTheUnitSquareWithMinimumEdgesInside)
{
    const Rectangle r;
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    const std::vector<Case> cases{
        {{-0.5f, -0.5f}, true}, {{0.49f, 0.49f}, true}, {{0.0f, 0.0f}, true},
        {{0.5f, 0.0f}, false},  {{0.0f, 0.5f}, false},  {{-0.51f, 0.0f}, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
    EXPECT_EQ(Rectangle::VertexCount(), 4);
    ExpectExactly(r.Extent(), {0.5f, 0.5f});
}

TEST(Rectangle, CornersAndSidesAroundItsCentre)
{
    // Centre (2, 1) and size (2, 4) span x from 1 to 3 and y from -1 to 3.
    const Rectangle r(2.0f, 1.0f, 2.0f, 4.0f);
    const std::vector<Vector3> corners = r.GetLocalVertices();
    // The corners run from bottom left to top left, top right and bottom right; the world and
    // screen-aligned vertex tests index into the same order.
    const std::vector<Vector3> expected{
        {1.0f, -1.0f, 0.0f}, {1.0f, 3.0f, 0.0f}, {3.0f, 3.0f, 0.0f}, {3.0f, -1.0f, 0.0f}};
    // A fatal check, since the loop below indexes both lists.
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        ExpectExactly(corners[i], expected[i]);
    }
    struct Side
    {
        const char* name;
        Vector2 point;
        Vector2 expected;
    };
    const std::vector<Side> sides{
        {"Left", r.Left(), {1.0f, 1.0f}},
        {"Right", r.Right(), {3.0f, 1.0f}},
        {"Top", r.Top(), {2.0f, 3.0f}},
        {"Bottom", r.Bottom(), {2.0f, -1.0f}},
        {"TopLeft", r.TopLeft(), {1.0f, 3.0f}},
        {"TopRight", r.TopRight(), {3.0f, 3.0f}},
        {"BottomLeft", r.BottomLeft(), {1.0f, -1.0f}},
        {"BottomRight", r.BottomRight(), {3.0f, -1.0f}},
        {"Center", r.Center(), {2.0f, 1.0f}},
        {"Size", r.Size(), {2.0f, 4.0f}},
    };
    for (const Side& s : sides)
    {
        SCOPED_TRACE(s.name);
        ExpectExactly(s.point, s.expected);
    }
    // Rect is given by its minimum corner and size, unlike Rectangle, which takes its centre.
    ExpectExactly(r.GetRect(), Rect(1.0f, -1.0f, 2.0f, 4.0f));
}

TEST(Rectangle, ScreenPointsOnTheEdges)
{
    const Camera& camera = MakePixelCamera();
    const Transform& t = MakeTransform({0.0f, 0.0f, 0.0f});
    const Rectangle r(0.0f, 0.0f, 100.0f, 100.0f);
    struct Case
    {
        const char* name;
        Vector2 screen;
        bool inside;
    };
    // With a half size of 50 the x range on screen is 462 up to but not including 562.
    const std::vector<Case> cases{
        {"minimum x edge", {SCREEN_CENTER - 50.0f, SCREEN_CENTER}, true},
        {"maximum x edge", {SCREEN_CENTER + 50.0f, SCREEN_CENTER}, false},
        {"just inside the maximum x edge", {SCREEN_CENTER + 49.5f, SCREEN_CENTER}, true},
        {"minimum y edge", {SCREEN_CENTER, SCREEN_CENTER - 50.0f}, true},
        {"maximum y edge", {SCREEN_CENTER, SCREEN_CENTER + 50.0f}, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(r.Contains(t, camera, c.screen), c.inside) << c.name;
    }
}

TEST(Rectangle, ProjectHandsOutThePlaneHitInsideOrNot)
{
    const Camera& camera = MakePixelCamera();
    const Transform& t = MakeTransform({0.0f, 0.0f, 5.0f});
    const Rectangle r(0.0f, 0.0f, 100.0f, 100.0f);
    Vector3 world;
    // Screen x 600 is 88 right of the centre at 512, beyond the half width of 50. The call returns
    // false yet still hands out the hit on the plane, at the transform's depth of 5.
    EXPECT_FALSE(r.Project(t, camera, {600.0f, SCREEN_CENTER}, world));
    ExpectExactly(world, {88.0f, 0.0f, 5.0f});
    EXPECT_TRUE(r.Project(t, camera, {SCREEN_CENTER + 20.0f, SCREEN_CENTER}, world));
    ExpectExactly(world, {20.0f, 0.0f, 5.0f});
}

TEST(Rectangle, ACameraLookingAlongThePlaneNeverContains)
{
    const Camera& camera = MakePixelCamera(false);
    // Turned edge-on, the plane gives the view ray no usable hit, so even the screen centre is
    // outside.
    const Transform& t = MakeTransform({0.0f, 0.0f, 0.0f}, Vector3::One(), EDGE_ON);
    const Rectangle r(0.0f, 0.0f, 100.0f, 100.0f);
    Vector3 world{1.0f, 1.0f, 1.0f};
    EXPECT_FALSE(r.Contains(t, camera, {SCREEN_CENTER, SCREEN_CENTER}));
    EXPECT_FALSE(r.Project(t, camera, {SCREEN_CENTER, SCREEN_CENTER}, world));
    ExpectExactly(world, Vector3::Zero());
}

TEST(Rectangle, RaysAndWorldPoints)
{
    const Transform& t = MakeTransform({1.0f, 0.0f, 2.0f}, {2.0f, 2.0f, 1.0f});
    const Rectangle r;
    // The position is subtracted and the scale divided out: (2 - 1) / 2 = 0.5 and 0.5 / 2 = 0.25.
    // The point's z of 7 plays no part.
    ExpectExactly(r.ProjectIntoLocalSpace(t, {2.0f, 0.5f, 7.0f}), {0.5f, 0.25f});
    EXPECT_TRUE(r.Contains(t, Vector3(1.5f, 0.5f, 2.0f)));
    // Local x is (2 - 1) / 2 = 0.5, exactly the maximum edge, hence outside.
    EXPECT_FALSE(r.Contains(t, Vector3(2.0f, 0.0f, 2.0f)));

    Vector3 hit;
    float distance = 0.0f;
    // The plane lies at z 2, so a forward ray from z 0 meets it after 2 units.
    EXPECT_TRUE(r.Raycast(t, Ray({1.0f, 0.0f, 0.0f}, Vector3::Forward()), hit, distance));
    ExpectExactly(hit, {1.0f, 0.0f, 2.0f});
    EXPECT_EQ(distance, 2.0f);
    // From z 3 the plane is behind the ray. The hit left by the previous call must be cleared, not
    // kept.
    EXPECT_FALSE(r.Raycast(t, Ray({1.0f, 0.0f, 3.0f}, Vector3::Forward()), hit));
    ExpectExactly(hit, Vector3::Zero());

    const std::vector<Vector3> world = r.GetWorldVertices(t);
    // Local corner (-0.5, -0.5) is doubled and then moved by (1, 0, 2).
    ExpectExactly(world[0], {0.0f, -1.0f, 2.0f});
    ExpectExactly(world[2], {2.0f, 1.0f, 2.0f});
    // A null transform stands for no transform at all: the point keeps its x and y and gets z 0.
    ExpectExactly(Rectangle::TransformLocal2DPointIntoWorldSpace(nullptr, {3.0f, 4.0f}), {3.0f, 4.0f, 0.0f});
    ExpectExactly(Rectangle::TransformLocal2DPointIntoWorldSpace(&t, {0.5f, 0.5f}), {2.0f, 1.0f, 2.0f});
}

TEST(Rectangle, ScreenAlignedRectangleIsCentredOnTheTransformFromTheTopLeft)
{
    MakePixelCamera();
    const Transform& t = MakeTransform({100.0f, 200.0f, 0.0f}, {2.0f, 1.0f, 1.0f});
    // The rectangle's own centre does not shift the screen-aligned rect.
    const Rectangle r(5.0f, 5.0f, 10.0f, 20.0f);
    // The transform appears at (612, 712) from the bottom left. The scaled size is 10 * 2 by 20 *
    // 1, so the left edge is 612 - 10 = 602 and the top is 1024 - 712 - 10 = 302.
    ExpectExactly(r.GetScreenAlignedRectangle(t, nullptr), Rect(602.0f, 302.0f, 20.0f, 20.0f));
    const float unit = 1.0f / 1024.0f;
    // Viewport units are pixels divided by 1024. Here y is still measured from the bottom, 712 -
    // 10, whereas the screen form above flips it.
    ExpectExactly(
        r.GetViewportAlignedRectangle(t, nullptr),
        Rect(612.0f * unit - 10.0f * unit, 712.0f * unit - 10.0f * unit, 20.0f * unit, 20.0f * unit));
}

TEST(Rectangle, ScreenAlignedVerticesFaceTheCameraAtTheTransformsDepth)
{
    const Camera& camera = MakePixelCamera();
    const Transform& t = MakeTransform({0.0f, 0.0f, 4.0f});
    const Rectangle r(0.0f, 0.0f, 10.0f, 20.0f);
    const std::vector<Vector3> vertices = r.GetScreenAlignedVertices(t, &camera);
    ASSERT_EQ(vertices.size(), 4u);
    ExpectExactly(vertices[0], {-5.0f, -10.0f, 4.0f});
    ExpectExactly(vertices[2], {5.0f, 10.0f, 4.0f});
}

TEST(Rectangle, WithoutAnyCameraTheAlignedFormsAnswerZero)
{
    // No camera is created in this test, so there is no main camera to fall back on either.
    const Transform& t = MakeTransform({0.0f, 0.0f, 0.0f});
    const Rectangle r;
    LogCapture log;
    ExpectExactly(r.GetScreenAlignedRectangle(t, nullptr), Rect::Zero());
    ExpectExactly(r.GetViewportAlignedRectangle(t, nullptr), Rect::Zero());
    EXPECT_TRUE(r.GetScreenAlignedVertices(t, nullptr).empty());
    const Camera* camera = nullptr;
    Vector3 center{1.0f, 1.0f, 1.0f};
    Vector2 scale{1.0f, 1.0f};
    EXPECT_FALSE(Rectangle::GetScreenAlignedTransformInfos(t, camera, center, scale));
    ExpectExactly(center, Vector3::Zero());
    ExpectExactly(scale, Vector2::Zero());
    // Four calls were made without a camera, and each leaves one line in the log.
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(Rectangle, ANullCameraMeansTheMainCamera)
{
    const Camera& main = MakePixelCamera();
    const Transform& t = MakeTransform({0.0f, 0.0f, 0.0f});
    const Camera* camera = nullptr;
    Vector3 center;
    Vector2 scale;
    ASSERT_TRUE(Rectangle::GetScreenAlignedTransformInfos(t, camera, center, scale));
    // The camera pointer is passed by reference, and the call replaces null with the camera it
    // used.
    EXPECT_EQ(camera, &main);
    // The third component is the depth in front of the camera: 10 for a transform at z 0.
    ExpectExactly(center, {SCREEN_CENTER, SCREEN_CENTER, 10.0f});
    ExpectExactly(scale, {1.0f, 1.0f});
}

TEST(RectangleShape, ForwardsWithItsOwnTransform)
{
    const Camera& camera = MakePixelCamera();
    SceneObject* object = SceneObject::Create("Zone");
    object->GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
    auto* shape = object->AddComponent<UniUtilities::RectangleShape>();
    EXPECT_EQ(shape->gizmoColor, Color::Red());
    shape->SetLocalSize({4.0f, 5.0f});
    ExpectExactly(shape->LocalSize(), {4.0f, 5.0f});
    // Local size times scale: 4 * 2 = 8 and 5 * 3 = 15.
    ExpectExactly(shape->LossyWorldSize(), {8.0f, 15.0f});
    // The scaled half width is 4, so the minimum edge at -4 is inside and the maximum edge at +4
    // is outside.
    EXPECT_TRUE(shape->Contains(camera, {SCREEN_CENTER - 4.0f, SCREEN_CENTER}));
    EXPECT_FALSE(shape->Contains(camera, {SCREEN_CENTER + 4.0f, SCREEN_CENTER}));
    Vector3 world;
    EXPECT_TRUE(shape->Project(camera, {SCREEN_CENTER + 1.0f, SCREEN_CENTER}, world));
    ExpectExactly(world, {1.0f, 0.0f, 0.0f});
    ExpectExactly(shape->GetWorldVertices()[0], {-4.0f, -7.5f, 0.0f});
    ExpectExactly(shape->GetScreenAlignedRectangle(&camera),
                  Rect(SCREEN_CENTER - 4.0f, SCREEN_CENTER - 7.5f, 8.0f, 15.0f));
}

} // namespace
