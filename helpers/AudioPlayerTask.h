#pragma once
// Plays a clip through the audio player when it starts.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

struct AudioPlayerTaskValues
{
    // Designer value.
    std::shared_ptr<const Platform::AudioClip> targetClip;

    friend bool operator==(const AudioPlayerTaskValues&, const AudioPlayerTaskValues&) = default;
};

class AudioPlayerTask : public Platform::Behaviour, public AudioPlayerTaskValues
{
public:
    AudioPlayerTask() = default;
    AudioPlayerTask(const AudioPlayerTask& other) : Platform::Behaviour(other), AudioPlayerTaskValues(other)
    {
    }

protected:
    void OnStarted() override;
};
