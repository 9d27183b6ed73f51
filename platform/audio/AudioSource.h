#pragma once
// Plays a clip, and one-shots over it, on its object. Sound runs on real time (the time scale does
// not slow it) at the source's pitch, and holds while the source or the listener is paused. A clip
// that does not loop stops at its end; a one-shot ends after its clip's length. The source stops
// when it is disabled or its object deactivated, and plays its clip on enabling when playOnAwake is
// set. Spatial blend is kept but not used: every sound is heard flat.

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"

namespace Platform
{

struct AudioSourceValues
{
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume{1.0f};
    float m_pitch{1.0f};
    bool m_loop{false};
    bool m_mute{false};
    bool m_playOnAwake{true};
    float m_spatialBlend{0.0f};
    bool m_ignoreListenerPause{false};
    bool m_ignoreListenerVolume{false};
    std::shared_ptr<AudioMixerGroup> m_output;

    friend bool operator==(const AudioSourceValues&, const AudioSourceValues&) = default;
};

class AudioSource : public Behaviour, private AudioSourceValues
{
public:
    AudioSource() = default;
    // A copy takes the settings, not what plays.
    AudioSource(const AudioSource& other) : Behaviour(other), AudioSourceValues(other) {}

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return m_volume; }
    // Kept within 0..1.
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    // Kept within 0..3 (0 holds the sound).
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    float SpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend) { m_spatialBlend = blend; }
    bool IgnoreListenerPause() const { return m_ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { m_ignoreListenerPause = ignore; }
    bool IgnoreListenerVolume() const { return m_ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore) { m_ignoreListenerVolume = ignore; }
    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return m_output; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) { m_output = std::move(group); }

    // From the start of the clip (again, when it already plays). Nothing without a clip; logged on
    // a source that is not active and enabled.
    void Play();
    // Starts after that many seconds.
    void PlayDelayed(float delaySeconds);
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays the clip once over whatever plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // The clip or a one-shot is sounding (or waiting out its delay) and the source is not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return m_paused; }
    int OneShotCount() const { return static_cast<int>(m_oneShots.size()); }
    // Position in the clip in seconds.
    float Time() const { return m_time; }
    // Kept within the clip.
    void SetTime(float seconds);
    // Volume as heard: mute, listener volume and mixer gains applied.
    float EffectiveVolume() const;

    // The sound module's clock step (real seconds). Returns whether anything still sounds.
    bool Advance(float realDelta);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct OneShot
    {
        std::shared_ptr<const AudioClip> clip;
        float remaining;
    };
    bool Audible() const;
    void Start(float delaySeconds);
    void AdvanceClip(float step, float realDelta);

    bool m_playing{false};
    bool m_paused{false};
    float m_delay{0.0f};
    float m_time{0.0f};
    float m_reportedVolume{-1.0f};
    std::vector<OneShot> m_oneShots;

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
