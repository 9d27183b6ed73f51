#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/tween/Ease.h"

using namespace Platform;

namespace
{
struct EaseCase
{
    Ease ease;
    int number;
    // Values of the curve's formula at t = 0.25 and 0.5 (every curve gives 0 at 0 and 1 at 1).
    double quarter;
    double half;
};

// From the standard formulas: sine 1 - cos(t pi/2) ..., powers t^n, expo 2^(10t - 10),
// circ 1 - sqrt(1 - t^2), elastic -2^(10t - 10) sin((10t - 10.75) 2pi/3), back with 1.70158
// (1.70158 * 1.525 in-out), bounce in four parabolas with 7.5625; in-outs join the in half and
// the out half at 0.5.
constexpr EaseCase CASES[] = {
    {Ease::Linear, 1, 0.25, 0.5},
    {Ease::InSine, 2, 0.0761205, 0.2928932},
    {Ease::OutSine, 3, 0.3826834, 0.7071068},
    {Ease::InOutSine, 4, 0.1464466, 0.5},
    {Ease::InQuad, 5, 0.0625, 0.25},
    {Ease::OutQuad, 6, 0.4375, 0.75},
    {Ease::InOutQuad, 7, 0.125, 0.5},
    {Ease::InCubic, 8, 0.015625, 0.125},
    {Ease::OutCubic, 9, 0.578125, 0.875},
    {Ease::InOutCubic, 10, 0.0625, 0.5},
    {Ease::InQuart, 11, 0.0039063, 0.0625},
    {Ease::OutQuart, 12, 0.6835938, 0.9375},
    {Ease::InOutQuart, 13, 0.03125, 0.5},
    {Ease::InQuint, 14, 0.0009766, 0.03125},
    {Ease::OutQuint, 15, 0.7626953, 0.96875},
    {Ease::InOutQuint, 16, 0.015625, 0.5},
    {Ease::InExpo, 17, 0.0055243, 0.03125},
    {Ease::OutExpo, 18, 0.8232233, 0.96875},
    {Ease::InOutExpo, 19, 0.015625, 0.5},
    {Ease::InCirc, 20, 0.0317542, 0.1339746},
    {Ease::OutCirc, 21, 0.6614378, 0.8660254},
    {Ease::InOutCirc, 22, 0.0669873, 0.5},
    {Ease::InElastic, 23, -0.0055243, -0.015625},
    {Ease::OutElastic, 24, 0.9116117, 1.015625},
    {Ease::InOutElastic, 25, 0.0119694, 0.5},
    {Ease::InBack, 26, -0.0641366, -0.0876975},
    {Ease::OutBack, 27, 0.8174097, 1.0876975},
    {Ease::InOutBack, 28, -0.0996818, 0.5},
    {Ease::InBounce, 29, 0.0273438, 0.234375},
    {Ease::OutBounce, 30, 0.4726562, 0.765625},
    {Ease::InOutBounce, 31, 0.1171875, 0.5},
};
} // namespace

TEST(EaseTest, EveryCurveMatchesItsFormulaAndItsStoredNumber)
{
    for (const EaseCase& c : CASES)
    {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(static_cast<int>(c.ease), c.number);
        EXPECT_EQ(EaseFromNumber(c.number), c.ease);
        EXPECT_FLOAT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 2e-6);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 2e-6);
        EXPECT_FLOAT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, SceneDataNumbersOutsideTheListFallBackToTheDefault)
{
    LogCapture log;
    EXPECT_EQ(EaseFromNumber(0), Ease::Unset);
    EXPECT_EQ(EaseFromNumber(32), Ease::Unset);
    EXPECT_EQ(EaseFromNumber(-1), Ease::Unset);
    EXPECT_EQ(log.Count("ease number"), 2);
}
