/*
 * Fixes the rotation conventions and the edge cases of the quaternion type. Tables of Turn rows
 * say where a rotation must send a direction, and ExpectTurns checks them; other tests compare
 * whole rotations with SameRotation or Euler angles with SameAngles. The same rotation can have
 * several sets of angles, so angles are compared only where one answer is defined. Degenerate
 * input, such as zero vectors, opposite directions and the poles, has a definite expected result
 * as well.
 */
#include "platform/tests/math/MathTesting.h"

using namespace Platform;
using MathTesting::Near;
using MathTesting::SameAngles;
using MathTesting::SameRotation;

namespace
{

// One expectation: rotation applied to input must give expected. The name labels the row when it
// fails.
struct Turn
{
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
    const char* name;
};

// Checks the half-open range [begin, end), so tables of different lengths can share it.
void ExpectTurns(const Turn* begin, const Turn* end)
{
    for (const Turn* t = begin; t != end; ++t)
    {
        SCOPED_TRACE(t->name);
        EXPECT_TRUE(Near(t->rotation * t->input, t->expected, 1e-6f));
    }
}

} // namespace

// The combined rows depend on the order. For Euler(90, 0, 90), z takes right to up and then x
// takes up to forward; with x first, right would stay put and end at up.
TEST(Quaternion, EulerConventions)
{
    const Turn turns[] = {
        // About z, x turns towards y: what 2D sprites rotating by z rely on.
        {Quaternion::Euler(0, 0, 90), Vector3::Right(), Vector3::Up(), "z90 right"},
        {Quaternion::Euler(0, 0, 90), Vector3::Up(), Vector3::Left(), "z90 up"},
        {Quaternion::Euler(0, 90, 0), Vector3::Forward(), Vector3::Right(), "y90 forward"},
        {Quaternion::Euler(0, 90, 0), Vector3::Right(), Vector3::Back(), "y90 right"},
        {Quaternion::Euler(90, 0, 0), Vector3::Forward(), Vector3::Down(), "x90 forward"},
        {Quaternion::Euler(90, 0, 0), Vector3::Up(), Vector3::Forward(), "x90 up"},
        {Quaternion::Euler(0, 0, -90), Vector3::Right(), Vector3::Down(), "z-90 right"},
        // Z first, then X, then Y.
        {Quaternion::Euler(90, 0, 90), Vector3::Right(), Vector3::Forward(), "z then x"},
        {Quaternion::Euler(0, 90, 90), Vector3::Right(), Vector3::Up(), "z then y"},
        {Quaternion::Euler(90, 90, 0), Vector3::Forward(), Vector3::Down(), "x then y"},
        {Quaternion::Euler(90, 90, 0), Vector3::Up(), Vector3::Right(), "x then y, up"},
    };
    ExpectTurns(std::begin(turns), std::end(turns));
}

TEST(Quaternion, EulerIsYTimesXTimesZ)
{
    const Vector3 angles[] = {{10, 20, 30}, {-45, 135, 200}, {300, 10, 350}, {89, 1, 2}, {0, 0, 0}};
    for (const Vector3& a : angles)
    {
        SCOPED_TRACE(::testing::PrintToString(a));
        // A product applies its rightmost factor first, so z stands last to be the first turn.
        const Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(a.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(a.z, Vector3::Forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(a), composed, 1e-6f));
    }
}

TEST(Quaternion, EulerAnglesRoundTrip)
{
    // x within (-90, 90) so the angles themselves come back, each in [0, 360).
    const Vector3 angles[] = {
        {0, 0, 0},      {10, 20, 30}, {45, 135, 225}, {300, 10, 350}, {0, 180, 0},  {80, 359, 1},
        {275, 90, 180}, {30, 0, 270}, {0, 0, 90},     {0, 0, 359.5f}, {85, 45, 10}, {-85, -45, -10},
    };
    for (const Vector3& a : angles)
    {
        SCOPED_TRACE(::testing::PrintToString(a));
        // The row (-85, -45, -10) has to come back as (275, 315, 350), so the match with the input
        // holds modulo 360.
        const Vector3 back = Quaternion::Euler(a).EulerAngles();
        EXPECT_TRUE(SameAngles(back, a));
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_GE(back[i], 0.0f);
            // The upper bound is strict: adding 360 to a tiny negative angle rounds to exactly 360
            // in float, which has to become 0.
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesAlwaysRebuildTheSameRotation)
{
    // Outside the canonical range and at the gimbal poles the angles differ but the rotation
    // must not.
    const Vector3 angles[] = {{100, 20, 30}, {180, 0, 0},   {90, 30, 0},       {90, 30, 40},
                              {-90, 10, 20}, {270, 200, 5}, {89.999f, 12, 34}, {400, -30, 725}};
    for (const Vector3& a : angles)
    {
        SCOPED_TRACE(::testing::PrintToString(a));
        const Quaternion q = Quaternion::Euler(a);
        // Only the rotation is compared, since for x = 100 the canonical angles differ: (100, 20,
        // 30) is the same rotation as (80, 200, 210).
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 1e-6f));
    }
}

TEST(Quaternion, EulerAnglesAtThePolesPutTheTurnOnY)
{
    EXPECT_TRUE(SameAngles(Quaternion::Euler(90, 30, 0).EulerAngles(), Vector3(90, 30, 0)));
    EXPECT_TRUE(SameAngles(Quaternion::Euler(270, 30, 0).EulerAngles(), Vector3(270, 30, 0)));
    // With x at 90, the z axis points straight down, so y and z turn about the same line and only
    // y - z matters. All of it goes to y, with z set to 0: 0 - 20 = -20, which is 340.
    EXPECT_TRUE(SameAngles(Quaternion::Euler(90, 0, 20).EulerAngles(), Vector3(90, 340, 0)));
}

TEST(Quaternion, LookRotation)
{
    // A rotation is fixed by two directions, so several rows check forward together with right or
    // up. The input need not be a unit vector, as (0, 0, -5) shows.
    const Turn turns[] = {
        {Quaternion::LookRotation(Vector3::Right()), Vector3::Forward(), Vector3::Right(), "right: forward"},
        {Quaternion::LookRotation(Vector3::Right()), Vector3::Right(), Vector3::Back(), "right: right"},
        {Quaternion::LookRotation(Vector3(0, 0, -5)), Vector3::Right(), Vector3::Left(), "back: right"},
        {Quaternion::LookRotation(Vector3::Up(), Vector3::Back()), Vector3::Forward(), Vector3::Up(),
         "up: forward"},
        {Quaternion::LookRotation(Vector3::Up(), Vector3::Back()), Vector3::Up(), Vector3::Back(), "up: up"},
        {Quaternion::LookRotation(Vector3::Forward(), Vector3(1, 1, 0)), Vector3::Up(),
         Vector3(1, 1, 0).Normalized(), "rolled up"},
        // Forward along up: no right can be formed, the shortest turn is used.
        {Quaternion::LookRotation(Vector3::Down()), Vector3::Forward(), Vector3::Down(), "down: forward"},
    };
    ExpectTurns(std::begin(turns), std::end(turns));

    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    // A zero direction gives nothing to look at; the result is the identity.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
    const Vector3 diagonal(1, 2, 3);
    EXPECT_TRUE(Near(Quaternion::LookRotation(diagonal) * Vector3::Forward(), diagonal.Normalized()));
    // An up only just off the forward line still leaves forward exact.
    const Vector3 forward(0.365803f, 0.427285f, -0.934137f);
    // The up vector is almost exactly twice forward, so their cross product is mostly rounding
    // error. That may spoil the roll but must not tilt forward.
    const Quaternion nearlyDegenerate =
        Quaternion::LookRotation(forward, Vector3(0.731609f, 0.854572f, -1.86827f));
    EXPECT_TRUE(Near(nearlyDegenerate * Vector3::Forward(), forward.Normalized(), 2e-6f));
}

TEST(Quaternion, FromToRotationIncludingOppositeDirections)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
    };
    // For opposite directions the cross product is zero and any perpendicular axis serves. The
    // checks therefore ask only for a unit quaternion that carries from onto to, not for a
    // particular axis.
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up()},
        {Vector3::Forward(), Vector3::Back()},
        {Vector3::Up(), Vector3::Down()},
        {Vector3::Right(), Vector3::Left()},
        {Vector3(1, 2, 3), Vector3(-2, -4, -6)},
        {Vector3(1, 2, 3), Vector3(1, 2, 3)},
        {Vector3(0, 0, 2), Vector3(0, 3, 3)},
        {Vector3(1, 0, 0), Vector3(-1, 1e-4f, 0)},
        // Nearly opposite, where f x t is mostly rounding noise.
        {Vector3(0.966199f, -0.690845f, -0.308911f), Vector3(-0.966208f, 0.690851f, 0.308914f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.from) + " -> " + ::testing::PrintToString(c.to));
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
        // Rotation keeps length, so both sides are normalised first: (1, 2, 3) and (-2, -4, -6)
        // differ in length as well as direction.
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized(), 1e-5f));
    }
    // A zero vector has no direction to turn from, so the identity is expected.
    EXPECT_TRUE(
        SameRotation(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity()));
}

TEST(Quaternion, SlerpAndLerp)
{
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), 1e-6f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0), 1e-6f));
    // Slerp clamps t to 1 and stops at b; the unclamped form below carries on to twice the 90
    // degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0), 1e-6f));
    // -b is the same rotation; the shorter arc is still taken.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0), 1e-6f));
    // Nearly equal rotations take the linear path without losing length.
    const Quaternion close = Quaternion::Euler(0, 0.01f, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, close, 0.5f), Quaternion::Euler(0, 0.005f, 0), 1e-6f));

    // Blending the raw components with -b would take the long way round and end at -135 degrees,
    // so Lerp too must flip the sign first.
    const Quaternion mid = Quaternion::Lerp(a, negated, 0.5f);
    // A plain average of the two quaternions has a squared length of about 0.85; Lerp must
    // normalise it.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(mid, Quaternion::Euler(0, 45, 0), 1e-6f));
}

TEST(Quaternion, AnglesAndRotateTowards)
{
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(10, 0, 0), Quaternion::Euler(12, 0, 0)), 2.0f, 1e-3f);
    // q and -q are one rotation, but their dot product is -1. Without taking its absolute value
    // the angle would come out as 360.
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion{-b.x, -b.y, -b.z, -b.w}), 0.0f, 1e-4f);

    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0), 1e-6f));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 200.0f), b));
    // The angle left is 0, so a fraction formed as step over angle must not be used here.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(b, b, 5.0f), b));
}

TEST(Quaternion, AngleAxisToAngleAxisAndInverse)
{
    // The axis has length sqrt(2); AngleAxis must normalise it, or the result would not be a unit
    // quaternion.
    const Vector3 axis(1, 1, 0);
    const Quaternion q = Quaternion::AngleAxis(30, axis);
    float degrees = 0;
    Vector3 backAxis;
    q.ToAngleAxis(degrees, backAxis);
    EXPECT_NEAR(degrees, 30.0f, 1e-4f);
    EXPECT_TRUE(Near(backAxis, axis.Normalized()));

    // The identity has no axis, and right is the agreed answer. Both variables still hold the
    // values from the call above, so the checks also show that they are overwritten.
    Quaternion::Identity().ToAngleAxis(degrees, backAxis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_EQ(backAxis, Vector3::Right());
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity()));

    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    // Equality is approximate: 0.01 degrees apart, the dot product is within about 4e-9 of 1; at 1
    // degree it drops to about 0.99996 and the two count as different.
    EXPECT_TRUE(Quaternion::Euler(10, 20, 30) == Quaternion::Euler(10, 20, 30.01f));
    EXPECT_FALSE(Quaternion::Euler(10, 20, 30) == Quaternion::Euler(10, 20, 31));
}
