#pragma once
// Serves sound previews: removes its object (at the end of the frame) once the watched source has
// stopped playing.

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace UniAudio
{

struct Editor_PreviewSoundControllerValues
{
    Platform::Handle<Platform::AudioSource> watchedAudioSource;

    friend bool operator==(const Editor_PreviewSoundControllerValues&,
                           const Editor_PreviewSoundControllerValues&) = default;
};

class Editor_PreviewSoundController : public Platform::Behaviour, public Editor_PreviewSoundControllerValues
{
public:
    Editor_PreviewSoundController() = default;
    Editor_PreviewSoundController(const Editor_PreviewSoundController& other)
        : Platform::Behaviour(other), Editor_PreviewSoundControllerValues(other)
    {
    }

    // Adds the controller to the source's object, watching that source.
    static Editor_PreviewSoundController* Create(Platform::AudioSource& watchedAudioSource);

    void OnLateFrame() override;
};

} // namespace UniAudio
