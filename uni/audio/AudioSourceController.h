#pragma once
// Drives the audio source of its object: after every frame's updates its mute flag follows the
// audio manager's, its volume is animatedVolumePercent × baseVolume × volumeScale and its pitch
// animatedPitchPercent × basePitch × pitchScale. Registers with the audio manager under its
// object's name (the manager should be created first; one created later is looked for at start).

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace UniAudio
{

struct AudioSourceControllerValues
{
    // Scene values, not animated.
    struct NotAnimatable
    {
        float baseVolume{1.0f};
        float basePitch{1.0f};

        friend bool operator==(const NotAnimatable&, const NotAnimatable&) = default;
    };
    NotAnimatable notAnimatable;
    // Driven by animations.
    float animatedVolumePercent{1.0f};
    float animatedPitchPercent{1.0f};
    // Set by the last set-and-play.
    float volumeScale{1.0f};
    float pitchScale{1.0f};
    Platform::Handle<Platform::AudioSource> audioSource;

    friend bool operator==(const AudioSourceControllerValues&, const AudioSourceControllerValues&) = default;
};

class AudioSourceController : public Platform::Behaviour, public AudioSourceControllerValues
{
public:
    AudioSourceController() = default;
    AudioSourceController(const AudioSourceController& other)
        : Platform::Behaviour(other), AudioSourceControllerValues(other)
    {
    }

    Platform::AudioSource* GetAudioSource() const { return audioSource.Get(); }
    float VolumeScale() const { return volumeScale; }
    void SetVolumeScale(float scale) { volumeScale = scale; }
    float PitchScale() const { return pitchScale; }
    void SetPitchScale(float scale) { pitchScale = scale; }
    // Active and enabled.
    bool Valid() const { return IsActiveAndEnabled(); }

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnLateFrame() override;

private:
    bool m_registerAtStart{false};
};

} // namespace UniAudio
