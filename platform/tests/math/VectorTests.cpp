/*
 * Pins the float and integer vector types to small hand-checked cases: normalising, products,
 * conversions between sizes, angles, clamped steps and damping. Vector equality is approximate, so
 * EXPECT_EQ on float vectors allows a small difference, and Near is used where the tolerance
 * matters. The integer vectors are checked for their rounding and for use as hash keys. Only the
 * damping test runs over many frames, passing its position and velocity from one call to the next.
 */
#include <unordered_set>

#include "platform/tests/math/MathTesting.h"

using namespace Platform;
using MathTesting::Near;

TEST(Vector, NormalizedGivesZeroForTinyVectors)
{
    // The squared length is compared because vector equality would also accept a tiny vector
    // returned unchanged. Together the rows put the cutoff between 5e-6, which gives zero, and
    // 2e-5, which still normalises to length 1.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).Normalized().SqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector2(0.0f, 5e-6f).Normalized().SqrMagnitude(), 0.0f);
    EXPECT_TRUE(Near(Vector3(2e-5f, 0.0f, 0.0f).Normalized(), Vector3::Right()));
    EXPECT_TRUE(Near(Vector3(3.0f, 0.0f, 4.0f).Normalized(), Vector3(0.6f, 0.0f, 0.8f)));
}

TEST(Vector, EqualityIsApproximate)
{
    // A difference of 5e-6 still counts as equal and 2e-5 does not. Code that needs an exact match
    // must compare the components.
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f, 2.0f, 3.0f + 5e-6f));
    EXPECT_FALSE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f, 2.0f, 3.0f + 2e-5f));
    EXPECT_TRUE(Vector2(0.0f, 0.0f) != Vector2(1e-4f, 0.0f));
}

TEST(Vector, CrossFollowsTheStandardFormula)
{
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    // Worked out: 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6, 1 * 5 - 2 * 4 = -3.
    EXPECT_EQ(Vector3::Cross(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, 5.0f, 6.0f)),
              Vector3(-3.0f, 6.0f, -3.0f));
}

TEST(Vector, ConversionsDropOrZeroTheExtraComponent)
{
    const Vector3 fromTwo = Vector2(1.0f, 2.0f);
    EXPECT_EQ(fromTwo.z, 0.0f);
    const Vector2 fromThree = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(fromThree, Vector2(1.0f, 2.0f));
    // w becomes 0, not 1, so a matrix would treat the result as a direction and ignore its
    // translation. A point needs w = 1 set explicitly.
    const Vector4 fromThreeToFour = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(fromThreeToFour.w, 0.0f);
    // w is dropped, not divided by: the result is (1, 2, 3), not (0.25, 0.5, 0.75).
    const Vector3 fromFour = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(fromFour, Vector3(1.0f, 2.0f, 3.0f));
}

TEST(Vector, AnglesInDegrees)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
        float angle;
    };
    // Length must not matter, so some rows use vectors that are not unit length. A zero vector has
    // no direction; its angle is 0 rather than NaN.
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up(), 90.0f},
        {Vector3::Right(), Vector3::Left(), 180.0f},
        {Vector3(1.0f, 1.0f, 0.0f), Vector3(5.0f, 0.0f, 0.0f), 45.0f},
        {Vector3::Zero(), Vector3::Up(), 0.0f},
        {Vector3(2.0f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f), 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.from) + " -> " + ::testing::PrintToString(c.to));
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
        // The Vector3 values convert to Vector2 and lose z, which is 0 in these rows, so the same
        // angle is expected.
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-4f);
    }
}

TEST(Vector, SignedAnglesAreCounterClockwisePositive)
{
    struct Case
    {
        Vector2 from;
        Vector2 to;
        float angle;
    };
    const Case cases[] = {
        {Vector2::Right(), Vector2::Up(), 90.0f},
        {Vector2::Up(), Vector2::Right(), -90.0f},
        {Vector2::Right(), Vector2(1.0f, -1.0f), -45.0f},
        {Vector2::Right(), Vector2::Left(), 180.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.from) + " -> " + ::testing::PrintToString(c.to));
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.angle, 1e-4f);
        // The same turn about +z in 3D, and its mirror about -z.
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Forward()), c.angle, 1e-4f);
        // A half turn has a zero cross product and so no side: it does not change sign when seen
        // from the other end of the axis.
        if (c.angle != 180.0f)
        {
            EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Back()), -c.angle, 1e-4f);
        }
    }
}

TEST(Vector, MoveTowardsAndClampMagnitudeNeverPassTheLimit)
{
    EXPECT_TRUE(
        Near(Vector3::MoveTowards(Vector3::Zero(), Vector3(0.0f, 0.0f, 10.0f), 3.0f), Vector3(0, 0, 3)));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(1.0f, 1.0f, 0.0f), 5.0f),
              Vector3(1.0f, 1.0f, 0.0f));
    // Already on the target with a step of 0: the distance is 0, so it must not be divided by.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::One(), Vector2::One(), 0.0f), Vector2::One());
    // The length is 10, so the vector is scaled by 5 / 10. The shorter one below, of length 0.5,
    // is left as it is and not stretched to the limit.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(6.0f, 8.0f, 0.0f), 5.0f), Vector3(3.0f, 4.0f, 0.0f)));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(0.3f, 0.4f), 5.0f), Vector2(0.3f, 0.4f));
}

TEST(Vector, ReflectAndProject)
{
    EXPECT_EQ(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::Up()), Vector2(1.0f, 1.0f));
    // v - 2 (v . n) n with v . n = 3 and n = (0, 0, -1) turns z from -3 into 3. The normal is of
    // unit length here.
    EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, 2.0f, -3.0f), Vector3::Back()), Vector3(1.0f, 2.0f, 3.0f));
    // The vector projected onto has length 5, so the dot product is divided by its squared length:
    // 15 / 25 * 5 = 3. For a zero vector that division is impossible and zero is returned.
    EXPECT_EQ(Vector3::Project(Vector3(2.0f, 3.0f, 4.0f), Vector3(0.0f, 5.0f, 0.0f)),
              Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(Vector3::Project(Vector3(2.0f, 3.0f, 4.0f), Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(2.0f, 3.0f, 4.0f), Vector3::Up()), Vector3(2.0f, 0.0f, 4.0f));
    // A quarter turn counter-clockwise: (x, y) becomes (-y, x).
    EXPECT_EQ(Vector2::Perpendicular(Vector2(2.0f, 1.0f)), Vector2(-1.0f, 2.0f));
}

TEST(Vector, SmoothDampHeadsStraightForTheTargetAndStopsOnIt)
{
    const Vector3 target(3.0f, -4.0f, 12.0f);
    Vector3 position;
    Vector3 velocity;
    // 240 frames of 1/60 s are 4 seconds, or 16 smooth times. The path starts at the origin, so an
    // angle of 0 to the target together with a length of at most 13 keeps the position on the
    // segment.
    for (int i = 0; i < 240; ++i)
    {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::INFINITY_F, 1.0f / 60.0f);
        // On the segment from the start to the target, never past it.
        EXPECT_NEAR(Vector3::Angle(position, target), 0.0f, 0.1f);
        EXPECT_LE(position.Magnitude(), target.Magnitude() + 1e-4f);
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));

    // At 100 units a second, a frame of half a second would fly far past a target 1 unit away. The
    // step must land on it and clear the velocity, or the next frame would carry on past.
    Vector2 velocity2(100.0f, 0.0f);
    const Vector2 landed =
        Vector2::SmoothDamp(Vector2::Zero(), Vector2::Right(), velocity2, 0.1f, Mathf::INFINITY_F, 0.5f);
    EXPECT_EQ(landed, Vector2::Right());
    EXPECT_EQ(velocity2, Vector2::Zero());
}

TEST(VectorInt, RoundingConstructorsAndConversions)
{
    // Halves go to the even neighbour here too: 2.5 to 2, -1.5 to -2. The floor rows need -1 for
    // -0.5, where a plain cast would give 0.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -1.5f)), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1.9f)), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2(-0.5f, 1.1f)), Vector2Int(0, 2));
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(0.5f, 1.5f, -2.6f)), Vector3Int(0, 2, -3));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.1f, 0.0f, 7.9f)), Vector3Int(-1, 0, 7));

    const Vector2 asFloat = Vector2Int(3, -4);
    EXPECT_EQ(asFloat, Vector2(3.0f, -4.0f));
    const Vector3 asFloat3 = Vector3Int(1, 2, 3);
    EXPECT_EQ(asFloat3, Vector3(1.0f, 2.0f, 3.0f));
    // Widening to three components sets z to 0.
    const Vector3Int widened = Vector2Int(5, 6);
    EXPECT_EQ(widened, Vector3Int(5, 6, 0));
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(0, 0), Vector2Int(3, 4)), 5.0f);
}

TEST(VectorInt, CellsWorkAsHashKeys)
{
    // The repeated (1, 0) is stored once, while (1, 0) and (0, 1) must stay apart. The set needs
    // equal cells to have equal hashes; different cells may share a hash, since equality then
    // decides.
    std::unordered_set<Vector2Int> cells{{0, 0}, {1, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells.count(Vector2Int(0, 1)), 1u);
    std::unordered_set<Vector3Int> voxels{{0, 0, 0}, {0, 0, 1}, {0, 0, 1}};
    EXPECT_EQ(voxels.size(), 2u);
}
