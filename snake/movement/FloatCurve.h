#pragma once
// A curve of float by float through keys, straight between them and flat beyond the ends.

#include <vector>

namespace Quillet
{

struct CurveKey
{
    float time{0.0f};
    float value{0.0f};
    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

struct FloatCurve
{
    // In increasing time.
    std::vector<CurveKey> keys{{0.0f, 0.0f}, {1.0f, 1.0f}};
    friend bool operator==(const FloatCurve&, const FloatCurve&) = default;

    float Evaluate(float time) const
    {
        if (keys.empty())
        {
            return 0.0f;
        }
        if (time <= keys.front().time)
        {
            return keys.front().value;
        }
        for (std::size_t i = 1; i < keys.size(); ++i)
        {
            const CurveKey& a = keys[i - 1];
            const CurveKey& b = keys[i];
            if (time <= b.time)
            {
                const float span = b.time - a.time;
                return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
            }
        }
        return keys.back().value;
    }
};

} // namespace Quillet
