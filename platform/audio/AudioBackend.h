#pragma once
// Where the sound model reports what it plays. The desktop front end installs a back end that
// makes the sounds heard; without one the silent back end takes the calls and keeps a short
// history of them, so tests can see what played and when it ended.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace Platform
{

class AudioClip;
class AudioSource;

class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    // The source's clip starts at `fromTime` seconds.
    virtual void OnSourceStarted(const AudioSource& /*source*/, const AudioClip& /*clip*/, float /*fromTime*/)
    {
    }
    // Stopped by code, or `ended` at the end of a clip that does not loop.
    virtual void OnSourceStopped(const AudioSource& /*source*/, bool /*ended*/) {}
    virtual void OnSourcePaused(const AudioSource& /*source*/, bool /*paused*/) {}
    // Mute, the source's volume, the listener volume and the mixer all count.
    virtual void OnVolumeChanged(const AudioSource& /*source*/, float /*effectiveVolume*/) {}
    virtual void OnPitchChanged(const AudioSource& /*source*/, float /*pitch*/) {}
    virtual void OnOneShot(const AudioSource& /*source*/, const AudioClip& /*clip*/,
                           float /*effectiveVolume*/)
    {
    }
    // A one-shot's clip has played to its end (the model's clock; a real back end may ignore it).
    virtual void OnOneShotEnded(const AudioSource& /*source*/, const AudioClip& /*clip*/) {}
    virtual void OnListenerChanged(float /*volume*/, bool /*paused*/) {}

    // nullptr goes back to the silent back end. The back end must outlive its installation.
    static void Install(AudioBackend* backend);
    static AudioBackend& Current();
};

enum class AudioEventKind
{
    Started,
    Stopped,
    Ended,
    Paused,
    Resumed,
    OneShot,
    OneShotEnded,
};

struct AudioPlaybackEvent
{
    AudioEventKind kind;
    std::string clip;
    ObjectId source;
    // Real time since start-up.
    double time;
    float volume;
};

class SilentAudioBackend final : public AudioBackend
{
public:
    static constexpr std::size_t MAX_EVENTS = 1024;

    void OnSourceStarted(const AudioSource& source, const AudioClip& clip, float fromTime) override;
    void OnSourceStopped(const AudioSource& source, bool ended) override;
    void OnSourcePaused(const AudioSource& source, bool paused) override;
    void OnOneShot(const AudioSource& source, const AudioClip& clip, float effectiveVolume) override;
    void OnOneShotEnded(const AudioSource& source, const AudioClip& clip) override;

    // Oldest first; the oldest are dropped past MAX_EVENTS.
    const std::deque<AudioPlaybackEvent>& Events() const { return m_events; }
    int Count(AudioEventKind kind, std::string_view clip = {}) const;
    void Clear() { m_events.clear(); }

    // The one that takes the calls while no other back end is installed.
    static SilentAudioBackend& Instance();

private:
    void Record(AudioEventKind kind, std::string_view clip, const AudioSource& source, float volume);
    std::deque<AudioPlaybackEvent> m_events;
};

} // namespace Platform
