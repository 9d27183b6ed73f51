#pragma once
// One play request: which clip, how loud, through which named source, as a one-shot or as the
// source's own clip, and in which volume layer. A missing clip means: play the fallback sound.

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "uni/audio/SoundLayer.h"

namespace UniAudio
{

class SoundAsset;

struct PlaySoundCommand
{
    std::shared_ptr<const Platform::AudioClip> audioClip;
    float volume{1.0f};
    // Make the clip the source's own and play it (looping if asked) instead of a one-shot.
    bool setAndPlay{false};
    // Empty: the main source.
    std::string audioSourceName;
    bool loop{false};
    float pitch{1.0f};
    std::shared_ptr<SoundLayer> soundlayer;
    std::shared_ptr<SoundAsset> fallbackSoundAsset;

    // Back to the defaults, except for the layer.
    void Clear();
    // volume × the layer chain's volume, when there is a layer.
    float Volume() const { return soundlayer ? volume * soundlayer->Volume() : volume; }
};

} // namespace UniAudio
