/*
 * Finds the Button on its own object when created and writes a log line per click until destroyed.
 */
#include "uni/button/uniButton_Debug_OnClick.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "uni/button/Button.h"

namespace UniButton
{

void uniButton_Debug_OnClick::OnCreated()
{
    // The lookup replaces whatever the field held, so a copy follows its own object's button.
    button = GetSceneObject().GetComponent<Button>();
    if (button)
    {
        m_listener =
            button->onClick.Add([this] { Platform::Log::Info(std::string(CLICK_LINE) + GetName()); });
    }
}

void uniButton_Debug_OnClick::OnDestroyed()
{
    if (button)
    {
        button->onClick.Remove(m_listener);
    }
}

} // namespace UniButton
