/*
 * Connects the button's click event to the virtual OnClick at creation, so a derived override
 * runs, and disconnects at destruction.
 */
#include "uni/ui/MenuButton.h"

#include "platform/core/SceneObject.h"

namespace UniUI
{

void MenuButton::OnCreated()
{
    button = GetComponent<Platform::UI::Button>();
    if (Platform::UI::Button* clicked = button.Get())
    {
        m_click.Listen(*clicked, &Platform::UI::Button::onClick, this, [this] { OnClick(); });
    }
}

void MenuButton::OnDestroyed()
{
    m_click.Stop();
}

} // namespace UniUI
