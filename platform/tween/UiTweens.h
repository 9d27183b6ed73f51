#pragma once
// Effects-library tweens of UI elements: a rectangle's anchored position and size, a graphic's
// colour or alpha (images, texts), a canvas group's alpha and an image's fill amount.

#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

namespace Platform::UI
{
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
} // namespace Platform::UI

namespace Platform::Tweens
{

Tween AnchorPos(UI::RectTransform& target, Vector2 to, float duration);
Tween AnchorPosX(UI::RectTransform& target, float to, float duration);
Tween AnchorPosY(UI::RectTransform& target, float to, float duration);
Tween SizeDelta(UI::RectTransform& target, Vector2 to, float duration);
Tween Tint(UI::Graphic& target, Platform::Color to, float duration);
Tween Fade(UI::Graphic& target, float alpha, float duration);
Tween Fade(UI::CanvasGroup& target, float alpha, float duration);
Tween FillAmount(UI::Image& target, float to, float duration);

} // namespace Platform::Tweens
