/*
 * Connects the button on the same scene object to opening a store address chosen by the running
 * platform.
 */
#include "brick/game/services/AppLink.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace Talvor
{

void AppLink::OnCreated()
{
    // Without a button on this object nothing is subscribed, and OnClick runs only if called
    // directly.
    m_button = GetSceneObject().GetComponent<Platform::UI::Button>();
    if (Platform::UI::Button* button = m_button.Get())
    {
        button->onClick.Add(this, [this] { OnClick(); });
    }
}

const std::string& AppLink::Url() const
{
    return Platform::Application::Platform() == Platform::RuntimePlatform::IPhone ? m_iosUrl : m_androidUrl;
}

void AppLink::OnClick()
{
    const std::string& url = Url();
    if (!url.empty())
    {
        Platform::Application::OpenURL(url);
    }
}

} // namespace Talvor
