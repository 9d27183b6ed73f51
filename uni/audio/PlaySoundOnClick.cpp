/*
 * Connects the click events of up to two buttons on its own object to one handler, which checks
 * the sound and hands it to the audio manager. Creation starts the listeners and destruction stops
 * them.
 */
#include "uni/audio/PlaySoundOnClick.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "uni/audio/AudioManager.h"

namespace UniAudio
{

namespace
{
constexpr std::string_view SOUND_NOT_VALID = "Sound not valid : ";
constexpr std::string_view PLAYED_BY = " Played by ";
constexpr std::string_view TYPE_NAME = " (PlaySoundOnClick)";
} // namespace

void PlaySoundOnClick::OnCreated()
{
    button = GetSceneObject().GetComponent<Platform::UI::Button>();
    uniButton = GetSceneObject().GetComponent<UniButton::Button>();
    if (Platform::UI::Button* clicked = button.Get())
    {
        m_click.Listen(*clicked, &Platform::UI::Button::onClick, this, [this] { OnClick(); });
    }
    if (UniButton::Button* clicked = uniButton.Get())
    {
        m_uniClick.Listen(*clicked, &UniButton::Button::onClick, this, [this] { OnClick(); });
    }
}

void PlaySoundOnClick::OnDestroyed()
{
    // The callbacks capture this, so both must end before the component goes.
    m_click.Stop();
    m_uniClick.Stop();
}

void PlaySoundOnClick::OnClick()
{
    const std::string text = GetName() + std::string(TYPE_NAME);
    // Stops only an asset reference without an asset; a by-name reference gets through even when
    // its name is empty.
    if (!sound.Valid())
    {
        Platform::Log::Warning(std::string(SOUND_NOT_VALID) + sound.ToString() + std::string(PLAYED_BY) +
                               text);
        return;
    }
    if (AudioManager* manager = AudioManager::InstanceFor(text))
    {
        manager->PlaySound(sound, 1.0f);
    }
}

} // namespace UniAudio
