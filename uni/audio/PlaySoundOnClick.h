#pragma once
// Plays a sound through the audio manager on each click of the UI button on its object. Other
// clickable controls call OnClick themselves.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "uni/audio/SoundProperty.h"

namespace UniAudio
{

class PlaySoundOnClick : public Platform::Behaviour
{
public:
    SoundProperty sound;
    Platform::Handle<Platform::UI::Button> button;

    PlaySoundOnClick() = default;
    PlaySoundOnClick(const PlaySoundOnClick& other) : Behaviour(other), sound(other.sound) {}

    // Plays `sound` at volume 1; an invalid sound, or no audio manager, is a warning.
    void OnClick();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_clickListener{0};
};

} // namespace UniAudio
