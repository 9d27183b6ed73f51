/*
 * Keeps the playback state of one clip and its overlapping one-shots, and reports each change to
 * the audio back end. Starting either one registers the source with AudioSystem, which then calls
 * Advance with real seconds until it returns false. Positions are counted here from those steps
 * rather than read from the back end, so clip ends, loops and one-shot ends are decided by this
 * clock.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/audio/detail/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

namespace Platform
{

namespace
{
constexpr float MAX_PITCH = 3.0f;
// Frame deltas summed in float land a hair short of a clip's length.
constexpr float END_EPSILON = 1e-5f;

AudioBackend& Backend()
{
    return AudioDetail::AudioSystem::Get().Backend();
}
} // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    // Setting the same clip again does not interrupt it.
    if (clip == m_clip)
    {
        return;
    }
    if (m_playing)
    {
        m_playing = false;
        m_time = 0.0f;
        m_delay = 0.0f;
        // The flag is false for a stop on request and true when the clip ran to its end. One-shots
        // keep playing through a clip change.
        Backend().OnSourceStopped(*this, false);
    }
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    m_volume = Mathf::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch)
{
    m_pitch = Mathf::Clamp(pitch, 0.0f, MAX_PITCH);
    if (m_playing || !m_oneShots.empty())
    {
        Backend().OnPitchChanged(*this, m_pitch);
    }
}

bool AudioSource::Audible() const
{
    if (IsActiveAndEnabled())
    {
        return true;
    }
    Log::Warning("Audio source on \"" + GetName() + "\" is not active and enabled; nothing is played.");
    return false;
}

void AudioSource::Start(float delaySeconds)
{
    // The clip is tested first, so a source without one returns without the warning from Audible.
    if (!m_clip || !Audible())
    {
        return;
    }
    m_playing = true;
    m_paused = false;
    m_time = 0.0f;
    m_delay = std::max(0.0f, delaySeconds);
    AudioDetail::AudioSystem::Get().Track(*this);
    // With a delay the back end is told later, by AdvanceClip, once the wait is over.
    if (m_delay <= 0.0f)
    {
        Backend().OnSourceStarted(*this, *m_clip, 0.0f);
    }
}

void AudioSource::Play()
{
    Start(0.0f);
}

void AudioSource::PlayDelayed(float delaySeconds)
{
    Start(delaySeconds);
}

void AudioSource::Pause()
{
    // Pausing an idle source does nothing, so a later Play is not affected.
    if ((m_playing || !m_oneShots.empty()) && !m_paused)
    {
        m_paused = true;
        Backend().OnSourcePaused(*this, true);
    }
}

void AudioSource::UnPause()
{
    if (m_paused)
    {
        m_paused = false;
        Backend().OnSourcePaused(*this, false);
    }
}

void AudioSource::Stop()
{
    // Taken before the state is cleared, so that the back end hears of a stop only if there was
    // something to stop.
    const bool sounding = m_playing || !m_oneShots.empty();
    m_playing = false;
    m_paused = false;
    m_time = 0.0f;
    m_delay = 0.0f;
    m_oneShots.clear();
    if (sounding)
    {
        Backend().OnSourceStopped(*this, false);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale)
{
    if (!clip)
    {
        Log::Warning("Audio source on \"" + GetName() + "\" was asked for a one-shot without a clip.");
        return;
    }
    if (!Audible())
    {
        return;
    }
    const float remaining = clip->Length();
    m_oneShots.push_back(OneShot{clip, remaining});
    AudioDetail::AudioSystem::Get().Track(*this);
    // The scale is used for this call only and is not stored with the one-shot.
    Backend().OnOneShot(*this, *clip, EffectiveVolume() * std::max(0.0f, volumeScale));
}

bool AudioSource::IsPlaying() const
{
    return !m_paused && (m_playing || !m_oneShots.empty());
}

void AudioSource::SetTime(float seconds)
{
    const float length = m_clip ? m_clip->Length() : 0.0f;
    // A non-finite time becomes 0, and without a clip the range shrinks to 0.
    m_time = Mathf::Clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, length);
    if (m_playing && m_delay <= 0.0f && m_clip)
    {
        // A seek is reported as a start at the new position.
        Backend().OnSourceStarted(*this, *m_clip, m_time);
    }
}

float AudioSource::EffectiveVolume() const
{
    if (m_mute)
    {
        return 0.0f;
    }
    const float listener = m_ignoreListenerVolume ? 1.0f : AudioListener::Volume();
    const float mixer = m_output ? m_output->EffectiveGain() : 1.0f;
    return m_volume * listener * mixer;
}

void AudioSource::AdvanceClip(float step, float realDelta)
{
    // The delay counts real seconds, unaffected by pitch. Time left over in the step that ends it
    // is dropped: a 0.05 s delay with 0.02 s steps starts on the third step, at position 0.
    if (m_delay > 0.0f)
    {
        m_delay -= realDelta;
        if (m_delay <= 0.0f)
        {
            m_delay = 0.0f;
            Backend().OnSourceStarted(*this, *m_clip, 0.0f);
        }
        return;
    }
    m_time += step;
    const float length = m_clip->Length();
    if (m_time < length - END_EPSILON)
    {
        return;
    }
    // The overshoot carries into the next round: a 2 s clip at 2.1 s continues at 0.1 s. A zero
    // length is excluded because fmod by 0 gives NaN.
    if (m_loop && length > 0.0f)
    {
        m_time = std::fmod(m_time, length);
        // A time just short of the end passes through fmod unchanged, so it is moved to the start
        // here.
        if (m_time >= length - END_EPSILON)
        {
            m_time = 0.0f;
        }
        return;
    }
    // Cleared before the call, so a back end that restarts the source from it is not overwritten.
    m_playing = false;
    m_time = 0.0f;
    Backend().OnSourceStopped(*this, true);
}

bool AudioSource::Advance(float realDelta)
{
    if (!m_playing && m_oneShots.empty())
    {
        return false;
    }
    // A held source skips its clock but still reports volume changes and stays tracked.
    const bool held = m_paused || (AudioListener::IsPaused() && !m_ignoreListenerPause);
    if (!held)
    {
        const float step = realDelta * m_pitch;
        if (m_playing && m_clip)
        {
            AdvanceClip(step, realDelta);
        }
        for (std::size_t i = 0; i < m_oneShots.size();)
        {
            m_oneShots[i].remaining -= step;
            if (m_oneShots[i].remaining > END_EPSILON)
            {
                ++i;
                continue;
            }
            // The clip is kept alive and its entry erased before the call, which may itself change
            // the list. The index stays put, since the next entry has moved into this slot.
            const std::shared_ptr<const AudioClip> ended = std::move(m_oneShots[i].clip);
            m_oneShots.erase(m_oneShots.begin() + static_cast<std::ptrdiff_t>(i));
            Backend().OnOneShotEnded(*this, *ended);
        }
    }
    // Compared each step because listener volume, mixer gain and mute can change without a call to
    // this source. The initial -1 makes the first step report.
    const float volume = EffectiveVolume();
    if (volume != m_reportedVolume)
    {
        m_reportedVolume = volume;
        Backend().OnVolumeChanged(*this, volume);
    }
    // Read again after the callbacks, so a sound they started keeps the source tracked.
    return m_playing || !m_oneShots.empty();
}

void AudioSource::OnEnabled()
{
    if (m_playOnAwake && m_clip)
    {
        Play();
    }
}

void AudioSource::OnDisabled()
{
    Stop();
}

} // namespace Platform
