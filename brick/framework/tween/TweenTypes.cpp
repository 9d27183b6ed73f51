#include "brick/framework/tween/TweenTypes.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/tween/Ease.h"

namespace Qel::Tween::Detail
{

namespace
{
constexpr float TWO_PI = 2.0f * Platform::Mathf::PI;

// A sine-shaped in-out that stays closer to a straight line than the library's.
float SineWaveInOut(float v)
{
    return v - std::sin(TWO_PI * v) / TWO_PI;
}

// Each name as the library's curves: the plain ease in and out are the sine curves, the steeper
// ones the quadratic; the stored bounce names are the other way round from the library's.
float Eased(Type type, bool steeper, float v)
{
    switch (type)
    {
    case Type::Linear:
        return v;
    case Type::EaseIn:
        return Platform::EaseValue(steeper ? Platform::Ease::InQuad : Platform::Ease::InSine, v);
    case Type::EaseOut:
        return Platform::EaseValue(steeper ? Platform::Ease::OutQuad : Platform::Ease::OutSine, v);
    case Type::EaseInOut:
        return steeper ? Platform::EaseValue(Platform::Ease::InOutQuad, v) : SineWaveInOut(v);
    case Type::BounceIn:
        return Platform::EaseValue(Platform::Ease::OutBounce, v);
    case Type::BounceOut:
        return Platform::EaseValue(Platform::Ease::InBounce, v);
    }
    return v;
}
} // namespace

float EaseFactor(Type type, bool steeper, float factor)
{
    return Eased(type, steeper, Platform::Mathf::Clamp01(factor));
}

} // namespace Qel::Tween::Detail
