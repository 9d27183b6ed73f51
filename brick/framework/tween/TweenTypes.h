#pragma once
// The tweeners' easing, loop and direction settings, the finished callback type, and the curve
// designers attach to a tweener (carried along, never evaluated).

#include <functional>
#include <iterator>
#include <vector>

namespace Qel::Tween
{

// Easing of the sampled factor. The bounce names are the stored ones: BounceIn rises with the
// bounces at its end, BounceOut with them at its start.
enum class Type
{
    Linear = 0,
    EaseIn = 1,
    EaseOut = 2,
    EaseInOut = 3,
    BounceIn = 4,
    BounceOut = 5,
};

enum class LoopStyle
{
    Once = 0,
    Loop = 1,
    PingPong = 2,
};

enum class PlayDirection
{
    Reverse = -1,
    Toggle = 0,
    Forward = 1,
};

using finishedCallback = std::function<void()>;

struct CurveKey
{
    float time{0.0f};
    float value{0.0f};
    float inTangent{0.0f};
    float outTangent{0.0f};

    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

struct AnimationCurve
{
    std::vector<CurveKey> keys;

    // From (0, 0) leaving with slope 1 to (1, 1) arriving with slope 1.
    static constexpr CurveKey DEFAULT_KEYS[] = {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
    static AnimationCurve Default()
    {
        return AnimationCurve{{std::begin(DEFAULT_KEYS), std::end(DEFAULT_KEYS)}};
    }
    // In place: no allocation once the keys have room.
    void SetDefault() { keys.assign(std::begin(DEFAULT_KEYS), std::end(DEFAULT_KEYS)); }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};

} // namespace Qel::Tween

namespace Qel::Tween::Detail
{
// The eased value of a factor (clamped to [0, 1] first); steeper picks the quadratic variants.
float EaseFactor(Type type, bool steeper, float factor);
} // namespace Qel::Tween::Detail
