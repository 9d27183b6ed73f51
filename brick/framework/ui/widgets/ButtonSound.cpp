/*
 * Subscribes to the button and the toggle on its object, whichever exist, for as long as it is
 * enabled. Each listener is registered with this component as owner, so disabling can remove it by
 * owner alone.
 */
#include "brick/framework/ui/widgets/ButtonSound.h"

#include "brick/framework/sound/SoundManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace Qel::UI
{

void ButtonSound::OnEnabled()
{
    if (auto* button = GetSceneObject().GetComponent<Platform::UI::Button>())
    {
        button->onClick.Add(this, [this] { Play(); });
    }
    if (auto* toggle = GetSceneObject().GetComponent<Platform::UI::Toggle>())
    {
        toggle->onValueChanged.Add(this, [this](bool) { Play(); });
    }
}

// Must mirror OnEnabled: a listener left behind would still play the sound while this component is
// disabled.
void ButtonSound::OnDisabled()
{
    if (auto* button = GetSceneObject().GetComponent<Platform::UI::Button>())
    {
        button->onClick.RemoveOwner(this);
    }
    if (auto* toggle = GetSceneObject().GetComponent<Platform::UI::Toggle>())
    {
        toggle->onValueChanged.RemoveOwner(this);
    }
}

void ButtonSound::Play()
{
    // Without a living sound manager the click stays silent.
    if (Sound::SoundManager* sound = Sound::SoundManager::Instance())
    {
        sound->PlayUISfx(m_sfxName);
    }
}

} // namespace Qel::UI
