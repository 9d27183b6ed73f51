/*
 * Holds one value within a range and lays out a fill and a handle from it. A pointer position
 * becomes a fraction of the track, SetNormalizedValue maps that to the range, and Set clamps,
 * stores, redraws and then notifies. UpdateVisuals goes the other way, from value to fraction to
 * anchors. Set stops early when the clamped value is unchanged, so code that alters the range or
 * the layout calls UpdateVisuals itself.
 */
#include "platform/ui/Slider.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{

void Slider::SetMinValue(float value)
{
    m_minValue = value;
    // Sends the current value through the new limits: a value of 2 becomes 3 when the minimum
    // rises to 3, and listeners are told.
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    m_maxValue = value;
    Set(m_value, true);
    // Needed even if the value stays the same, because its fraction moves: 5 is at 0.5 in 0..10
    // but at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole)
{
    m_wholeNumbers = whole;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const
{
    float clamped = Mathf::Clamp(value, m_minValue, m_maxValue);
    if (m_wholeNumbers)
    {
        clamped = Mathf::Round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify)
{
    const float clamped = ClampValue(value);
    // Compared after clamping and rounding, so dragging past an end, or from 2.6 to 3.2 with whole
    // numbers, raises no further event.
    if (clamped == m_value)
    {
        return;
    }
    m_value = clamped;
    UpdateVisuals();
    if (notify)
    {
        onValueChanged.Invoke(m_value);
    }
}

float Slider::NormalizedValue() const
{
    // Equal limits leave no range to divide by.
    return Mathf::Approximately(m_minValue, m_maxValue) ? 0.0f
                                                        : Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(Mathf::Lerp(m_minValue, m_maxValue, value));
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_handleRect = rect;
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction)
{
    m_direction = direction;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const float n = NormalizedValue();
    if (RectTransform* fill = m_fillRect.Get())
    {
        auto* image = fill->GetSceneObject().GetComponent<Image>();
        if (image && image->Type() == ImageType::Filled)
        {
            image->SetFillAmount(n);
            // The image itself shows the part up to the value, so its rect must span the whole
            // track. Shrinking the rect as well would apply the fraction twice: 0.5 would cover a
            // quarter.
            Detail::AnchorAlong(*fill, m_direction, 0.0f, 1.0f);
        }
        else
        {
            Detail::AnchorAlong(*fill, m_direction, 0.0f, n);
        }
    }
    if (RectTransform* handle = m_handleRect.Get())
    {
        // Both anchors meet at the value, unlike the scroll bar's handle, which spans a length.
        Detail::AnchorAlong(*handle, m_direction, n, n);
    }
}

void Slider::MoveToPointer(const PointerEventData& data)
{
    // The area the handle (or fill) travels in: its parent's rect, else the slider's own.
    const RectTransform* track = nullptr;
    // The handle is tried first; the fill decides only when the handle yields no track.
    for (const RectTransform* part : {m_handleRect.Get(), m_fillRect.Get()})
    {
        if (part && part->GetTransform().Parent() && !track)
        {
            track = part->GetTransform().Parent()->GetSceneObject().GetComponent<RectTransform>();
        }
    }
    if (!track)
    {
        track = GetComponent<RectTransform>();
    }
    float fraction = 0.0f;
    // When no fraction can be found, the value stays as it is.
    if (track && Detail::FractionAlong(*track, m_direction, data.position,
                                       Canvas::EventCameraOf(GetSceneObject()), fraction))
    {
        SetNormalizedValue(Mathf::Clamp01(fraction));
    }
}

void Slider::OnPointerDown(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable())
    {
        return;
    }
    // Reached only for accepted presses, so an ignored one leaves the base's pressed flag alone.
    // The base runs first, so the press is recorded before value listeners are called.
    Selectable::OnPointerDown(data);
    MoveToPointer(data);
}

void Slider::OnDrag(PointerEventData& data)
{
    if (data.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable())
    {
        MoveToPointer(data);
    }
}

// The handle follows the finger from the first pixel.
void Slider::OnInitializePotentialDrag(PointerEventData& data)
{
    data.useDragThreshold = false;
}

void Slider::OnEnabled()
{
    Selectable::OnEnabled();
    // m_value is publicly reachable through SliderValues and may have been written without Set. It
    // is brought into range here without raising an event.
    m_value = ClampValue(m_value);
    UpdateVisuals();
}

} // namespace Platform::UI
