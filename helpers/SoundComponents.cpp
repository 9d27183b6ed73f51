// The small components around the audio player.

#include <string>
#include <string_view>

#include "helpers/AudioPlayer.h"
#include "helpers/AudioPlayerTask.h"
#include "helpers/USoundManager.h"
#include "helpers/USoundOnClick.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace
{
constexpr std::string_view MISSING_BUTTON_ERROR = "Missing Button script on ";
} // namespace

void AudioPlayerTask::OnStarted()
{
    AudioPlayer::GetOrCreateInstance()->Play(targetClip);
}

void USoundOnClick::OnCreated()
{
    _button = GetComponent<Platform::UI::Button>();
    // Without a button the component stays on its object but wires nothing; the log names the
    // object.
    if (!_button)
    {
        Platform::Log::Error(std::string(MISSING_BUTTON_ERROR) + GetName());
        return;
    }
    // The component is passed as the listener's owner, and the handle is tested again inside, so a
    // click that arrives after the component is gone does nothing.
    _button->onClick.Add(this,
                         [self = Platform::Handle<USoundOnClick>(this)]
                         {
                             if (self)
                             {
                                 self->PlayClick();
                             }
                         });
}

void USoundOnClick::PlayClick()
{
    // The manager logs when the scene has none.
    if (USoundManager* sounds = USoundManager::GetInstance())
    {
        // The clip is read at each click, so a changed buttonSound is heard from the next click
        // on.
        AudioPlayer::GetOrCreateInstance()->Play(sounds->buttonSound);
    }
}
