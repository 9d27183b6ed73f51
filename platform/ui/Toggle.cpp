/*
 * Keeps one on/off state and settles each change with an optional group. Clicks and the public
 * setters end in Set, which writes the state, lets an active group turn the other toggles off or
 * hold this one on, fades the check graphic and raises onValueChanged last. SetGroup and the
 * enable and disable hooks keep the toggle in the group's list while it is enabled.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform::UI
{

ToggleGroup* Toggle::Group() const
{
    return m_group.Get();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_group.Get())
    {
        old->UnregisterToggle(*this);
    }
    m_group = group;
    if (group && IsActiveAndEnabled())
    {
        group->RegisterToggle(*this);
        if (m_isOn)
        {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic)
{
    m_graphic = graphic;
    PlayEffect(true);
}

void Toggle::Set(bool on, bool notify)
{
    if (m_isOn == on)
    {
        return;
    }
    m_isOn = on;
    ToggleGroup* group = m_group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled())
    {
        // m_isOn already holds the new value, so a toggle going off is no longer counted by
        // AnyTogglesOn. If no other is on, it goes back on, and the event below is skipped because
        // m_isOn differs from on.
        if (m_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff()))
        {
            m_isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    PlayEffect(m_toggleTransition == ToggleTransition::None);
    if (notify && m_isOn == on)
    {
        onValueChanged.Invoke(m_isOn);
    }
}

void Toggle::PlayEffect(bool instant)
{
    if (Graphic* check = m_graphic.Get())
    {
        check->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : FADE_SECONDS, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable())
    {
        SetIsOn(!m_isOn);
    }
}

void Toggle::OnEnabled()
{
    Selectable::OnEnabled();
    SetGroup(m_group.Get());
    PlayEffect(true);
}

void Toggle::OnDisabled()
{
    // m_group itself is kept, so OnEnabled can register with the same group again.
    if (ToggleGroup* group = m_group.Get())
    {
        group->UnregisterToggle(*this);
    }
    Selectable::OnDisabled();
}

} // namespace Platform::UI
