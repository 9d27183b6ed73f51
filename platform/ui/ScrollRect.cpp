/*
 * Turns drags, wheel steps, leftover velocity and scroll bar moves into changes of the content's
 * anchored position. View and content are both measured in the viewport's local space, and
 * CalculateOffset compares them to find the correction at the edges. Drag events place the content
 * relative to the start that OnBeginDrag stored. OnLateFrame then applies inertia and the elastic
 * pull, measures the drag's velocity, updates the bars and raises onValueChanged. Bars are
 * listened to only while the component is enabled.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace Platform::UI
{

namespace
{
// How far content dragged over an edge follows the finger: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize)
{
    // Guards the division by the view size below.
    if (viewSize <= 0.0f)
    {
        return 0.0f;
    }
    // The result nears the view size but does not reach it: 100 units over the edge of a view of
    // 200 give (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// Below this speed (canvas units per second) the content stops.
constexpr float REST_SPEED = 1.0f;
} // namespace

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* v = m_viewport.Get())
    {
        return v;
    }
    return GetComponent<RectTransform>();
}

bool ScrollRect::ViewBounds(Bounds2& view) const
{
    const RectTransform* viewport = Viewport();
    if (!viewport)
    {
        return false;
    }
    const Rect r = viewport->GetRect();
    view = {r.Min(), r.Max()};
    return true;
}

bool ScrollRect::ContentBounds(Bounds2& content) const
{
    const RectTransform* viewport = Viewport();
    const RectTransform* c = m_content.Get();
    Bounds2 view;
    if (!viewport || !c || !ViewBounds(view))
    {
        return false;
    }
    const Transform& space = viewport->GetTransform();
    // Starts inside out, so the first corner sets both ends. The box around all four corners also
    // covers rotated or scaled content.
    content.min = Vector2(Mathf::INFINITY_F, Mathf::INFINITY_F);
    content.max = Vector2(Mathf::NEGATIVE_INFINITY_F, Mathf::NEGATIVE_INFINITY_F);
    for (const Vector3& corner : c->WorldCorners())
    {
        const Vector2 p(space.InverseTransformPoint(corner));
        content.min = Vector2::Min(content.min, p);
        content.max = Vector2::Max(content.max, p);
    }
    // Content smaller than the view counts as view-sized around its pivot.
    const Vector2 excess = view.Size() - content.Size();
    for (int axis = 0; axis < 2; ++axis)
    {
        if (excess[axis] > 0.0f)
        {
            // Content 200 high in a view of 300 has an excess of 100. With pivot y 1 all of it
            // goes below, so the content rests at the top; with 0.5 it is split and the content is
            // centred.
            content.min[axis] -= excess[axis] * c->Pivot()[axis];
            content.max[axis] += excess[axis] * (1.0f - c->Pivot()[axis]);
        }
    }
    return true;
}

// Works on the bounds as they would be after delta. With a view of 0 to 100 and content of 0 to
// 300, a delta of 20 opens a gap at the left and gives -20. ContentBounds makes the content at
// least as large as the view, so closing one gap does not open the opposite one. An axis that is
// switched off gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Bounds2 view;
    Bounds2 content;
    if (m_movementType == ScrollMovementType::Unrestricted || !ViewBounds(view) || !ContentBounds(content))
    {
        return Vector2::Zero();
    }
    const Vector2 min = content.min + delta;
    const Vector2 max = content.max + delta;
    Vector2 offset;
    if (m_horizontal)
    {
        if (min.x > view.min.x)
        {
            offset.x = view.min.x - min.x;
        }
        else if (max.x < view.max.x)
        {
            offset.x = view.max.x - max.x;
        }
    }
    if (m_vertical)
    {
        if (max.y < view.max.y)
        {
            offset.y = view.max.y - max.y;
        }
        else if (min.y > view.min.y)
        {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

// Holds the current value on an axis that is switched off, so callers may pass both axes.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = m_content.Get();
    if (!content)
    {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    if (!m_horizontal)
    {
        position.x = current.x;
    }
    if (!m_vertical)
    {
        position.y = current.y;
    }
    if (!(position == current))
    {
        content->SetAnchoredPosition(position);
    }
}

Vector2 ScrollRect::NormalizedPosition() const
{
    Bounds2 view;
    Bounds2 content;
    if (!ViewBounds(view) || !ContentBounds(content))
    {
        return Vector2::Zero();
    }
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis)
    {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // Nothing is hidden, so there is no range to divide by and the result is one end or the
        // other.
        if (hidden <= 0.0f)
        {
            result[axis] = view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
        }
        else
        {
            // A view of 0 to 100 over content of -50 to 250 hides 200 and gives 50 / 200 = 0.25.
            // Content pulled past an edge gives values outside 0 to 1.
            result[axis] = (view.min[axis] - content.min[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

// The inverse of NormalizedPosition. In that same case a value of 0.5 wants the content's minimum
// at -100, so the anchored position drops by 50. The value is not clamped, and the content is
// moved even on an axis closed to dragging.
void ScrollRect::SetNormalizedAxis(int axis, float value)
{
    Bounds2 view;
    Bounds2 content;
    RectTransform* c = m_content.Get();
    if (!c || !ViewBounds(view) || !ContentBounds(content))
    {
        return;
    }
    const float hidden = content.Size()[axis] - view.Size()[axis];
    const float contentMin = view.min[axis] - value * hidden;
    Vector2 anchored = c->AnchoredPosition();
    const float target = anchored[axis] + contentMin - content.min[axis];
    if (Mathf::Abs(anchored[axis] - target) > 0.01f)
    {
        anchored[axis] = target;
        c->SetAnchoredPosition(anchored);
        // Otherwise inertia would carry the content away from the place just set.
        m_velocity[axis] = 0.0f;
    }
}

// Measured in the viewport, which stays still, and not in the content, which moves under the
// pointer during the drag.
bool ScrollRect::LocalPointer(const PointerEventData& data, Vector2& local) const
{
    const RectTransform* viewport = Viewport();
    return viewport &&
           viewport->ScreenPointToLocalPoint(data.position, Canvas::EventCameraOf(GetSceneObject()), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data)
{
    if (data.button == PointerButton::Left)
    {
        // A press stops gliding content at once, before any drag begins.
        m_velocity = Vector2::Zero();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    // LocalPointer comes last because it writes m_pointerStart, which should change only when the
    // other conditions hold.
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !m_content ||
        !LocalPointer(data, m_pointerStart))
    {
        return;
    }
    m_contentStart = m_content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    Vector2 local;
    if (!m_dragging || data.button != PointerButton::Left || !IsActiveAndEnabled() || !m_content ||
        !LocalPointer(data, local))
    {
        return;
    }
    // Worked out from the start of the drag each time, not added up, so the content returns
    // exactly when the pointer does.
    Vector2 position = m_contentStart + (local - m_pointerStart);
    const Vector2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    position += offset;
    if (m_movementType == ScrollMovementType::Elastic)
    {
        Bounds2 view;
        ViewBounds(view);
        for (int axis = 0; axis < 2; ++axis)
        {
            if (offset[axis] != 0.0f)
            {
                // The offset has already put the content back on the edge; this lets it out again
                // by the damped amount. 100 units too far in a view of 200 ends about 43 past the
                // edge.
                position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    if (data.button == PointerButton::Left)
    {
        m_dragging = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    if (!IsActiveAndEnabled() || !m_content)
    {
        return;
    }
    // The wheel turned away from the user scrolls the view up: the content goes down.
    Vector2 delta = data.scrollDelta;
    delta.y = -delta.y;
    // With one axis open, the stronger of the two wheel directions drives it, so a plain vertical
    // wheel also scrolls a horizontal list: a step of (0, 1) becomes x = -1.
    if (m_vertical && !m_horizontal)
    {
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y))
        {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (m_horizontal && !m_vertical)
    {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x))
        {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vector2 position = m_content->AnchoredPosition() + delta * m_scrollSensitivity;
    // Only Clamped is corrected here; Elastic content may overshoot and is pulled back in
    // OnLateFrame.
    if (m_movementType == ScrollMovementType::Clamped)
    {
        position += CalculateOffset(position - m_content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnLateFrame()
{
    RectTransform* content = m_content.Get();
    const float dt = Time::UnscaledDeltaTime();
    // A zero time step is refused because the drag velocity below is divided by it.
    if (!content || dt <= 0.0f)
    {
        return;
    }
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!m_dragging && (!(offset == Vector2::Zero()) || !(m_velocity == Vector2::Zero())))
    {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis)
        {
            // Outside an edge the pull replaces inertia on that axis. It starts from the current
            // velocity and hands back the new one, so a throw runs smoothly into the return.
            if (m_movementType == ScrollMovementType::Elastic && offset[axis] != 0.0f)
            {
                float speed = m_velocity[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   m_elasticity, Mathf::INFINITY_F, dt);
                m_velocity[axis] = Mathf::Abs(speed) < REST_SPEED ? 0.0f : speed;
            }
            else if (m_inertia)
            {
                // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
                // speed of 1000 falls to about 367 after half a second and 135 after a whole one.
                m_velocity[axis] *= std::pow(m_decelerationRate, dt);
                if (Mathf::Abs(m_velocity[axis]) < REST_SPEED)
                {
                    m_velocity[axis] = 0.0f;
                }
                position[axis] += m_velocity[axis] * dt;
            }
            else
            {
                m_velocity[axis] = 0.0f;
            }
        }
        if (m_movementType == ScrollMovementType::Clamped)
        {
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && m_inertia)
    {
        const Vector2 newVelocity = (content->AnchoredPosition() - m_previousPosition) / dt;
        // Blended over several frames so that one uneven frame does not decide the throw: from
        // rest, 10 units in 0.02 seconds measure 500, and a weight of 0.2 makes it 100.
        m_velocity = Vector2::Lerp(m_velocity, newVelocity, dt * 10.0f);
    }
    // Stored after the velocity is measured, or the measured movement would be zero.
    m_previousPosition = content->AnchoredPosition();
    UpdateScrollbars();
    const Vector2 normalized = NormalizedPosition();
    if (!(normalized == m_lastNormalized))
    {
        // Stored before the call, so a listener that moves the content again is noticed as a new
        // change next frame.
        m_lastNormalized = normalized;
        onValueChanged.Invoke(normalized);
    }
}

void ScrollRect::UpdateScrollbars()
{
    Bounds2 view;
    Bounds2 content;
    if (!ViewBounds(view) || !ContentBounds(content))
    {
        return;
    }
    const Vector2 normalized = NormalizedPosition();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    Scrollbar* bars[2] = {m_horizontalScrollbar.Get(), m_verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis)
    {
        if (Scrollbar* bar = bars[axis])
        {
            const float size = content.Size()[axis];
            // The handle shows the visible share and shrinks when content is pulled past an edge:
            // a view of 100 over content of 400 gives 0.25, and 0.2 when 20 too far.
            bar->SetSize(size > 0.0f ? Mathf::Clamp01((view.Size()[axis] - Mathf::Abs(offset[axis])) / size)
                                     : 1.0f);
            // A notifying call would come back through SetNormalizedAxis, which can clear the
            // velocity.
            bar->SetValueWithoutNotify(normalized[axis]);
        }
    }
}

void ScrollRect::LinkScrollbar(Scrollbar* bar, int axis)
{
    if (bar)
    {
        // Registered with this as owner, which is the key RemoveOwner uses to take it off again.
        bar->onValueChanged.Add(this, [this, axis](float value) { SetNormalizedAxis(axis, value); });
    }
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar)
{
    if (Scrollbar* old = m_horizontalScrollbar.Get())
    {
        old->onValueChanged.RemoveOwner(this);
    }
    m_horizontalScrollbar = bar;
    // While disabled the bar is only stored; OnEnabled links it later, so it is not linked twice.
    if (IsActiveAndEnabled())
    {
        LinkScrollbar(bar, 0);
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar)
{
    if (Scrollbar* old = m_verticalScrollbar.Get())
    {
        old->onValueChanged.RemoveOwner(this);
    }
    m_verticalScrollbar = bar;
    if (IsActiveAndEnabled())
    {
        LinkScrollbar(bar, 1);
    }
}

void ScrollRect::OnEnabled()
{
    LinkScrollbar(m_horizontalScrollbar.Get(), 0);
    LinkScrollbar(m_verticalScrollbar.Get(), 1);
    // Taken as already reported, so enabling raises no event for a position that has not changed.
    m_lastNormalized = NormalizedPosition();
    if (const RectTransform* content = m_content.Get())
    {
        m_previousPosition = content->AnchoredPosition();
    }
}

void ScrollRect::OnDisabled()
{
    for (Scrollbar* bar : {m_horizontalScrollbar.Get(), m_verticalScrollbar.Get()})
    {
        if (bar)
        {
            // The callback holds this component's pointer, so it must not stay on the bar.
            bar->onValueChanged.RemoveOwner(this);
        }
    }
    // Ends a drag in progress; later drag events are ignored until OnBeginDrag runs again.
    m_dragging = false;
    m_velocity = Vector2::Zero();
}

} // namespace Platform::UI
