#pragma once
// A value between a minimum and a maximum, clamped (and rounded with whole numbers). The fill
// rect covers the part up to the value and the handle sits at it. Pressing or dragging moves the
// value to the pointer.

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SliderDirection.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI
{

struct SliderValues
{
    // Raised with the new value when it changes.
    UIEvent<float> onValueChanged;
    float m_minValue{0.0f};
    float m_maxValue{1.0f};
    bool m_wholeNumbers{false};
    float m_value{0.0f};
    Handle<RectTransform> m_fillRect;
    Handle<RectTransform> m_handleRect;
    SliderDirection m_direction{SliderDirection::LeftToRight};

    friend bool operator==(const SliderValues&, const SliderValues&) = default;
};

class Slider : public Selectable,
               public IDragHandler,
               public IInitializePotentialDragHandler,
               public SliderValues
{
public:
    Slider() = default;
    Slider(const Slider& other) : Selectable(other), SliderValues(other) {}

    float MinValue() const { return m_minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return m_maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum (0 when they are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* FillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    SliderDirection Direction() const { return m_direction; }
    void SetDirection(SliderDirection direction);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnEnabled() override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void MoveToPointer(const PointerEventData& data);
};

} // namespace Platform::UI
