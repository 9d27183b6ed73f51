/*
 * Checks the conversions between screen units, docked positions and pixels, and the projection of
 * screen points onto flat objects. A value is first turned into pixels by its unit and then
 * measured from the side or corner it is docked to; ScreenRectangle does both steps for a whole
 * rectangle. Values outside the enums are passed on purpose and yield zero distances, coordinates
 * or positions rather than errors. The tests at the end cover the plane projection and the helpers
 * that pick, replace or isolate one axis of a vector.
 */
#include <gtest/gtest.h>

#include <vector>

#include "uni/geometry/ScreenRectangle.h"
#include "uni/geometry/Space2DUtility.h"
#include "uni/geometry/_2DSpaceUtility.h"
#include "uni/tests/ExpectExactly.h"
#include "uni/tests/GeometryScene.h"

using namespace Platform;
using namespace UniUtilities;
using UniTests::EDGE_ON;
using UniTests::MakePixelCamera;
using UniTests::MakeTransform;
using UniTests::SCREEN_CENTER;

using UniTests::ExpectExactly;

namespace
{

// Width and height differ, so a mix-up of the two, or of the smaller and larger dimension, changes
// the result.
const Rect PORTRAIT{0.0f, 0.0f, 1080.0f, 1920.0f};

struct DistanceCase
{
    EScreenScalarUnit unit;
    EScreenScalarUseOrientation orientation;
    float value;
    float pixels;
};

TEST(ScreenScalarUtility, DistancesInAPortraitViewport)
{
    constexpr auto HEIGHT = EScreenScalarUseOrientation::Height;
    constexpr auto WIDTH = EScreenScalarUseOrientation::Width;
    const auto otherOrientation = static_cast<EScreenScalarUseOrientation>(9);
    // Pixel passes the value through. ScreenPercent takes the dimension named by the orientation:
    // 10 percent is 108 of 1080 or 192 of 1920. The height, width, maximum and minimum units
    // ignore the orientation, so those rows pass the opposite one where it would show. An unknown
    // unit gives 0.
    const std::vector<DistanceCase> cases{
        {EScreenScalarUnit::Pixel, WIDTH, 37.5f, 37.5f},
        {EScreenScalarUnit::ScreenPercent, WIDTH, 10.0f, 108.0f},
        {EScreenScalarUnit::ScreenPercent, HEIGHT, 10.0f, 192.0f},
        {EScreenScalarUnit::ScreenPercent, otherOrientation, 10.0f, 0.0f},
        {EScreenScalarUnit::ScreenHeightPercent, WIDTH, 50.0f, 960.0f},
        {EScreenScalarUnit::ScreenWidthPercent, HEIGHT, 50.0f, 540.0f},
        {EScreenScalarUnit::ScreenMaxDimensionPercent, WIDTH, 10.0f, 192.0f},
        {EScreenScalarUnit::ScreenMinDimensionPercent, HEIGHT, 10.0f, 108.0f},
        {static_cast<EScreenScalarUnit>(6), WIDTH, 10.0f, 0.0f},
    };
    for (const DistanceCase& c : cases)
    {
        EXPECT_EQ(ScreenScalarUtility::GetScreenDistanceInPixel(c.value, c.unit, c.orientation, PORTRAIT),
                  c.pixels)
            << static_cast<int>(c.unit) << " / " << static_cast<int>(c.orientation);
    }
}

TEST(ScreenScalarUtility, PercentUnits)
{
    EXPECT_FALSE(ScreenScalarUtility::IsUnitInPercent(EScreenScalarUnit::Pixel));
    // Values 1 to 5 are the percent units; 0 is Pixel and 6 lies past the end.
    for (int unit = 1; unit <= 5; ++unit)
    {
        EXPECT_TRUE(ScreenScalarUtility::IsUnitInPercent(static_cast<EScreenScalarUnit>(unit))) << unit;
    }
    EXPECT_FALSE(ScreenScalarUtility::IsUnitInPercent(static_cast<EScreenScalarUnit>(6)));
    // Percent becomes a fraction, 50 to 0.5. The expected value repeats the multiplication so that
    // the comparison can be exact in float.
    EXPECT_EQ(ScreenScalarUtility::ConvertPercentFromDecimalToInspectorUnit(50.0f), 50.0f * 0.01f);
}

TEST(ScreenDockingUtility, DockedCoordinatesMeasureInwards)
{
    constexpr auto HEIGHT = EScreenScalarUseOrientation::Height;
    constexpr auto WIDTH = EScreenScalarUseOrientation::Width;
    struct Case
    {
        EScreenScalarUseOrientation orientation;
        EScreenDocking docking;
        float coordinate;
    };
    // The orientation picks the axis and the docking picks the side. Thirty pixels from the top is
    // 1920 - 30 = 1890 and from the right 1080 - 30 = 1050, while left and bottom keep 30. Centre
    // adds to the middle: 960 + 30 = 990 and 540 + 30 = 570.
    const std::vector<Case> cases{
        {HEIGHT, EScreenDocking::TopLeft, 1890.0f},
        {WIDTH, EScreenDocking::TopLeft, 30.0f},
        {HEIGHT, EScreenDocking::BottomRight, 30.0f},
        {WIDTH, EScreenDocking::BottomRight, 1050.0f},
        {HEIGHT, EScreenDocking::Center, 990.0f},
        {WIDTH, EScreenDocking::Center, 570.0f},
        {WIDTH, static_cast<EScreenDocking>(8), 0.0f},
        {static_cast<EScreenScalarUseOrientation>(8), EScreenDocking::TopLeft, 0.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ScreenDockingUtility::ComputeDockedScreenPoint(30.0f, c.orientation, c.docking, PORTRAIT),
                  c.coordinate)
            << static_cast<int>(c.orientation) << " / " << static_cast<int>(c.docking);
    }
    // The unit is resolved before the docking: 10 percent of 1920 is 192, which is then taken from
    // the top.
    EXPECT_EQ(ScreenScalarUtility::GetScreenPointCoordinateInPixel(
                  10.0f, EScreenScalarUnit::ScreenPercent, HEIGHT, EScreenDocking::TopRight, PORTRAIT),
              1920.0f - 192.0f);
}

TEST(ScreenRectangle, DockedInAPortraitViewport)
{
    struct Case
    {
        EScreenDocking docking;
        Rect local;
        Rect docked;
    };
    // Docking right or top also takes off the rectangle's own size, because the result is its
    // minimum corner: 1080 - 10 - 100 = 970 and 1920 - 20 - 50 = 1850. Centre starts from 540 - 50
    // = 490 and 960 - 25 = 935 and subtracts the offset, whereas a single docked point adds it. An
    // unknown docking loses the position but keeps the size.
    const std::vector<Case> cases{
        {EScreenDocking::TopRight, {10.0f, 20.0f, 100.0f, 50.0f}, {970.0f, 1850.0f, 100.0f, 50.0f}},
        {EScreenDocking::BottomLeft, {10.0f, 20.0f, 100.0f, 50.0f}, {10.0f, 20.0f, 100.0f, 50.0f}},
        {EScreenDocking::TopLeft, {10.0f, 20.0f, 100.0f, 50.0f}, {10.0f, 1850.0f, 100.0f, 50.0f}},
        {EScreenDocking::BottomRight, {10.0f, 20.0f, 100.0f, 50.0f}, {970.0f, 20.0f, 100.0f, 50.0f}},
        {EScreenDocking::Center, {0.0f, 0.0f, 100.0f, 50.0f}, {490.0f, 935.0f, 100.0f, 50.0f}},
        // A positive offset moves a centred rectangle left and down.
        {EScreenDocking::Center, {10.0f, 20.0f, 100.0f, 50.0f}, {480.0f, 915.0f, 100.0f, 50.0f}},
        {static_cast<EScreenDocking>(5), {10.0f, 20.0f, 100.0f, 50.0f}, {0.0f, 0.0f, 100.0f, 50.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.docking));
        ScreenRectangle screen;
        screen.rectangle = c.local;
        screen.docking = c.docking;
        ExpectExactly(screen.GetScreenRectangleInPixel(PORTRAIT), c.docked);
    }
}

TEST(ScreenRectangle, StartsAllZeroAndConvertsItsUnit)
{
    const ScreenRectangle unset;
    ExpectExactly(unset.rectangle, Rect::Zero());
    EXPECT_EQ(unset.t, EScreenScalarUnit::Pixel);
    EXPECT_EQ(unset.docking, EScreenDocking::BottomLeft);
    ExpectExactly(unset.GetScreenRectangleInPixel(PORTRAIT), Rect::Zero());

    ScreenRectangle percent;
    percent.rectangle = Rect(10.0f, 10.0f, 50.0f, 25.0f);
    percent.t = EScreenScalarUnit::ScreenPercent;
    // Under ScreenPercent, x and width are shares of 1080 while y and height are shares of 1920,
    // so the same 10 gives 108 and 192.
    ExpectExactly(percent.GetLocalScreenRectangleInPixel(PORTRAIT), Rect(108.0f, 192.0f, 540.0f, 480.0f));
    percent.docking = EScreenDocking::TopRight;
    // 648 is the offset plus the width, 108 + 540, and 672 is 192 + 480.
    ExpectExactly(percent.GetScreenRectangleInPixel(PORTRAIT),
                  Rect(1080.0f - 648.0f, 1920.0f - 672.0f, 540.0f, 480.0f));
}

TEST(ScreenRectangle, TheCameraFormsUseItsPixelRect)
{
    Camera& camera = MakePixelCamera();
    camera.SetViewportRect(Rect(0.5f, 0.0f, 0.5f, 0.5f));
    ScreenRectangle screen;
    // ScreenWidthPercent applies the width to both dimensions, so 10 by 10 comes out as a square
    // of 51.2 pixels.
    screen.rectangle = Rect(0.0f, 0.0f, 10.0f, 10.0f);
    screen.t = EScreenScalarUnit::ScreenWidthPercent;
    screen.docking = EScreenDocking::TopRight;
    // The viewport is the bottom-right quarter: 512 pixels square from x = 512.
    const float size = 512.0f * 10.0f * 0.01f;
    // The right edge is 512 + 512 = 1024, so the viewport's origin has to be added as well as its
    // size; the top edge is 512.
    ExpectExactly(screen.GetScreenRectangleInPixel(camera), Rect(1024.0f - size, 512.0f - size, size, size));
    ExpectExactly(screen.GetScreenRectangleInPixel(camera),
                  screen.GetScreenRectangleInPixel(camera.PixelRect()));
}

TEST(Space2DUtility, ScreenPointsOnAFlatObject)
{
    const Camera& camera = MakePixelCamera();
    const Transform& t = MakeTransform({20.0f, 0.0f, 5.0f});
    Vector3 world;
    ASSERT_TRUE(
        Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(t, camera, {600.0f, SCREEN_CENTER}, world));
    // The hit depends on the plane, not on the object's place in it: 600 - 512 = 88 although the
    // object sits at x 20.
    EXPECT_EQ(world.x, 88.0f);
    EXPECT_EQ(world.y, 0.0f);
    EXPECT_EQ(world.z, 5.0f);
    Vector2 world2D;
    ASSERT_TRUE(
        Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(t, camera, {600.0f, 600.0f}, world2D));
    // The Vector2 overload gives the same hit without its depth.
    EXPECT_EQ(world2D, Vector2(88.0f, 88.0f));
    Vector2 local2D;
    ASSERT_TRUE(
        Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(t, camera, {600.0f, 600.0f}, local2D));
    // Local space takes off the object's position: 88 - 20 = 68 in x, and y is unchanged.
    EXPECT_EQ(local2D, Vector2(68.0f, 88.0f));

    const Transform& edgeOn = MakeTransform({0.0f, 0.0f, 5.0f}, Vector3::One(), EDGE_ON);
    // Ones are put in beforehand so that the zero checked below must have been written by the
    // failing call.
    world = Vector3::One();
    EXPECT_FALSE(
        Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(edgeOn, camera, {600.0f, 600.0f}, world));
    EXPECT_EQ(world, Vector3::Zero());
    local2D = Vector2::One();
    EXPECT_FALSE(
        Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(edgeOn, camera, {600.0f, 600.0f}, local2D));
    EXPECT_EQ(local2D, Vector2::Zero());
}

TEST(_2DSpaceUtility, AxesByIndexAndByType)
{
    const Vector2 v{3.0f, 4.0f};
    struct Case
    {
        int axis;
        float value;
        float complementary;
        Vector2 unit;
        Vector2 reduced;
        Vector2 complementaryUnit;
    };
    // Index 0 is x and 1 is y, and the complementary axis is the other one. Any other index, here
    // 2 and -1, gives zero values and zero vectors instead of reading outside the vector.
    const std::vector<Case> cases{
        {0, 3.0f, 4.0f, {1.0f, 0.0f}, {3.0f, 0.0f}, {0.0f, 1.0f}},
        {1, 4.0f, 3.0f, {0.0f, 1.0f}, {0.0f, 4.0f}, {1.0f, 0.0f}},
        {2, 0.0f, 0.0f, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {-1, 0.0f, 0.0f, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.axis);
        const auto type = static_cast<E2DSpaceAxis>(c.axis);
        EXPECT_EQ(_2DSpaceUtility::GetAxisValue(v, c.axis), c.value);
        EXPECT_EQ(_2DSpaceUtility::GetAxisValue(v, type), c.value);
        EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxisValue(v, type), c.complementary);
        EXPECT_EQ(_2DSpaceUtility::GetAxis(type), c.unit);
        // With a vector this keeps that vector's component and zeroes the other, (3, 0) for x; the
        // overload without one returns the unit axis.
        EXPECT_EQ(_2DSpaceUtility::GetAxis(v, c.axis), c.reduced);
        EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxis(type), c.complementaryUnit);
    }
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxisTypeIndex(0), 1);
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxisTypeIndex(1), 0);
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxisType(E2DSpaceAxis::Y), E2DSpaceAxis::X);
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxis(v, E2DSpaceAxis::X), Vector2(0.0f, 4.0f));
    EXPECT_EQ(_2DSpaceUtility::mc_i2DSpaceAxisCount, 2);

    Vector2 kept = v;
    // The setters return a changed copy. The second result still has x 3, so the first call did
    // not alter its argument.
    EXPECT_EQ(_2DSpaceUtility::SetAxisValue(kept, E2DSpaceAxis::X, 9.0f), Vector2(9.0f, 4.0f));
    EXPECT_EQ(_2DSpaceUtility::SetComplementaryAxisValue(kept, E2DSpaceAxis::X, 9.0f), Vector2(3.0f, 9.0f));
    EXPECT_EQ(kept, v);
}

} // namespace
