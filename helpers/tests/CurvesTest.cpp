/*
 * Checks curve, segment and canvas arithmetic against values that can be worked out by hand.
 * Shared control points give simple results, and ExpectNear compares points within float rounding.
 * The segment cases run from a table that states both the answer and the output point. The canvas
 * test needs a scene with a tagged main camera and a finished layout before it can map world
 * points.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "helpers/CanvasExtensions.h"
#include "helpers/CubicBezierCurve.h"
#include "helpers/LineSegmentsIntersection.h"
#include "helpers/QuadraticBezierCurve.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace
{
// Compares each axis within 1e-5. A failure is reported at these lines rather than at the
// caller's, so look at the printed values to tell which call it was.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The middle point pulls the arch up without lying on it: at t = 0.5 the height is 2 x 0.5 x 0.5 x
// 2 = 1.
const std::array<Vector3, 3> ARCH{Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0)};
// Evenly spaced points on a line make x = 3t, so the parameter closest to a point is its x divided
// by 3.
const std::array<Vector3, 4> STRAIGHT{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)};
const std::array<Vector3, 4> HOOK{Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0)};
} // namespace

TEST(QuadraticBezierTest, PointsAndEasedPointsMatchWorkedValues)
{
    const QuadraticBezierCurve curve(ARCH);
    ExpectNear(curve.GetPoint(0.0f), ARCH[0]);
    ExpectNear(curve.GetPoint(1.0f), ARCH[2]);
    ExpectNear(curve.GetPoint(0.5f), Vector3(1.0f, 1.0f, 0.0f));
    // Eased out: s = (0.5 - 1)^3 + 1 = 0.875; eased in: s = 0.25.
    ExpectNear(curve.GetPointEase(0.5f, true), Vector3(1.75f, 0.4375f, 0.0f));
    // With s = 0.25, x is 2 x 0.25 = 0.5 and y is 4 x 0.25 x 0.75 = 0.75.
    ExpectNear(curve.GetPointEase(0.5f, false), Vector3(0.5f, 0.75f, 0.0f));
    // 2.5 is 10 x 0.5 squared, the same easing as s = 0.25 above.
    EXPECT_FLOAT_EQ(QuadraticBezierCurve::easeInCubic(0.0f, 10.0f, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(QuadraticBezierCurve::easeOut(0.0f, 10.0f, 0.5f), 8.75f);
    // The second argument is the end value, not the distance to travel: from 2 to 4 ends at 4, not
    // 6.
    EXPECT_FLOAT_EQ(QuadraticBezierCurve::easeOut(2.0f, 4.0f, 1.0f), 4.0f);
}

// With one point given, t = 0 returns it, and t = 1 returns the third control point, which was
// filled with zero.
TEST(QuadraticBezierTest, TooFewControlPointsAreLoggedAndTheRestAreZero)
{
    LogCapture log;
    const std::array<Vector3, 1> one{Vector3(4, 4, 4)};
    const QuadraticBezierCurve curve(one);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "too few control points"));
    ExpectNear(curve.GetPoint(0.0f), Vector3(4, 4, 4));
    ExpectNear(curve.GetPoint(1.0f), Vector3::Zero());
}

TEST(CubicBezierTest, PointsAndTangentsMatchWorkedValues)
{
    const CubicBezierCurve straight(STRAIGHT);
    ExpectNear(straight.GetPoint(0.25f), Vector3(0.75f, 0.0f, 0.0f));
    // A third of the derivative (3, 0, 0).
    ExpectNear(straight.GetTangent(0.5f), Vector3(1.0f, 0.0f, 0.0f));

    const CubicBezierCurve hook(HOOK);
    ExpectNear(hook.GetPoint(0.5f), Vector3(0.5f, 0.75f, 0.0f));
    ExpectNear(hook.GetTangent(0.0f), Vector3(0.0f, 1.0f, 0.0f));
    // The steps between control points are (0, 1), (1, 0) and (0, -1), weighted 0.25, 0.5 and 0.25
    // at the middle. The vertical parts cancel and leave (0.5, 0).
    ExpectNear(hook.GetTangent(0.5f), Vector3(0.5f, 0.0f, 0.0f));
    ExpectNear(hook.GetTangent(1.0f), Vector3(0.0f, -1.0f, 0.0f));
}

TEST(CubicBezierTest, TheClosestParameterIsFoundByHalving)
{
    const CubicBezierCurve straight(STRAIGHT);
    EXPECT_NEAR(straight.GetClosestParam(Vector3(1.0f, 0.0f, 0.0f), 0.01f), 1.0f / 3.0f, 0.01f);
    // The point lies 5 above the line, which does not move the nearest place along it: 2.7 / 3 =
    // 0.9.
    EXPECT_NEAR(straight.GetClosestParam(Vector3(2.7f, 5.0f, 0.0f), 0.001f), 0.9f, 0.001f);
    // Ties go to the upper half: the middle of the curve.
    EXPECT_NEAR(straight.GetClosestParam(Vector3(1.5f, 0.0f, 0.0f), 0.01f), 0.5f, 0.01f);
}

TEST(CubicBezierTest, AThresholdTheFloatsCannotReachStillEnds)
{
    const CubicBezierCurve straight(STRAIGHT);
    // An interval's width cannot fall below 0 or -1, and comparisons with NaN are false. A search
    // waiting for the threshold alone would not end, so it must also stop once floats can be
    // halved no further.
    for (float threshold : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        EXPECT_NEAR(straight.GetClosestParam(Vector3(1.0f, 0.0f, 0.0f), threshold), 1.0f / 3.0f, 1e-5f);
    }
}

namespace
{
struct SegmentCase
{
    const char* name;
    Vector2 p1, p2, p3;
    // The one point with a depth, as the checked function takes it; a case with z = 7 shows that
    // the depth has no effect.
    Vector3 p4;
    bool meet;
    Vector2 at;
};
} // namespace

class SegmentsTest : public testing::TestWithParam<SegmentCase>
{
};

TEST_P(SegmentsTest, MeetWhereTheyCross)
{
    const SegmentCase& c = GetParam();
    // Starts at a value no case expects, so a miss that left the output untouched instead of
    // setting it to zero would fail.
    Vector2 at{9.0f, 9.0f};
    EXPECT_EQ(LineSegmentsIntersection::Math2d::LineSegmentsIntersection(c.p1, c.p2, c.p3, c.p4, at), c.meet);
    EXPECT_NEAR(at.x, c.at.x, 1e-6f);
    EXPECT_NEAR(at.y, c.at.y, 1e-6f);
}

// Shared end points count as meeting. Parallel lines do not, nor do collinear segments, even
// though these overlap from x = 1 to 2, nor a segment shrunk to a point lying on the other. In the
// two "past" cases the lines cross at (2, 0), beyond the end of the first segment or before the
// start of the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentsTest,
    testing::Values(SegmentCase{"Crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0, 0}, true, {1, 1}},
                    SegmentCase{"Parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1, 0}, false, {0, 0}},
                    SegmentCase{"Collinear", {0, 0}, {2, 0}, {1, 0}, {3, 0, 0}, false, {0, 0}},
                    SegmentCase{"Degenerate", {1, 1}, {1, 1}, {0, 0}, {2, 2, 0}, false, {0, 0}},
                    SegmentCase{"TouchingEndPoints", {0, 0}, {1, 0}, {1, 0}, {1, 1, 0}, true, {1, 0}},
                    SegmentCase{"EndOnTheOther", {0, 0}, {2, 0}, {1, 0}, {1, 1, 0}, true, {1, 0}},
                    SegmentCase{"LinesCrossPastTheFirst", {0, 0}, {1, 0}, {2, -1}, {2, 1, 0}, false, {0, 0}},
                    SegmentCase{"LinesCrossPastTheSecond", {0, 0}, {4, 0}, {2, 1}, {2, 3, 0}, false, {0, 0}},
                    SegmentCase{
                        "DepthOfTheLastPointIgnored", {0, 0}, {2, 2}, {0, 2}, {2, 0, 7}, true, {1, 1}}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.name); });

TEST(CanvasExtensionsTest, WorldPointsLandOnTheCanvasRelativeToItsCentre)
{
    Handle<UI::Canvas> canvas;
    Testing::LoadScene("Canvas",
                       [&]
                       {
                           SceneObject* camera = SceneObject::Create("Main Camera");
                           camera->SetTag(Camera::MAIN_CAMERA_TAG);
                           camera->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));
                           camera->AddComponentWith<Camera>(
                               [](Camera& c)
                               {
                                   c.SetOrthographic(true);
                                   // Half the height of the view, so it shows y from -5 to 5.
                                   c.SetOrthographicSize(5.0f);
                               });
                           canvas = UI::CreateUIObject("Canvas")->AddComponent<UI::Canvas>();
                       });
    canvas->UpdateLayout();
    const Vector2 size = UI::RectOf(canvas->GetSceneObject()).SizeDelta();
    // On a canvas of zero size the corner checks below would compare zero with zero, so the test
    // stops here instead.
    ASSERT_GT(size.x, 0.0f);

    // The depth of 3 does not shift the point, since an orthographic view has no perspective.
    const Vector2 centre = CanvasExtensions::WorldToCanvas(*canvas, Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    // The view's top-right corner: 5 up, 5 x 1080 / 1920 right.
    const Vector2 corner = CanvasExtensions::WorldToCanvas(*canvas, Vector3(2.8125f, 5.0f, 0.0f));
    EXPECT_NEAR(corner.x, size.x / 2.0f, 1e-2f);
    EXPECT_NEAR(corner.y, size.y / 2.0f, 1e-2f);
}
