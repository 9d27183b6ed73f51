#pragma once
// The persistent sound service for one-shot and looping clips. Every sound gets a scene object of
// its own ("Audio: " + clip name) with its own source; one-shots remove themselves once heard.
// Within one frame the same clip asked for twice in a row plays once, so that several listeners
// reacting to one event do not stack it.

#include <cstdint>
#include <memory>

#include "helpers/SceneSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"

struct AudioPlayerValues
{
    using Clip = std::shared_ptr<const Platform::AudioClip>;
    // Designer values.
    std::shared_ptr<Platform::AudioMixer> audioMixer;
    std::shared_ptr<Platform::AudioMixerGroup> soundMixerGroup;

    friend bool operator==(const AudioPlayerValues&, const AudioPlayerValues&) = default;
};

class AudioPlayer : public SceneSingleton<AudioPlayer>, public AudioPlayerValues
{
public:
    AudioPlayer() = default;
    AudioPlayer(const AudioPlayer& other) : SceneSingleton<AudioPlayer>(other), AudioPlayerValues(other) {}
    static constexpr const char* TYPE_FULL_NAME = "AudioPlayer";

    // Each Play returns the new source (valid this frame; keep a handle), or nullptr when nothing
    // plays: no clip (logged), the same clip again this frame, or no main camera (logged).

    // On the main camera.
    Platform::AudioSource* Play(const Clip& clip);
    // Follows the emitter.
    Platform::AudioSource* Play(const Clip& clip, Platform::Transform& emitter, float volume = 1.0f);
    Platform::AudioSource* Play(const Clip& clip, Platform::Transform& emitter, float volume, float pitch,
                                bool loop);
    // Loops on the main camera until the caller destroys its object.
    Platform::AudioSource* PlayLoop(const Clip& clip);
    // At a point, routed to no group, never de-duplicated.
    Platform::AudioSource* Play(const Clip& clip, Platform::Vector3 point, float volume = 1.0f,
                                float pitch = 1.0f);

    // The mixer's "SoundVolume" to 0 dB (on) or silence.
    void SetVolume(bool on);

protected:
    bool OrderDontDestroyOnLoad() const override { return true; }
    void OnAwake() override;
    void OnSceneLoaded(const Platform::Scene& scene, Platform::LoadSceneMode mode) override;

private:
    // The sound's object and started source; a one-shot removes its object once heard.
    Platform::AudioSource* StartSound(const Clip& clip, Platform::Vector3 position,
                                      Platform::Transform* parent, float volume, float pitch,
                                      std::shared_ptr<Platform::AudioMixerGroup> group, bool loop);

    Platform::Handle<Platform::Camera> _mainCamera;
    std::shared_ptr<Platform::AudioMixerGroup> _defaultAudioMixerGroup;
    Clip prevClip;

    std::int64_t prevFrameCount{-1};
};
