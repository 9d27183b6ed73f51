#pragma once
// The easing curves both tween libraries use. The numbering is the one scene data stores: 0 unset
// (the library's default), 1 linear, then in, out and in-out of sine, quad, cubic, quart, quint,
// expo, circ, elastic, back and bounce (20 circular ease-in, 30 bounce ease-out).

namespace Platform
{

enum class Ease
{
    Unset = 0,
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased value of t in [0, 1]: 0 at 0 and 1 at 1 for every curve; elastic and back leave
// [0, 1] on the way. Unset reads as linear.
float EaseValue(Ease ease, float t);

// A stored ease number; numbers outside the list are logged and read as Unset.
Ease EaseFromNumber(int number);

} // namespace Platform
