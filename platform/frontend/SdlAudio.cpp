/*
 * Plays audio sources through SDL_mixer. Until Open succeeds, starts and one-shots return at once,
 * so a run without a device carries on silently. Starting a source finds its chunk by clip name,
 * plays it on a free channel and records that channel under the source's key, where the stop,
 * pause and volume calls look it up. One-shots are not recorded, so those calls cannot find them.
 * Chunks stay cached until Close.
 */
#include "platform/frontend/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace Platform::FrontEnd
{

namespace
{
// Upper limit of sounds playing at once; when all are busy, Mix_PlayChannel returns -1 and the new
// sound is dropped.
constexpr int CHANNELS = 32;

// The sound back ends behind SDL print their own errors on stderr while they look for a device;
// while one is opened those lines are dropped, and a missing device is one warning of ours.
class StderrSilenced
{
public:
    StderrSilenced()
    {
        // Sends text already buffered to the real stderr before it is redirected.
        std::fflush(stderr);
        // The copy keeps the real stderr reachable, since dup2 replaces the descriptor itself.
        m_saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0)
        {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0)
        {
            close(null);
        }
    }
    ~StderrSilenced()
    {
        // Flushed while still redirected, so leftover output is dropped rather than shown after
        // the restore.
        std::fflush(stderr);
        if (m_saved >= 0)
        {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
    }
    StderrSilenced(const StderrSilenced&) = delete;
    StderrSilenced& operator=(const StderrSilenced&) = delete;

private:
    int m_saved{-1};
};

// Maps 0..1 to the mixer's 0..128, clamping first and rounding down: 0.5 gives 64, 1.7 gives 128.
int MixVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}
} // namespace

bool SdlAudio::Open()
{
    bool opened = false;
    {
        // The inner scope restores stderr before the warning below is logged.
        StderrSilenced quiet;
        opened =
            SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!opened)
    {
        Log::Warning(std::string("No sound device; the run is silent (") + SDL_GetError() + ").");
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(CHANNELS);
    m_open = true;
    return true;
}

void SdlAudio::Close()
{
    if (!m_open)
    {
        return;
    }
    // Halted first, so no channel is playing a chunk when it is freed.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : m_chunks)
    {
        if (chunk)
        {
            Mix_FreeChunk(chunk);
        }
    }
    m_chunks.clear();
    m_channels.clear();
    Mix_CloseAudio();
    Mix_Quit();
    m_open = false;
}

// Packs the index into the high half and the generation into the low half: index 3, generation 2
// gives 0x300000002.
std::uint64_t SdlAudio::Key(const AudioSource& source)
{
    const ObjectId id = source.GetId();
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

// Returns the cached chunk, or tries the extensions in order and takes the first file that loads;
// an unreadable .wav still lets an .ogg be tried.
Mix_Chunk* SdlAudio::ChunkOf(const std::string& name)
{
    auto it = m_chunks.find(name);
    if (it != m_chunks.end())
    {
        return it->second;
    }
    Mix_Chunk* chunk = nullptr;
    for (const char* extension : {".wav", ".ogg", ".mp3"})
    {
        const std::optional<std::string> path = Resources::ResolveAssetPath("sounds/" + name + extension);
        if (path && std::ifstream(*path).good())
        {
            chunk = Mix_LoadWAV(path->c_str());
            if (chunk)
            {
                break;
            }
            Log::Warning("Sound " + *path + " could not be read: " + Mix_GetError());
        }
    }
    // Null is stored as well, so a missing sound is searched for on disk only once.
    m_chunks[name] = chunk;
    return chunk;
}

void SdlAudio::OnSourceStarted(const AudioSource& source, const AudioClip& clip, float)
{
    if (!m_open)
    {
        return;
    }
    // A restart gives up the source's earlier channel, so the map holds one channel per source.
    OnSourceStopped(source, false);
    Mix_Chunk* chunk = ChunkOf(clip.Name());
    if (!chunk)
    {
        return;
    }
    // The mixer counts repeats: -1 loops endlessly, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, source.Loop() ? -1 : 0);
    if (channel >= 0)
    {
        Mix_Volume(channel, MixVolume(source.EffectiveVolume()));
        m_channels[Key(source)] = channel;
    }
}

void SdlAudio::OnSourceStopped(const AudioSource& source, bool)
{
    auto it = m_channels.find(Key(source));
    if (it == m_channels.end())
    {
        return;
    }
    if (m_open)
    {
        Mix_HaltChannel(it->second);
    }
    m_channels.erase(it);
}

void SdlAudio::OnSourcePaused(const AudioSource& source, bool paused)
{
    auto it = m_channels.find(Key(source));
    if (it == m_channels.end() || !m_open)
    {
        return;
    }
    if (paused)
    {
        Mix_Pause(it->second);
    }
    else
    {
        Mix_Resume(it->second);
    }
}

void SdlAudio::OnVolumeChanged(const AudioSource& source, float effectiveVolume)
{
    auto it = m_channels.find(Key(source));
    if (it != m_channels.end() && m_open)
    {
        Mix_Volume(it->second, MixVolume(effectiveVolume));
    }
}

void SdlAudio::OnOneShot(const AudioSource&, const AudioClip& clip, float effectiveVolume)
{
    if (!m_open)
    {
        return;
    }
    if (Mix_Chunk* chunk = ChunkOf(clip.Name()))
    {
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0)
        {
            Mix_Volume(channel, MixVolume(effectiveVolume));
        }
    }
}

} // namespace Platform::FrontEnd
