#pragma once
// Plays a sound through the audio manager on each click of the UI button and of the framework's
// button on its object (either or both). Other clickable controls call OnClick themselves.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "uni/audio/SoundProperty.h"
#include "uni/button/Button.h"
#include "uni/utilities/EventListener.h"

namespace UniAudio
{

struct PlaySoundOnClickValues
{
    SoundProperty sound;

    friend bool operator==(const PlaySoundOnClickValues&, const PlaySoundOnClickValues&) = default;
};

class PlaySoundOnClick : public Platform::Behaviour, public PlaySoundOnClickValues
{
public:
    // Taken from its own object when created.
    Platform::Handle<Platform::UI::Button> button;
    Platform::Handle<UniButton::Button> uniButton;

    PlaySoundOnClick() = default;
    PlaySoundOnClick(const PlaySoundOnClick& other)
        : Platform::Behaviour(other), PlaySoundOnClickValues(other)
    {
    }

    // Plays `sound` at volume 1; an invalid sound, or no audio manager, is a warning.
    void OnClick();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Uni::EventListener m_click;
    Uni::EventListener m_uniClick;
};

} // namespace UniAudio
