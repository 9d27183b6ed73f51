/*
 * Clamps the fill amount and sizes an image's rect from the sprite it currently shows.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{

void Image::SetFillAmount(float amount)
{
    m_fillAmount = Mathf::Clamp01(amount);
}

Vector2 Image::NativeSize() const
{
    const Sprite* sprite = ActiveSprite().get();
    // Also keeps the division below from a zero divisor.
    if (!sprite || sprite->PixelsPerUnit() <= 0.0f)
    {
        return Vector2::Zero();
    }
    const Canvas* canvas = GetCanvas();
    const float referencePixelsPerUnit =
        canvas ? canvas->ReferencePixelsPerUnit() : Canvas::DEFAULT_REFERENCE_PIXELS_PER_UNIT;
    // A sprite 200 pixels wide at 50 pixels per unit, with 100 reference pixels per unit, comes
    // out 400 wide.
    return sprite->TextureRect().Size() * (referencePixelsPerUnit / sprite->PixelsPerUnit());
}

void Image::SetNativeSize()
{
    if (!ActiveSprite())
    {
        return;
    }
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(NativeSize());
}

} // namespace Platform::UI
