#pragma once
// Plays a clip through the audio player (created on first use) and hands back its source.

#include <memory>

#include "platform/audio/AudioClip.h"

namespace Platform
{
class AudioSource;
}

class AudioPlayerHelper
{
public:
    // nullptr when nothing plays.
    static Platform::AudioSource* Play(const std::shared_ptr<const Platform::AudioClip>& clip);
};
