/*
 * Turns linear progress into eased progress with closed-form curves, and turns stored numbers into
 * curve names. EaseValue settles both ends itself and passes what lies strictly between them to
 * Curve, which picks a formula and leans on the power and bounce helpers. EaseFromNumber is the
 * gate for numbers from data. Nothing here keeps state, so the same input gives the same result.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace Platform
{

namespace
{
constexpr float PI = 3.14159265358979f;
constexpr float BACK = 1.70158f;
// About 2.595. The in-out form squeezes each overshoot into half the time and half the height, so
// it uses a larger factor.
constexpr float BACK_IN_OUT = BACK * 1.525f;
// Used on 10t, this gives the sine a period of 0.3 in t, since 10 * 0.3 * 2π/3 is one full turn.
constexpr float ELASTIC = 2.0f * PI / 3.0f;
// Used on 20t, this gives a period of 0.225 in t.
constexpr float ELASTIC_IN_OUT = 2.0f * PI / 4.5f;

// Multiplies n times, so a negative base keeps its sign for odd n; OutBack relies on this when it
// cubes t - 1. An n of 0 gives 1.
float Power(float t, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
    {
        r *= t;
    }
    return r;
}

float PowerIn(float t, int n)
{
    return Power(t, n);
}
float PowerOut(float t, int n)
{
    return 1.0f - Power(1.0f - t, n);
}
// Two mirrored halves that meet at 0.5. With n = 3, t = 0.25 gives 4 * 0.015625 = 0.0625, and t =
// 0.75 gives 1 - 0.125 / 2 = 0.9375.
float PowerInOut(float t, int n)
{
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas of equal curvature, each joining the next at height 1. At t = 1 / 2.75 the first
// gives 1, and the second gives 0.25 + 0.75 = 1, so the value never jumps. Changing one offset
// alone would break a join.
float BounceOut(float t)
{
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1)
    {
        return n1 * t * t;
    }
    if (t < 2.0f / d1)
    {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1)
    {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

float Curve(Ease ease, float t)
{
    switch (ease)
    {
    case Ease::Unset:
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return PowerIn(t, 2);
    case Ease::OutQuad:
        return PowerOut(t, 2);
    case Ease::InOutQuad:
        return PowerInOut(t, 2);
    case Ease::InCubic:
        return PowerIn(t, 3);
    case Ease::OutCubic:
        return PowerOut(t, 3);
    case Ease::InOutCubic:
        return PowerInOut(t, 3);
    case Ease::InQuart:
        return PowerIn(t, 4);
    case Ease::OutQuart:
        return PowerOut(t, 4);
    case Ease::InOutQuart:
        return PowerInOut(t, 4);
    case Ease::InQuint:
        return PowerIn(t, 5);
    case Ease::OutQuint:
        return PowerOut(t, 5);
    case Ease::InOutQuint:
        return PowerInOut(t, 5);
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    // The root needs t no greater than 1, or it would be NaN; the end checks in EaseValue keep t
    // in range.
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * ELASTIC);
    case Ease::OutElastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * ELASTIC) + 1.0f;
    case Ease::InOutElastic:
        return t < 0.5f
                   ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT)) /
                         2.0f
                   : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT)) /
                             2.0f +
                         1.0f;
    case Ease::InBack:
        return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case Ease::OutBack:
        // Both powers take t - 1, which is negative here. At t = 0.5 the result is 1 - 0.338 +
        // 0.425, about 1.088, so the overshoot is already under way.
        return 1.0f + (BACK + 1.0f) * Power(t - 1.0f, 3) + BACK * Power(t - 1.0f, 2);
    case Ease::InOutBack:
        return t < 0.5f
                   ? (Power(2.0f * t, 2) * ((BACK_IN_OUT + 1.0f) * 2.0f * t - BACK_IN_OUT)) / 2.0f
                   : (Power(2.0f * t - 2.0f, 2) * ((BACK_IN_OUT + 1.0f) * (2.0f * t - 2.0f) + BACK_IN_OUT) +
                      2.0f) /
                         2.0f;
    // The ease-out bounce turned half round: time and value are both reversed.
    case Ease::InBounce:
        return 1.0f - BounceOut(1.0f - t);
    case Ease::OutBounce:
        return BounceOut(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}
} // namespace

float EaseValue(Ease ease, float t)
{
    // The ends are exact for every curve (the exponential ones only approach them).
    if (t <= 0.0f)
    {
        return 0.0f;
    }
    if (t >= 1.0f)
    {
        return 1.0f;
    }
    return Curve(ease, t);
}

Ease EaseFromNumber(int number)
{
    // A range test is enough because the enum has no gaps: 0 to 31 pass, while -1 and 32 are
    // logged.
    if (number < static_cast<int>(Ease::Unset) || number > static_cast<int>(Ease::InOutBounce))
    {
        Log::Warning("Unknown ease number " + std::to_string(number) + "; the default ease is used.");
        return Ease::Unset;
    }
    return static_cast<Ease>(number);
}

} // namespace Platform
