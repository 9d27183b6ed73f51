/*
 * Pins the scalar maths helpers to known numbers, largely by walking small tables of inputs and
 * expected results: rounding, conversion to int, approximate equality, angles, interpolation and
 * powers of two. The later tests step SmoothDamp frame by frame, feeding the returned value and
 * the updated velocity into the next call. Two of them share RunSpring for that loop, which also
 * records overshoot. The tests keep no state between them, so their order does not matter.
 */
#include <climits>
#include <limits>

#include "platform/tests/math/MathTesting.h"

using namespace Platform;

TEST(Mathf, RoundGoesHalfToEven)
{
    struct Case
    {
        float value;
        float expected;
    };
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2. 0.49999997 is the float just below
    // 0.5, and 8388609 is 2^23 + 1, where floats are 1 apart. Rounding by adding 0.5 and flooring
    // would fail on both, because the sum itself rounds up, to 1 and to 8388610.
    const Case cases[] = {
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-0.5f, 0.0f},
        {-1.5f, -2.0f},
        {-2.5f, -2.0f},
        {0.49999997f, 0.0f},
        {2.5000002f, 3.0f},
        {-3.7f, -4.0f},
        {8388609.0f, 8388609.0f},
        {1e9f, 1e9f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::Round(c.value), c.expected);
        // The cast is exact: the expected values are whole and the largest, 1e9, fits an int.
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.expected));
    }
}

TEST(Mathf, IntConversionsFloorCeilAndSaturate)
{
    struct Case
    {
        float value;
        int floor;
        int ceil;
        int round;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting a float outside the int range is undefined in C++, so the helpers must saturate
    // before they cast, and NaN needs its own answer, 0. The negative rows tell floor from
    // truncation: -1.1 floors to -2, while a plain cast gives -1.
    const Case cases[] = {
        {-0.5f, -1, 0, 0},
        {1.9f, 1, 2, 2},
        {-1.1f, -2, -1, -1},
        {3e9f, INT_MAX, INT_MAX, INT_MAX},
        {-3e9f, INT_MIN, INT_MIN, INT_MIN},
        {Mathf::INFINITY_F, INT_MAX, INT_MAX, INT_MAX},
        {nan, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    }
}

TEST(Mathf, ApproximatelyIsRelativeWithAFloorNearZero)
{
    struct Case
    {
        float a;
        float b;
        bool expected;
    };
    // The 1e6 rows place the relative tolerance between 5e-7 and 2e-6: 0.5 apart passes, 2 apart
    // does not. Next to zero a purely relative tolerance shrinks to nothing, so 0 and 1e-45 match
    // only through a small absolute floor, which must stay below 1e-6.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},      {0.0f, 0.0f, true},
        {0.0f, 1e-45f, true},       {0.0f, 1e-6f, false},         {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false}, {-1.0f, -1.0f - 1e-7f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.a << " ~ " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
        // Swapping the arguments must not change the answer, so the tolerance cannot depend on
        // just one of them.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
    }
}

TEST(Mathf, WrappingAndAngles)
{
    // The result takes the sign of the length, unlike std::fmod, which would give -1 here.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // PingPong climbs to 2 and falls back over a period of 4: 3 gives 4 - 3 = 1, and 5 is 1 into
    // the next climb.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);

    struct Case
    {
        float current;
        float target;
        float delta;
    };
    // The shortest signed turn, in (-180, 180]: 10 to 350 is 340 the long way, so -20. An exact
    // half turn is reported as +180 in both directions.
    const Case deltas[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
        {0.0f, -180.0f, 180.0f}, {720.0f, 45.0f, 45.0f}, {-90.0f, 90.0f, 180.0f},
    };
    for (const Case& c : deltas)
    {
        SCOPED_TRACE(::testing::Message() << c.current << " -> " << c.target);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta);
    }

    // The result is not wrapped: 350 + 20 * 0.5 = 360. With t = 2 clamped to 1 it ends at 370, not
    // 10.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step of 30 covers the 20 that remain, so the target comes back as it was given, 10 rather
    // than 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, StepsAndInterpolationStopAtTheEnds)
{
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends leave no range to divide by; the answer is 0 instead of an infinity.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    // Zero counts as positive, so Sign has no zero result. RunSpring multiplies by it and would
    // otherwise lose the overshoot.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
}

TEST(Mathf, PowersOfTwo)
{
    struct Case
    {
        int value;
        bool isPower;
        int closest;
        int next;
    };
    // Values below 1 give 1. A value midway between two powers goes up: 3 to 4, 6 to 8. For
    // INT_MAX the next power, 2^31, does not fit an int, so both answers stop at 2^30.
    const Case cases[] = {
        {-5, false, 1, 1},  {0, false, 1, 1},       {1, true, 1, 1},
        {3, false, 4, 4},   {5, false, 4, 8},       {6, false, 8, 8},
        {64, true, 64, 64}, {100, false, 128, 128}, {INT_MAX, false, 1 << 30, 1 << 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
    }
}

// Runs the spring at a fixed frame rate, recording the furthest it got past the target.
struct SpringRun
{
    float value;
    float velocity{};
    // Starts at 0 and only grows, so it stays exactly 0 for a run that never passes the target.
    float worstOvershoot{};
    int frames{};
};

static SpringRun RunSpring(float from, float to, float initialVelocity, float smoothTime, float maxSpeed,
                           float deltaTime, int frames)
{
    SpringRun run{from, initialVelocity};
    // Turns "past the target" into a positive number for either direction: going from 10 to -5, a
    // value of -6 gives (-6 + 5) * -1 = 1.
    const float direction = Mathf::Sign(to - from);
    for (int i = 0; i < frames; ++i)
    {
        // SmoothDamp updates run.velocity in place; the next frame depends on it.
        run.value = Mathf::SmoothDamp(run.value, to, run.velocity, smoothTime, maxSpeed, deltaTime);
        run.worstOvershoot = Mathf::Max(run.worstOvershoot, (run.value - to) * direction);
        ++run.frames;
    }
    return run;
}

TEST(Mathf, SmoothDampConvergesWithoutOvershooting)
{
    struct Case
    {
        float from;
        float to;
        float initialVelocity;
        float deltaTime;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.0f, 1.0f / 60.0f},
        {10.0f, -5.0f, 0.0f, 1.0f / 30.0f},
        // Already rushing at the target: the guard stops it on the target.
        {0.0f, 1.0f, 50.0f, 1.0f / 60.0f},
        // A long frame would jump past without the guard.
        {0.0f, 1.0f, 0.0f, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to << " v0 " << c.initialVelocity);
        // Three seconds are ten smooth times, ample to settle. The longest frame, 0.5 s, leaves
        // only 6 steps.
        const SpringRun run = RunSpring(c.from, c.to, c.initialVelocity, 0.3f, Mathf::INFINITY_F, c.deltaTime,
                                        static_cast<int>(3.0f / c.deltaTime));
        EXPECT_NEAR(run.value, c.to, 1e-2f);
        EXPECT_LE(run.worstOvershoot, 0.0f);
    }
}

TEST(Mathf, SmoothDampFollowsTheCriticallyDampedCurve)
{
    // The critically damped response after t seconds is 1 - (1 + wt) e^-wt with w = 2 / smoothTime.
    const SpringRun run = RunSpring(0.0f, 1.0f, 0.0f, 1.0f, Mathf::INFINITY_F, 1.0f / 100.0f, 100);
    // 100 frames of 0.01 s make t = 1 and w = 2, so about 0.594 is expected. The tolerance covers
    // the difference between stepping and the exact curve.
    EXPECT_NEAR(run.value, 1.0f - 3.0f * std::exp(-2.0f), 2e-3f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed)
{
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 60; ++i)
    {
        const float previous = value;
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
        EXPECT_LE(value - previous, 2.0f / 60.0f + 1e-5f);
    }
    // The lower bound shows that the cap is nearly reached: one second at 2 units a second allows
    // 2 at most.
    EXPECT_GT(value, 1.5f);
    EXPECT_LE(value, 2.0f);
}

TEST(Mathf, SmoothDampOnAPausedFrameKeepsAFiniteVelocity)
{
    float velocity = 0.0f;
    // On the target with no time passed, a velocity worked out as distance over time would be 0 /
    // 0. A NaN would fail the next check, as it equals nothing.
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::INFINITY_F, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Mathf::INFINITY_F, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}
