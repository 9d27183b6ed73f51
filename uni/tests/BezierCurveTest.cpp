/*
 * Pins down how a cubic Bézier curve is evaluated, sampled, measured and walked, and how a row of
 * objects is laid out along it. The first tests call the static functions with plain points. The
 * later ones build scene objects with MakeCurve or MakeStraightCurve and go through the component,
 * whose percent from 0 to 1 is shared evenly among the segments, whatever their lengths. The
 * placement tests set the fields first and then call Place, which gathers the holder's children
 * and writes the percents. Odd input such as NaN, a zero step or a missing point has a defined
 * result too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/core/Log.h"
#include "uni/bezier/BezierCurveUtility.h"
#include "uni/bezier/BezierCurve_PlaceTransforms.h"
#include "uni/tests/BezierScene.h"
#include "uni/tests/ExpectExactly.h"

using namespace Platform;
using UniTests::MakeCurve;
using UniTests::MakeStraightCurve;
using UniTests::PointSetup;
using UniUtilities::BezierControlPoint;
using UniUtilities::BezierCurve;
using UniUtilities::BezierCurve_PlaceTransforms;
using UniUtilities::BezierCurveUtility;

using UniTests::ExpectExactly;

namespace
{

// Ordered comparisons with NaN are false, so a clamp or loop test written with < or > can let it
// through. The tests feed it in to pin what comes out.
const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// Three points with real handles: a bend up, then down.
BezierCurve& MakeBentCurve()
{
    // Handles are given as positions, not as offsets. The first point's left handle and the last
    // point's right one are left out, since no segment uses them.
    return MakeCurve({{{0.0f, 0.0f, 0.0f}, std::nullopt, Vector3(1.0f, 2.0f, 0.0f)},
                      {{3.0f, 0.0f, 0.0f}, Vector3(2.0f, -1.0f, 0.0f), Vector3(4.0f, 1.0f, 0.0f)},
                      {{6.0f, 0.0f, 0.0f}, Vector3(5.0f, 1.0f, 0.0f), std::nullopt}});
}

TEST(BezierCurveUtility, EndsAndEndTangents)
{
    const Vector3 p0{0.0f, 0.0f, 0.0f};
    const Vector3 p1{1.0f, 2.0f, 0.0f};
    const Vector3 p2{3.0f, 2.0f, 1.0f};
    const Vector3 p3{4.0f, 0.0f, 1.0f};
    ExpectExactly(BezierCurveUtility::EvaluateBezier(0.0f, p0, p1, p2, p3), p0);
    ExpectExactly(BezierCurveUtility::EvaluateBezier(1.0f, p0, p1, p2, p3), p3);
    // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8: x = (0 + 3 + 9 + 4) / 8 = 2, y = (6 + 6) / 8 =
    // 1.5, z = (3 + 1) / 8 = 0.5.
    ExpectExactly(BezierCurveUtility::EvaluateBezier(0.5f, p0, p1, p2, p3), {2.0f, 1.5f, 0.5f});
    // At an end the derivative depends on the two nearest points alone, three times their
    // difference.
    ExpectExactly(BezierCurveUtility::EvaluateBezierTangent(0.0f, p0, p1, p2, p3), (p1 - p0) * 3.0f);
    ExpectExactly(BezierCurveUtility::EvaluateBezierTangent(1.0f, p0, p1, p2, p3), (p3 - p2) * 3.0f);
}

TEST(BezierCurveUtility, SamplingCountsAndSharedEnds)
{
    struct Case
    {
        std::size_t points;
        int verticesBySegment;
        std::size_t vertices;
    };
    // Each segment brings its own samples, so the count is (points - 1) * verticesBySegment: 5
    // points with 2 each give 4 * 2 = 8. With no points, points - 1 would wrap round in an
    // unsigned type, so the {0, 10, 0} row guards against a huge count. A zero or negative sample
    // count gives an empty list.
    const std::vector<Case> cases{{3, 10, 20}, {2, 11, 11}, {5, 2, 8},  {3, 1, 2},
                                  {3, 0, 0},   {3, -4, 0},  {1, 10, 0}, {0, 10, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.points << " points, " << c.verticesBySegment << " by segment");
        std::vector<BezierControlPoint> controls;
        for (std::size_t i = 0; i < c.points; ++i)
        {
            // A BezierControlPoint holds its tangents as offsets from the point, unlike the handle
            // positions that MakeCurve takes.
            controls.push_back(
                {{static_cast<float>(i), 0.0f, 0.0f}, {-0.5f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f}});
        }
        EXPECT_EQ(BezierCurveUtility::ComputeVertices(controls, c.verticesBySegment).size(), c.vertices);
        EXPECT_EQ(BezierCurveUtility::ComputeTangents(controls, c.verticesBySegment).size(), c.vertices);
    }
}

TEST(BezierCurve, SamplesThreePointsIntoTwentyVerticesWithTheMiddleOneTwice)
{
    const BezierCurve& curve = MakeBentCurve();
    const std::vector<Vector3> vertices = curve.ComputeVertices();
    ASSERT_EQ(vertices.size(), 20u);
    // A segment is sampled at both its ends, so index 9 closes the first segment and index 10
    // opens the second, both on the middle point. Code that walks the list meets a piece of zero
    // length there.
    ExpectExactly(vertices[9], vertices[10]);
    ExpectExactly(vertices[9], {3.0f, 0.0f, 0.0f});
    ExpectExactly(vertices.front(), {0.0f, 0.0f, 0.0f});
    ExpectExactly(vertices.back(), {6.0f, 0.0f, 0.0f});
    EXPECT_EQ(curve.ComputeTangents().size(), 20u);
}

TEST(BezierCurve, OneSampleBySegmentTakesEachSegmentsStart)
{
    BezierCurve& curve = MakeBentCurve();
    // With a single sample a spacing of 1 / (n - 1) would divide by zero. The sample belongs at t
    // = 0, so the curve's last point (6, 0, 0) is not in the list.
    curve.verticesBySegment = 1;
    const std::vector<Vector3> vertices = curve.ComputeVertices();
    ASSERT_EQ(vertices.size(), 2u);
    ExpectExactly(vertices[0], {0.0f, 0.0f, 0.0f});
    ExpectExactly(vertices[1], {3.0f, 0.0f, 0.0f});
}

TEST(BezierCurve, StraightSegmentsSplitByPercent)
{
    const BezierCurve& curve = MakeStraightCurve();
    // k = 1, t = 0.5: halfway between the second and third points.
    ExpectExactly(curve.GetPoint(0.5f), {2.0f, 0.0f, 0.0f});
    ExpectExactly(curve.GetPoint(0.0f), {0.0f, 0.0f, 0.0f});
    // Percent 1 scales to 1 * 3 = 3, one past the last segment's index of 2, so the end has to be
    // held to the last point. Larger percents end there too.
    ExpectExactly(curve.GetPoint(1.0f), {6.0f, 0.0f, 0.0f});
    ExpectExactly(curve.GetPoint(1.5f), {6.0f, 0.0f, 0.0f});
}

TEST(BezierCurve, MissingHandlesLieOnTheirPoints)
{
    const BezierCurve& curve =
        MakeCurve({{{0.0f, 0.0f, 0.0f}}, {{1.0f, 0.0f, 0.0f}}, {{3.0f, 0.0f, 0.0f}}, {{6.0f, 0.0f, 0.0f}}});
    // No handle means a zero offset, which gives the same control points as a handle placed on its
    // point. The middle segment runs from 1 to 3, so its halfway x is (1 + 3 + 9 + 3) / 8 = 2.
    ExpectExactly(curve.GetPoint(0.5f), {2.0f, 0.0f, 0.0f});
    ExpectExactly(curve.GetTangent(0.5f), MakeStraightCurve().GetTangent(0.5f));
}

TEST(BezierCurve, TangentAtOneIsTheLastSegmentsEndTangent)
{
    const BezierCurve& curve = MakeBentCurve();
    // Three times the last point minus its left handle.
    ExpectExactly(curve.GetTangent(1.0f), {3.0f, -3.0f, 0.0f});
    // The start mirrors this with the first right handle: 3 * (1, 2, 0).
    ExpectExactly(curve.GetTangent(0.0f), {3.0f, 6.0f, 0.0f});
}

TEST(BezierCurve, PercentsOutsideTheRangeHoldToTheEnds)
{
    const BezierCurve& curve = MakeBentCurve();
    // Both sides come from the same curve, so these lines pin the clamping alone; the values at
    // the ends are pinned by the tests before.
    ExpectExactly(curve.GetPoint(-0.5f), curve.GetPoint(0.0f));
    // NaN goes to the start of the curve, while positive infinity goes to its end.
    ExpectExactly(curve.GetPoint(NOT_A_NUMBER), curve.GetPoint(0.0f));
    ExpectExactly(curve.GetPoint(std::numeric_limits<float>::infinity()), curve.GetPoint(1.0f));
    ExpectExactly(curve.GetTangent(1.5f), curve.GetTangent(1.0f));
    ExpectExactly(curve.GetTangent(-1.0f), curve.GetTangent(0.0f));
    ExpectExactly(curve.GetTangent(NOT_A_NUMBER), curve.GetTangent(0.0f));
}

TEST(BezierCurve, CurvesOfFewPoints)
{
    SceneObject* owner = SceneObject::Create("Empty");
    // An empty curve answers with its owner's position, so the owner is put somewhere other than
    // the origin to tell the two apart.
    owner->GetTransform().SetPosition({4.0f, 5.0f, 6.0f});
    const BezierCurve& empty = MakeCurve(*owner, {});
    ExpectExactly(empty.GetPoint(0.3f), {4.0f, 5.0f, 6.0f});
    ExpectExactly(empty.GetTangent(0.3f), Vector3::Zero());
    EXPECT_TRUE(empty.ComputeVertices().empty());
    EXPECT_EQ(empty.GetCurveLengthApproximation(10), 0.0f);

    const BezierCurve& single =
        MakeCurve({{{1.0f, 2.0f, 3.0f}, Vector3(0.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 3.0f)}});
    // One point makes no segment. Its handles lie one unit to each side, yet they give no tangent,
    // and the position is the same for each percent.
    for (float percent : {0.0f, 0.5f, 1.0f, -2.0f, NOT_A_NUMBER})
    {
        ExpectExactly(single.GetPoint(percent), {1.0f, 2.0f, 3.0f});
        ExpectExactly(single.GetTangent(percent), Vector3::Zero());
    }
    EXPECT_TRUE(single.ComputeVertices().empty());
    EXPECT_EQ(single.GetCurveLengthApproximation(10), 0.0f);

    // Two points make one segment: the percent is its parameter.
    const BezierCurve& pair = MakeCurve({{{0.0f, 0.0f, 0.0f}, std::nullopt, Vector3(1.0f, 2.0f, 0.0f)},
                                         {{4.0f, 0.0f, 1.0f}, Vector3(3.0f, 2.0f, 1.0f), std::nullopt}});
    const Vector3 p0{0.0f, 0.0f, 0.0f};
    const Vector3 p1{1.0f, 2.0f, 0.0f};
    const Vector3 p2{3.0f, 2.0f, 1.0f};
    const Vector3 p3{4.0f, 0.0f, 1.0f};
    for (float percent : {0.0f, 0.25f, 0.5f, 0.75f})
    {
        SCOPED_TRACE(percent);
        // The curve has to add the handle offsets back to their points to arrive at p1 and p2, so
        // a mix-up of offset and position shows here.
        ExpectExactly(pair.GetPoint(percent), BezierCurveUtility::EvaluateBezier(percent, p0, p1, p2, p3));
        ExpectExactly(pair.GetTangent(percent),
                      BezierCurveUtility::EvaluateBezierTangent(percent, p0, p1, p2, p3));
    }
    ExpectExactly(pair.GetPoint(1.0f), p3);
    ExpectExactly(pair.GetTangent(1.0f), (p3 - p2) * 3.0f);
}

TEST(BezierCurve, ControlPointsTolerateMissingHandlesAndPoints)
{
    BezierCurve& curve = MakeBentCurve();
    // A null entry keeps its place in the list. The curve gains a fourth control point and a third
    // segment, instead of skipping the entry.
    curve.points.emplace_back(nullptr);
    const std::vector<BezierControlPoint> controls = curve.ComputeControlPoints();
    ASSERT_EQ(controls.size(), 4u);
    ExpectExactly(controls[0].position, {0.0f, 0.0f, 0.0f});
    ExpectExactly(controls[0].leftTangent, Vector3::Zero());
    ExpectExactly(controls[0].rightTangent, {1.0f, 2.0f, 0.0f});
    // The left handle minus its point: (2, -1, 0) - (3, 0, 0).
    ExpectExactly(controls[1].leftTangent, {-1.0f, -1.0f, 0.0f});
    ExpectExactly(controls[3].position, Vector3::Zero());
    ExpectExactly(controls[3].rightTangent, Vector3::Zero());
    // The missing point stands at the origin.
    ExpectExactly(curve.GetPoint(1.0f), Vector3::Zero());
}

TEST(BezierCurve, LengthOfTheSampledPolyline)
{
    const BezierCurve& curve = MakeStraightCurve();
    // Two samples are the two ends, already 6 apart on a straight line. With 25 the rounded pieces
    // are summed, hence the tolerance there. A count of one or less leaves no piece to measure.
    EXPECT_EQ(curve.GetCurveLengthApproximation(2), 6.0f);
    EXPECT_FLOAT_EQ(curve.GetCurveLengthApproximation(25), 6.0f);
    EXPECT_EQ(curve.GetCurveLengthApproximation(1), 0.0f);
    EXPECT_EQ(curve.GetCurveLengthApproximation(0), 0.0f);
    EXPECT_EQ(curve.GetCurveLengthApproximation(-3), 0.0f);
}

TEST(BezierCurve, WalkByArcLength)
{
    const BezierCurve& curve = MakeStraightCurve();
    // Starts at a value outside the percent range, so a call that forgets to write it is noticed.
    float end = -1.0f;
    ExpectExactly(curve.GetPointAlongTheCurve(0.4f, 0.0f, end, 0.01f, 0.1f), curve.GetPoint(0.4f));
    EXPECT_EQ(end, 0.4f);
    // A negative distance does not walk backwards; like zero, it stays at the start percent.
    ExpectExactly(curve.GetPointAlongTheCurve(0.4f, -3.0f, end, 0.01f, 0.1f), curve.GetPoint(0.4f));
    EXPECT_EQ(end, 0.4f);

    // Longer than the rest of the curve: its last point.
    ExpectExactly(curve.GetPointAlongTheCurve(0.5f, 100.0f, end, 0.01f, 0.1f), {6.0f, 0.0f, 0.0f});
    EXPECT_EQ(end, 1.0f);

    // The first sample at or past the distance: the one before falls short of it.
    const Vector3 p = curve.GetPointAlongTheCurve(0.0f, 1.5f, end, 0.01f, 0.1f);
    // The second segment follows 1 + 2 * (3t² - 2t³), which reaches 1.5 at t of about 0.33, a
    // percent of (1 + 0.33) / 3 or about 0.44. The end percent therefore lies within one step of
    // 0.01 above that.
    EXPECT_GE(p.x, 1.5f);
    EXPECT_LT(curve.GetPoint(end - 0.01f).x, 1.5f);
    ExpectExactly(p, curve.GetPoint(end));
}

TEST(BezierCurve, AWalkWithoutAPositiveStepIsRefused)
{
    const BezierCurve& curve = MakeStraightCurve();
    // Zero leaves the percent where it is, a negative step leads away from 1, and NaN spoils the
    // sum, so a loop waiting for 1 would not finish. The call answers with its start point
    // instead.
    for (float step : {0.0f, -0.01f, NOT_A_NUMBER})
    {
        SCOPED_TRACE(step);
        // A new capture for each step, so the single warning counted below belongs to this call.
        LogCapture log;
        float end = -1.0f;
        ExpectExactly(curve.GetPointAlongTheCurve(0.25f, 2.0f, end, step, 0.1f), curve.GetPoint(0.25f));
        EXPECT_EQ(end, 0.25f);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines().front().level, LogLevel::Warning);
    }
}

TEST(BezierCurve, EveryWalkIsBounded)
{
    const BezierCurve& curve = MakeStraightCurve();
    float end = -1.0f;
    {
        // Too small a step to move the percent at all.
        LogCapture log;
        // Floats just above 0.5 are about 6e-8 apart, so 0.5f + 1e-9f rounds back to 0.5f and the
        // walk would stand still.
        ExpectExactly(curve.GetPointAlongTheCurve(0.5f, 1.0f, end, 1e-9f, 0.1f), curve.GetPoint(0.5f));
        EXPECT_EQ(end, 0.5f);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    {
        // It moves, but would take far too many samples to get anywhere.
        LogCapture log;
        // Near zero floats lie close enough for 1e-9 to count, but reaching 1 would take about a
        // billion steps. The walk gives up early and returns the place it got to, with the end
        // percent and the point still in agreement.
        const Vector3 p = curve.GetPointAlongTheCurve(0.0f, 5.0f, end, 1e-9f, 0.1f);
        EXPECT_GT(end, 0.0f);
        EXPECT_LT(end, 0.01f);
        ExpectExactly(p, curve.GetPoint(end));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    {
        // From a percent that is not a number.
        LogCapture log;
        // What matters here is that the call returns and logs once; the point and the end percent
        // are left open.
        curve.GetPointAlongTheCurve(NOT_A_NUMBER, 1.0f, end, 0.01f, 0.1f);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(BezierCurve, RefillsItsPointsFromTheHierarchy)
{
    BezierCurve& curve = MakeStraightCurve();
    SceneObject& owner = curve.GetSceneObject();
    // An inactive child is passed over: of the points at 0, 1, 3 and 6 the second drops out, and
    // 0, 3 and 6 remain in child order.
    owner.GetTransform().GetChild(1)->GetSceneObject().SetActive(false);
    curve.points.clear();
    curve.autoName = true;
    curve.RefillPointsFromHierarchy();
    ASSERT_EQ(curve.points.size(), 3u);
    EXPECT_EQ(curve.points[0]->GetTransform().Position().x, 0.0f);
    EXPECT_EQ(curve.points[1]->GetTransform().Position().x, 3.0f);
    // Names count the collected points from 1, not the children, so the fourth child becomes "3".
    EXPECT_EQ(curve.points[2]->GetSceneObject().GetName(), "3");
    EXPECT_EQ(owner.GetTransform().GetChild(0)->GetSceneObject().GetName(), "1");
}

// Hangs the items under a holder and links the curve, but leaves the transforms list alone: Place
// collects the children itself.
BezierCurve_PlaceTransforms& MakePlacement(BezierCurve& curve, int count)
{
    SceneObject* holder = SceneObject::Create("Placed");
    for (int i = 0; i < count; ++i)
    {
        SceneObject::Create("Item", &holder->GetTransform());
    }
    auto* placement = holder->AddComponent<BezierCurve_PlaceTransforms>();
    placement->bezierCurve = &curve;
    return *placement;
}

TEST(BezierCurve_PlaceTransforms, ByPercentFromFirstToLastPoint)
{
    BezierCurve& curve = MakeStraightCurve();
    BezierCurve_PlaceTransforms& placement = MakePlacement(curve, 5);
    placement.Place();
    // Item i gets i / (count - 1), here quarters, which a float holds exactly.
    const std::vector<float> expected{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    ASSERT_EQ(placement.percents, expected);
    ASSERT_EQ(placement.transforms.size(), 5u);
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        ExpectExactly(placement.transforms[i]->Position(), curve.GetPoint(expected[i]));
        EXPECT_EQ(placement.GetPercent(static_cast<int>(i)), expected[i]);
    }
}

TEST(BezierCurve_PlaceTransforms, ASingleTransformSitsOnTheFirstPoint)
{
    BezierCurve& curve = MakeStraightCurve();
    // With one item count - 1 is zero, so the division has to be avoided; the item gets percent 0.
    BezierCurve_PlaceTransforms& placement = MakePlacement(curve, 1);
    placement.Place();
    EXPECT_EQ(placement.percents, std::vector<float>{0.0f});
    ExpectExactly(placement.transforms[0]->Position(), Vector3::Zero());
}

TEST(BezierCurve_PlaceTransforms, BySpacingAlongTheCurve)
{
    BezierCurve& curve = MakeStraightCurve();
    BezierCurve_PlaceTransforms& placement = MakePlacement(curve, 5);
    placement.placementMode = BezierCurve_PlaceTransforms::EPlacementMode::Spacing;
    // On a curve 6 long the five items want distances 0, 2.5, 5, 7.5 and 10, so the last two run
    // past the end.
    placement.spacing.spacing = 2.5f;
    placement.Place();
    ASSERT_EQ(placement.percents.size(), 5u);
    EXPECT_EQ(placement.percents[0], 0.0f);
    EXPECT_GT(placement.percents[1], 0.0f);
    EXPECT_GT(placement.percents[2], placement.percents[1]);
    // Past the curve's end, on its last point.
    EXPECT_EQ(placement.percents[3], 1.0f);
    EXPECT_EQ(placement.percents[4], 1.0f);
    const float x1 = placement.transforms[1]->Position().x;
    const float x2 = placement.transforms[2]->Position().x;
    EXPECT_GE(x1, 2.5f);
    // Items land on sampled spots, so the gap may fall short of the spacing by up to 0.06.
    EXPECT_GE(x2 - x1, 2.5f - 0.06f);
    ExpectExactly(placement.transforms[4]->Position(), {6.0f, 0.0f, 0.0f});
}

TEST(BezierCurve_PlaceTransforms, NothingWithoutACurveOrAKnownMode)
{
    BezierCurve& curve = MakeStraightCurve();
    BezierCurve_PlaceTransforms& placement = MakePlacement(curve, 3);
    // A mark to show that Place, without a curve, returns before it touches either list.
    placement.percents = {0.5f};
    placement.bezierCurve.Reset();
    placement.Place();
    EXPECT_EQ(placement.percents, std::vector<float>{0.5f});
    EXPECT_TRUE(placement.transforms.empty());

    placement.bezierCurve = &curve;
    // The value 4 selects no placement. The three children are still collected, but the old
    // percents are cleared, so none stay behind that do not fit the transforms.
    placement.placementMode = static_cast<BezierCurve_PlaceTransforms::EPlacementMode>(4);
    placement.Place();
    EXPECT_EQ(placement.transforms.size(), 3u);
    EXPECT_TRUE(placement.percents.empty());
}

TEST(BezierCurve_PlaceTransforms, PercentsOutsideTheListAreBoundsChecked)
{
    BezierCurve& curve = MakeStraightCurve();
    BezierCurve_PlaceTransforms& placement = MakePlacement(curve, 2);
    placement.Place();
    // Opened after Place, so the two lines counted come from the two bad indexes, one past the end
    // and one below zero. Each is answered with 0.
    LogCapture log;
    EXPECT_EQ(placement.GetPercent(2), 0.0f);
    EXPECT_EQ(placement.GetPercent(-1), 0.0f);
    EXPECT_EQ(log.Lines().size(), 2u);
}

} // namespace
