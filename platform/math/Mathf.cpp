#include "platform/math/Mathf.h"

#include <climits>

namespace Platform
{

namespace
{

// A float outside the int range (or NaN) has no defined int conversion; saturate instead.
int SaturateToInt(float value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= 2147483648.0f)
    {
        return INT_MAX;
    }
    if (value < -2147483648.0f)
    {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

template <typename T, typename Pick> T Fold(std::initializer_list<T> values, Pick pick)
{
    if (values.size() == 0)
    {
        return T{};
    }
    T result = *values.begin();
    for (T value : values)
    {
        result = pick(result, value);
    }
    return result;
}

constexpr int LARGEST_INT_POWER_OF_TWO = 1 << 30;

} // namespace

float Mathf::Min(std::initializer_list<float> values)
{
    return Fold(values, [](float a, float b) { return Min(a, b); });
}

int Mathf::Min(std::initializer_list<int> values)
{
    return Fold(values, [](int a, int b) { return Min(a, b); });
}

float Mathf::Max(std::initializer_list<float> values)
{
    return Fold(values, [](float a, float b) { return Max(a, b); });
}

int Mathf::Max(std::initializer_list<int> values)
{
    return Fold(values, [](int a, int b) { return Max(a, b); });
}

float Mathf::Round(float value)
{
    // std::round goes half away from zero; on an exact tie step to the even neighbour instead.
    // v - trunc(v) and v * 0.5 are exact in float, so the tie test is exact too.
    if (std::fabs(value - std::trunc(value)) == 0.5f)
    {
        return 2.0f * std::round(value * 0.5f);
    }
    return std::round(value);
}

int Mathf::RoundToInt(float value)
{
    return SaturateToInt(Round(value));
}

int Mathf::FloorToInt(float value)
{
    return SaturateToInt(std::floor(value));
}

int Mathf::CeilToInt(float value)
{
    return SaturateToInt(std::ceil(value));
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    if ((originalTarget - current > 0.0f) == (output > originalTarget))
    {
        // Landed past the target: stop on it. Zero rather than (output - target) / deltaTime,
        // which is the same but NaN on a paused frame.
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

int Mathf::NextPowerOfTwo(int value)
{
    int power = 1;
    while (power < value && power < LARGEST_INT_POWER_OF_TWO)
    {
        power <<= 1;
    }
    return power;
}

int Mathf::ClosestPowerOfTwo(int value)
{
    if (value <= 1)
    {
        return 1;
    }
    const int next = NextPowerOfTwo(value);
    if (next < value)
    {
        return next; // past the largest int power of two
    }
    const int previous = next >> 1;
    return value - previous < next - value ? previous : next;
}

} // namespace Platform
