#pragma once
// A scroll bar: a handle of relative size 0..1 at a value 0..1 along its track (the handle's
// parent rect). With a number of steps above 1 the value snaps to that many evenly spaced
// positions. Dragging the handle moves the value.

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SliderDirection.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI
{

struct ScrollbarValues
{
    // Raised with the new value when it changes.
    UIEvent<float> onValueChanged;
    float m_value{0.0f};
    float m_size{0.2f};
    int m_numberOfSteps{0};
    Handle<RectTransform> m_handleRect;
    SliderDirection m_direction{SliderDirection::LeftToRight};
    // Where on the handle the drag took hold, in track space.
    Vector2 m_grabOffset{};

    friend bool operator==(const ScrollbarValues&, const ScrollbarValues&) = default;
};

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler,
                  public ScrollbarValues
{
public:
    Scrollbar() = default;
    Scrollbar(const Scrollbar& other) : Selectable(other), ScrollbarValues(other) {}

    // Stepped when steps are set.
    float Value() const;
    // Kept within 0..1.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return m_size; }
    // Kept within 0..1.
    void SetSize(float size);
    int NumberOfSteps() const { return m_numberOfSteps; }
    // 0 (or 1): continuous.
    void SetNumberOfSteps(int steps);

    RectTransform* HandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    SliderDirection Direction() const { return m_direction; }
    void SetDirection(SliderDirection direction);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnabled() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    const RectTransform* Track() const;
    bool MayDrag(const PointerEventData& data) const;
};

} // namespace Platform::UI
