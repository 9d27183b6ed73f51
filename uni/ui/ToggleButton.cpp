/*
 * Connects the toggle's value event to the virtual OnValueChange at creation and disconnects it at
 * destruction.
 */
#include "uni/ui/ToggleButton.h"

#include "platform/core/SceneObject.h"

namespace UniUI
{

void ToggleButton::OnCreated()
{
    button = GetComponent<Platform::UI::Toggle>();
    if (Platform::UI::Toggle* toggle = button.Get())
    {
        m_valueChange.Listen(*toggle, &Platform::UI::Toggle::onValueChanged, this,
                             [this](bool value) { OnValueChange(value); });
    }
    // Runs even without a toggle, so Button() may be null here.
    OnAwake();
}

void ToggleButton::OnDestroyed()
{
    m_valueChange.Stop();
}

} // namespace UniUI
