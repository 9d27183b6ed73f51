/*
 * Builds tweens for the values of UI elements. Each public function packs its end value into a
 * Vector4, picks the accessor that reads and writes that value, and passes both through one shared
 * helper to the tween core. The accessors hold no state: they recover the element from an untyped
 * pointer on each call, so accessor and target type must match.
 */
#include "platform/tween/UiTweens.h"

#include "platform/tween/detail/TweenTargets.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Platform::Tweens
{

namespace
{
using namespace TweenDetail;
using namespace UI;

// The pointer must have started as an Object*, so it goes back to that type before the downcast; a
// direct cast to T could give a wrong address when Object is not T's first base. Neither cast is
// checked.
template <class T> T& As(void* target)
{
    return *static_cast<T*>(static_cast<Object*>(target));
}

const Accessor ANCHORED_POSITION{[](void* t, int)
                                 {
                                     const Vector2 p = As<RectTransform>(t).AnchoredPosition();
                                     return Vector4(p.x, p.y, 0.0f, 0.0f);
                                 },
                                 [](void* t, int, const Vector4& v)
                                 { As<RectTransform>(t).SetAnchoredPosition(Vector2(v.x, v.y)); }};
const Accessor SIZE_DELTA{[](void* t, int)
                          {
                              const Vector2 s = As<RectTransform>(t).SizeDelta();
                              return Vector4(s.x, s.y, 0.0f, 0.0f);
                          },
                          [](void* t, int, const Vector4& v)
                          { As<RectTransform>(t).SetSizeDelta(Vector2(v.x, v.y)); }};
const Accessor GRAPHIC_COLOR{[](void* t, int) { return Vector4(As<Graphic>(t).GetColor()); },
                             [](void* t, int, const Vector4& v) { As<Graphic>(t).SetColor(Color(v)); }};
// Alpha travels in x here, while a graphic's alpha sits in w with its colour.
const Accessor GROUP_ALPHA{[](void* t, int) { return Vector4(As<CanvasGroup>(t).Alpha(), 0.0f, 0.0f, 0.0f); },
                           [](void* t, int, const Vector4& v) { As<CanvasGroup>(t).SetAlpha(v.x); }};
const Accessor FILL_AMOUNT{[](void* t, int) { return Vector4(As<Image>(t).FillAmount(), 0.0f, 0.0f, 0.0f); },
                           [](void* t, int, const Vector4& v) { As<Image>(t).SetFillAmount(v.x); }};

// Filing the tween under the Effects library lets the Tweens kill, pause and count calls find it.
Tween Make(Object& target, const Accessor& accessor, Vector4 end, float duration,
           std::uint8_t mask = ALL_CHANNELS)
{
    return Tween(ObjectTween(Library::Effects, Shape::Lerp, target, accessor, end, duration, mask));
}
} // namespace

Tween AnchorPos(UI::RectTransform& target, Vector2 to, float duration)
{
    return Make(target, ANCHORED_POSITION, Vector4(to.x, to.y, 0.0f, 0.0f), duration);
}
Tween AnchorPosX(UI::RectTransform& target, float to, float duration)
{
    // The zeros are fillers: the mask limits the tween to x, so an AnchorPosY tween can run beside
    // it.
    return Make(target, ANCHORED_POSITION, Vector4(to, 0.0f, 0.0f, 0.0f), duration, CHANNEL_X);
}
Tween AnchorPosY(UI::RectTransform& target, float to, float duration)
{
    return Make(target, ANCHORED_POSITION, Vector4(0.0f, to, 0.0f, 0.0f), duration, CHANNEL_Y);
}
Tween SizeDelta(UI::RectTransform& target, Vector2 to, float duration)
{
    return Make(target, SIZE_DELTA, Vector4(to.x, to.y, 0.0f, 0.0f), duration);
}
Tween Tint(UI::Graphic& target, Platform::Color to, float duration)
{
    return Make(target, GRAPHIC_COLOR, Vector4(to), duration);
}
Tween Fade(UI::Graphic& target, float alpha, float duration)
{
    // Fading to 0.5 gives (0, 0, 0, 0.5) with only w in the mask, so the zeros do not turn the
    // graphic black.
    return Make(target, GRAPHIC_COLOR, Vector4(0.0f, 0.0f, 0.0f, alpha), duration, CHANNEL_W);
}
Tween Fade(UI::CanvasGroup& target, float alpha, float duration)
{
    return Make(target, GROUP_ALPHA, Vector4(alpha, 0.0f, 0.0f, 0.0f), duration);
}
Tween FillAmount(UI::Image& target, float to, float duration)
{
    return Make(target, FILL_AMOUNT, Vector4(to, 0.0f, 0.0f, 0.0f), duration);
}

} // namespace Platform::Tweens
