/*
 * Reduces pointer, selection and interactability flags to one visual state and shows it through
 * the target graphic or the animator. The event handlers update a flag and call
 * EvaluateAndTransition, which recomputes the state and runs DoStateTransition when it differs or
 * when an instant update is asked for. An inactive component is not evaluated: OnDisabled clears
 * the flags and OnEnabled brings the look up to date at once. Canvas group changes are picked up
 * by polling in OnLateFrame.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Platform::UI
{

namespace
{
// Returns a reference to one of its arguments, so a caller that keeps the reference must pass
// objects that outlive it.
template <class T>
const T& PerState(SelectionState state, const T& normal, const T& highlighted, const T& pressed,
                  const T& selected, const T& disabled)
{
    switch (state)
    {
    case SelectionState::Highlighted:
        return highlighted;
    case SelectionState::Pressed:
        return pressed;
    case SelectionState::Selected:
        return selected;
    case SelectionState::Disabled:
        return disabled;
    case SelectionState::Normal:
        break;
    }
    return normal;
}
} // namespace

// Settings only: a copy starts with no pointer over it.
void Selectable::SetInteractable(bool interactable)
{
    if (m_interactable == interactable)
    {
        return;
    }
    m_interactable = interactable;
    // A control that stops being interactable gives up the selection. The flag is already stored,
    // so any evaluation set off by this call computes Disabled.
    if (!interactable && EventSystem::Selected() == Owner())
    {
        EventSystem::SetSelected(nullptr);
    }
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const
{
    // The owner is tested before the groups, because the group query needs the scene object.
    return m_interactable && Owner() && GroupsAllowInteraction();
}

bool Selectable::GroupsAllowInteraction() const
{
    const CanvasGroup::Version version = CanvasGroup::InputVersion();
    // The groups are asked again only when their version has moved on, which keeps this cheap
    // enough for the check in OnLateFrame. m_groupsKnown forces the first query, when
    // m_groupsVersion has not yet been taken from a real answer.
    if (!m_groupsKnown || version != m_groupsVersion)
    {
        m_groupsAllow = CanvasGroup::AllowsInteraction(GetSceneObject());
        m_groupsVersion = version;
        m_groupsKnown = true;
    }
    return m_groupsAllow;
}

void Selectable::SetTransition(SelectableTransition transition)
{
    m_transition = transition;
    // An instant evaluation runs the transition even if the state is the same, so the new setting
    // shows without waiting for the next state change.
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_colors = colors;
    EvaluateAndTransition(true);
}

Graphic* Selectable::TargetGraphic() const
{
    if (Graphic* g = m_targetGraphic.Get())
    {
        return g;
    }
    // The fallback is looked up on each call and not stored in m_targetGraphic, so an unset target
    // stays unset.
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_targetGraphic = graphic;
    EvaluateAndTransition(true);
}

const std::string& Selectable::CurrentTrigger() const
{
    const AnimationTriggers& t = m_animationTriggers;
    return PerState(m_state, t.normalTrigger, t.highlightedTrigger, t.pressedTrigger, t.selectedTrigger,
                    t.disabledTrigger);
}

bool Selectable::IsPressed() const
{
    return IsActiveAndEnabled() && IsInteractable() && m_pointerDown;
}

bool Selectable::IsHighlighted() const
{
    return IsActiveAndEnabled() && IsInteractable() && m_pointerInside && !m_pointerDown;
}

void Selectable::Select()
{
    if (IsActiveAndEnabled())
    {
        EventSystem::SetSelected(Owner());
    }
}

SelectionState Selectable::ComputeState() const
{
    // The order of the tests is the precedence. A control that is both selected and under the
    // pointer shows Selected, and one that is held down shows Pressed whatever its selection.
    if (!IsInteractable())
    {
        return SelectionState::Disabled;
    }
    if (m_pointerDown)
    {
        return SelectionState::Pressed;
    }
    if (m_hasSelection)
    {
        return SelectionState::Selected;
    }
    return m_pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant)
{
    if (!IsActiveAndEnabled())
    {
        return;
    }
    const SelectionState state = ComputeState();
    // Recorded before the early return below, so OnLateFrame compares against the latest
    // evaluation even when the state did not change.
    m_wasInteractable = IsInteractable();
    if (state == m_state && !instant)
    {
        return;
    }
    m_state = state;
    DoStateTransition(state, instant);
}

void Selectable::SetAnimatorTrigger() const
{
    Animator* animator = GetComponent<Animator>();
    if (!animator || !animator->IsActiveAndEnabled())
    {
        return;
    }
    // Controllers often have only some of the state triggers: the others are simply not there.
    for (const std::string* trigger :
         {&m_animationTriggers.normalTrigger, &m_animationTriggers.highlightedTrigger,
          &m_animationTriggers.pressedTrigger, &m_animationTriggers.selectedTrigger,
          &m_animationTriggers.disabledTrigger})
    {
        // All known state triggers are reset before the current one is set, so one left pending by
        // an earlier state does not compete with it.
        if (animator->HasParameter(*trigger))
        {
            animator->ResetTrigger(*trigger);
        }
    }
    if (animator->HasParameter(CurrentTrigger()))
    {
        animator->SetTrigger(CurrentTrigger());
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    // Animation works through the Animator and needs no graphic, so it is handled before the
    // target check can end the method.
    if (m_transition == SelectableTransition::Animation)
    {
        SetAnimatorTrigger();
        return;
    }
    Graphic* target = TargetGraphic();
    if (!target)
    {
        return;
    }
    switch (m_transition)
    {
    case SelectableTransition::ColorTint:
    {
        const ColorBlock& c = m_colors;
        const Color tint = PerState(state, c.normalColor, c.highlightedColor, c.pressedColor, c.selectedColor,
                                    c.disabledColor);
        // The fade is skipped by passing a zero duration, which is how enabling and changed
        // settings take effect at once.
        target->CrossFadeColor(tint * c.colorMultiplier, instant ? 0.0f : c.fadeDuration, true, true);
        break;
    }
    case SelectableTransition::SpriteSwap:
        // Only an Image can take an override sprite; with another kind of graphic this transition
        // changes nothing.
        if (auto* image = dynamic_cast<Image*>(target))
        {
            const SpriteState& s = m_spriteState;
            // Normal shows the image's own sprite.
            static const std::shared_ptr<const Sprite> s_none;
            image->SetOverrideSprite(PerState(state, s_none, s.highlightedSprite, s.pressedSprite,
                                              s.selectedSprite, s.disabledSprite));
        }
        break;
    case SelectableTransition::Animation:
    case SelectableTransition::None:
        break;
    }
}

void Selectable::OnPointerDown(PointerEventData& data)
{
    if (data.button != PointerButton::Left)
    {
        return;
    }
    if (IsInteractable())
    {
        EventSystem::SetSelected(Owner());
    }
    // Recorded even when the control is not interactable. ComputeState still reports Disabled
    // then, but if the control becomes interactable while the button is held, it shows Pressed.
    m_pointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& data)
{
    if (data.button != PointerButton::Left)
    {
        return;
    }
    m_pointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_pointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_pointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect()
{
    m_hasSelection = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect()
{
    m_hasSelection = false;
    EvaluateAndTransition(false);
}

void Selectable::OnEnabled()
{
    // OnDisabled cleared the flag and the selection may have moved since, so the event system is
    // asked again.
    m_hasSelection = EventSystem::Selected() == Owner();
    EvaluateAndTransition(true);
}

void Selectable::OnDisabled()
{
    // Cleared so that enabling the control again does not show a press or hover left from before.
    m_pointerInside = false;
    m_pointerDown = false;
    m_hasSelection = false;
    // Set directly because EvaluateAndTransition does nothing on an inactive component.
    m_state = SelectionState::Normal;
    if (Graphic* target = TargetGraphic(); target && m_transition == SelectableTransition::ColorTint)
    {
        // White is the neutral tint, so the graphic returns to its own colour while the control is
        // disabled.
        target->SetCanvasTint(Color::White());
    }
}

void Selectable::OnLateFrame()
{
    // Canvas groups above may have changed.
    if (IsInteractable() != m_wasInteractable)
    {
        EvaluateAndTransition(false);
    }
}

} // namespace Platform::UI
