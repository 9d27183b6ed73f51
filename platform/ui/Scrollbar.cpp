/*
 * Keeps the requested position apart from the stepped one: m_value holds the clamped 0..1 input,
 * and Value() rounds it to a step on each read. Setters store their field and then re-anchor the
 * handle through UpdateVisuals, and any change event goes out after that. A drag first records
 * where on the handle it took hold; OnDrag then turns the pointer position, less that offset, into
 * a value for SetValue.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{

float Scrollbar::Value() const
{
    if (m_numberOfSteps > 1)
    {
        // Five steps make four intervals: 0.6 * 4 = 2.4 rounds to 2, giving 0.5. The test above
        // keeps a single step from dividing by zero.
        const float steps = static_cast<float>(m_numberOfSteps - 1);
        return Mathf::Round(m_value * steps) / steps;
    }
    return m_value;
}

void Scrollbar::Set(float value, bool notify)
{
    const float before = Value();
    m_value = Mathf::Clamp01(value);
    UpdateVisuals();
    // Compares stepped values, so movement within one step raises no event even though m_value
    // changed.
    if (notify && Value() != before)
    {
        onValueChanged.Invoke(Value());
    }
}

void Scrollbar::SetSize(float size)
{
    m_size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps)
{
    // A new step count can change Value() while m_value stays as it was, so the old result has to
    // be read before the count is stored.
    const float before = Value();
    m_numberOfSteps = steps < 0 ? 0 : steps;
    UpdateVisuals();
    if (Value() != before)
    {
        onValueChanged.Invoke(Value());
    }
}

void Scrollbar::SetHandleRect(RectTransform* rect)
{
    m_handleRect = rect;
    UpdateVisuals();
}

void Scrollbar::SetDirection(SliderDirection direction)
{
    m_direction = direction;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals()
{
    if (RectTransform* handle = m_handleRect.Get())
    {
        // Only the part of the track not covered by the handle is available for movement. Size 0.2
        // at value 0.5 spans 0.4 to 0.6, and value 1 ends exactly at 1.
        const float start = Value() * (1.0f - m_size);
        Detail::AnchorAlong(*handle, m_direction, start, start + m_size);
    }
}

const RectTransform* Scrollbar::Track() const
{
    const RectTransform* handle = m_handleRect.Get();
    const Transform* parent = handle ? handle->GetTransform().Parent() : nullptr;
    const RectTransform* track = parent ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    return track ? track : GetComponent<RectTransform>();
}

bool Scrollbar::MayDrag(const PointerEventData& data) const
{
    return data.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable() && m_handleRect;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data)
{
    data.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& data)
{
    // Cleared before any return, so an offset from an earlier drag cannot carry over. With a zero
    // offset, as after a press beside the handle, the handle's centre goes to the pointer.
    m_grabOffset = Vector2::Zero();
    const RectTransform* track = Track();
    if (!MayDrag(data) || !track)
    {
        return;
    }
    const Camera* camera = Canvas::EventCameraOf(GetSceneObject());
    const RectTransform& handle = *m_handleRect;
    Vector2 local;
    if (handle.ContainsScreenPoint(data.position, camera) &&
        track->ScreenPointToLocalPoint(data.position, camera, local))
    {
        // The centre goes through world space into the track's local space, the same space OnDrag
        // measures the pointer in.
        const Vector3 centre = handle.GetTransform().TransformPoint(Vector3(handle.GetRect().Center()));
        m_grabOffset = local - Vector2(track->GetTransform().InverseTransformPoint(centre));
    }
}

void Scrollbar::OnDrag(PointerEventData& data)
{
    const RectTransform* track = Track();
    Vector2 local;
    if (!MayDrag(data) || !track ||
        !track->ScreenPointToLocalPoint(data.position, Canvas::EventCameraOf(GetSceneObject()), local))
    {
        return;
    }
    const int axis = Detail::AxisOf(m_direction);
    const Rect r = track->GetRect();
    const float handleLength = r.Size()[axis] * m_size;
    const float travel = r.Size()[axis] - handleLength;
    // A handle as long as the track has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0.0f)
    {
        return;
    }
    // For a track from -50 to 50 and size 0.2, the handle is 20 long and travel is 80; a centre at
    // 0 gives (0 + 50 - 10) / 80 = 0.5. Results beyond 0..1 are clamped in Set.
    float fraction = ((local - m_grabOffset)[axis] - r.Min()[axis] - handleLength * 0.5f) / travel;
    if (Detail::IsReversed(m_direction))
    {
        fraction = 1.0f - fraction;
    }
    SetValue(fraction);
}

void Scrollbar::OnEnabled()
{
    Selectable::OnEnabled();
    UpdateVisuals();
}

} // namespace Platform::UI
