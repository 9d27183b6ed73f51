/*
 * Passes back end installation and lookup on to the audio system, and implements the silent back
 * end, which plays nothing and logs the calls it receives. Its handlers all go through Record,
 * which stamps the event with real time and keeps the history bounded.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/detail/AudioSystem.h"
#include "platform/core/Time.h"

namespace Platform
{

void AudioBackend::Install(AudioBackend* backend)
{
    AudioDetail::AudioSystem::Get().Install(backend);
}

AudioBackend& AudioBackend::Current()
{
    return AudioDetail::AudioSystem::Get().Backend();
}

SilentAudioBackend& SilentAudioBackend::Instance()
{
    static SilentAudioBackend s_silent;
    return s_silent;
}

void SilentAudioBackend::Record(AudioEventKind kind, std::string_view clip, const AudioSource& source,
                                float volume)
{
    // Makes room before adding, so the history never exceeds MAX_EVENTS: at 1024 entries the
    // oldest goes first.
    if (m_events.size() >= MAX_EVENTS)
    {
        m_events.pop_front();
    }
    m_events.push_back(AudioPlaybackEvent{kind, std::string(clip), source.GetId(),
                                          Time::RealtimeSinceStartupAsDouble(), volume});
}

void SilentAudioBackend::OnSourceStarted(const AudioSource& source, const AudioClip& clip, float /*fromTime*/)
{
    Record(AudioEventKind::Started, clip.Name(), source, source.EffectiveVolume());
}

void SilentAudioBackend::OnSourceStopped(const AudioSource& source, bool ended)
{
    // A source may have no clip by now, in which case the name is left empty. Volume is 0 because
    // nothing sounds any more.
    Record(ended ? AudioEventKind::Ended : AudioEventKind::Stopped,
           source.Clip() ? source.Clip()->Name() : "", source, 0.0f);
}

void SilentAudioBackend::OnSourcePaused(const AudioSource& source, bool paused)
{
    Record(paused ? AudioEventKind::Paused : AudioEventKind::Resumed,
           source.Clip() ? source.Clip()->Name() : "", source, source.EffectiveVolume());
}

void SilentAudioBackend::OnOneShot(const AudioSource& source, const AudioClip& clip, float effectiveVolume)
{
    Record(AudioEventKind::OneShot, clip.Name(), source, effectiveVolume);
}

void SilentAudioBackend::OnOneShotEnded(const AudioSource& source, const AudioClip& clip)
{
    Record(AudioEventKind::OneShotEnded, clip.Name(), source, 0.0f);
}

// An empty clip name matches every clip. Events already dropped from the history are not counted.
int SilentAudioBackend::Count(AudioEventKind kind, std::string_view clip) const
{
    int n = 0;
    for (const AudioPlaybackEvent& e : m_events)
    {
        n += (e.kind == kind && (clip.empty() || e.clip == clip)) ? 1 : 0;
    }
    return n;
}

} // namespace Platform
