#pragma once
// Plays a clip through the audio player when it starts.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class AudioPlayerTask : public Platform::Behaviour
{
public:
    // Designer value.
    std::shared_ptr<const Platform::AudioClip> targetClip;

protected:
    void OnStarted() override;
};
