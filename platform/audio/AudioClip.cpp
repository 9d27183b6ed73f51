/*
 * Clamps a clip's description on construction and hands clips to Resources for lookup by name; no
 * audio data is held here.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Resources.h"

namespace Platform
{

// A NaN or infinite length becomes 0; frequency and channels are at least 1.
AudioClip::AudioClip(std::string_view name, float lengthSeconds, int frequency, int channels)
    : m_name(name), m_length(std::isfinite(lengthSeconds) ? std::max(0.0f, lengthSeconds) : 0.0f),
      m_frequency(std::max(1, frequency)), m_channels(std::max(1, channels))
{
}

std::shared_ptr<const AudioClip> AudioClip::Register(std::string_view name, float lengthSeconds)
{
    auto clip = Create(name, lengthSeconds);
    Resources::RegisterAsset<AudioClip>(name, clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view name)
{
    return Resources::LoadAsset<AudioClip>(name);
}

int AudioClip::Samples() const
{
    // Channels are not multiplied in: 0.5 seconds at 44100 gives 22050.
    return static_cast<int>(std::lround(m_length * static_cast<float>(m_frequency)));
}

} // namespace Platform
