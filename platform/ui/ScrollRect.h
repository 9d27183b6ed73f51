#pragma once
// A scroll view: dragging (or the mouse wheel) moves the content rect inside the viewport rect.
// The normalised position is 0..1 per axis (0 = left / bottom edge of the content in view). After
// a drag the content keeps moving with its velocity, slowing by the deceleration rate per second
// (inertia); with Elastic movement content dragged past its edges is pulled back over about
// `elasticity` seconds, with Clamped it never leaves them. Linked scroll bars show the position
// and size and move it when dragged.

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI
{

enum class ScrollMovementType
{
    Unrestricted,
    Elastic,
    Clamped,
};

struct ScrollRectValues
{
    Handle<RectTransform> m_content;
    Handle<RectTransform> m_viewport;
    bool m_horizontal{true};
    bool m_vertical{true};
    ScrollMovementType m_movementType{ScrollMovementType::Elastic};
    float m_elasticity{0.1f};
    bool m_inertia{true};
    float m_decelerationRate{0.135f};
    float m_scrollSensitivity{1.0f};
    Handle<Scrollbar> m_horizontalScrollbar;
    Handle<Scrollbar> m_verticalScrollbar;
    // Raised with the normalised position when it changes.
    UIEvent<Vector2> onValueChanged;

    friend bool operator==(const ScrollRectValues&, const ScrollRectValues&) = default;
};

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ScrollRectValues
{
public:
    ScrollRect() = default;
    // Settings only: a copy is at rest.
    ScrollRect(const ScrollRect& other) : Behaviour(other), ScrollRectValues(other) {}

    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    // The scroll rect's own rect when unset.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    ScrollMovementType MovementType() const { return m_movementType; }
    void SetMovementType(ScrollMovementType type) { m_movementType = type; }
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    // Share of the velocity kept after one second.
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_scrollSensitivity = sensitivity; }
    Scrollbar* HorizontalScrollbar() const { return m_horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const { return m_verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
    // Canvas units per second.
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vector2::Zero(); }
    bool IsDragging() const { return m_dragging; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    struct Bounds2
    {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };
    bool ViewBounds(Bounds2& view) const;
    bool ContentBounds(Bounds2& content) const;
    // How far the content must move (after moving by delta) to fill the view again.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(int axis, float value);
    bool LocalPointer(const PointerEventData& data, Vector2& local) const;
    void UpdateScrollbars();
    void LinkScrollbar(Scrollbar* bar, int axis);

    // Run state.
    Vector2 m_velocity{};
    bool m_dragging{false};
    Vector2 m_pointerStart{};
    Vector2 m_contentStart{};
    Vector2 m_previousPosition{};
    Vector2 m_lastNormalized{-1.0f, -1.0f};
};

} // namespace Platform::UI
