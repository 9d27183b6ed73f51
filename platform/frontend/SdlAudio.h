#pragma once
// Makes the sound model heard through SDL2_mixer: clips are found in assets/sounds/ by name
// (.wav, .ogg or .mp3); a clip without a file stays silent.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Platform::FrontEnd
{

class SdlAudio final : public AudioBackend
{
public:
    // Starts SDL's audio and opens the device; false, with one warning, when there is none and
    // the run goes on silent.
    bool Open();
    void Close();
    ~SdlAudio() override { Close(); }

    void OnSourceStarted(const AudioSource& source, const AudioClip& clip, float fromTime) override;
    void OnSourceStopped(const AudioSource& source, bool ended) override;
    void OnSourcePaused(const AudioSource& source, bool paused) override;
    void OnVolumeChanged(const AudioSource& source, float effectiveVolume) override;
    void OnOneShot(const AudioSource& source, const AudioClip& clip, float effectiveVolume) override;

private:
    Mix_Chunk* ChunkOf(const std::string& name);
    static std::uint64_t Key(const AudioSource& source);

    bool m_open{false};
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    std::unordered_map<std::uint64_t, int> m_channels;
};

} // namespace Platform::FrontEnd
