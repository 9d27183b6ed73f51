#pragma once
// Serves sound previews: removes its object (at the end of the frame) once the watched source has
// stopped playing.

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace UniAudio
{

class Editor_PreviewSoundController : public Platform::Behaviour
{
public:
    Platform::Handle<Platform::AudioSource> watchedAudioSource;

    // Adds the controller to the source's object, watching that source.
    static Editor_PreviewSoundController* Create(Platform::AudioSource& watchedAudioSource);

    void OnLateFrame() override;
};

} // namespace UniAudio
