#pragma once
// The scene's sound player (singleton): owns the named audio sources and the sounds callable by
// name, plays sounds and keeps the mute switch, stored under "Mute" (1 muted, 0 sound on).
// While muted, one-shots are dropped; a set-and-play still starts its source, which its controller
// keeps muted. Every failure is a warning and plays nothing; none stops the caller.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "uni/audio/AudioSourceController.h"
#include "uni/audio/PlaySoundCommand.h"
#include "uni/audio/SoundAsset.h"
#include "uni/audio/SoundProperty.h"

namespace UniAudio
{

struct AudioManagerValues
{
    // Designer values: candidates for the main source, in order; sounds playable by their names.
    std::vector<Platform::Handle<AudioSourceController>> defaultSoundAudioSources;
    std::vector<std::shared_ptr<SoundAsset>> soundAssetsCallableByName;
    // The callable sounds, by asset name.
    std::map<std::string, std::shared_ptr<SoundAsset>, std::less<>> soundByName;
    std::map<std::string, Platform::Handle<AudioSourceController>, std::less<>> audioSourceByNames;
    bool mute{false};

    friend bool operator==(const AudioManagerValues&, const AudioManagerValues&) = default;
};

class AudioManager : public Platform::Behaviour, public AudioManagerValues
{
public:
    using Clip = std::shared_ptr<const Platform::AudioClip>;

    static constexpr std::string_view lastLaunchMuteSaveKey = "Mute";

    AudioManager() = default;
    AudioManager(const AudioManager& other) : Platform::Behaviour(other), AudioManagerValues(other) {}

    static AudioManager* Instance() { return instance.Get(); }
    // The instance, or nullptr with a warning naming the caller that then plays nothing.
    static AudioManager* InstanceFor(std::string_view caller);

    bool Mute() const { return mute; }
    // Stored under "Mute".
    void SetMute(bool muted);
    // The stored switch; absent reads as sound on.
    static bool LastLaunchMute();
    static void SetLastLaunchMute(bool muted);

    // The first candidate that is active and enabled; none: a warning and nullptr.
    AudioSourceController* MainActiveAudioSourceController() const;

    // Under the controller's object name; a name already taken by another controller is refused.
    bool Register(AudioSourceController& controller);
    void Unregister(AudioSourceController& controller);
    AudioSourceController* FindAudioSourceController(std::string_view name) const;

    // Every play takes a volume factor.
    void PlaySound(const SoundProperty& soundProperty, float volume = 1.0f);
    void PlaySound(std::string_view soundName, float volume = 1.0f);
    void PlaySound(const std::shared_ptr<SoundAsset>& soundAsset, float volume = 1.0f);
    void PlaySound(Sound& sound, float volume = 1.0f);
    // The command's volume times its layer chain; a looping layer chain plays nothing (logged).
    void PlaySound(const PlaySoundCommand& playSoundCommand, float volume = 1.0f);
    // One-shots; nothing while muted. No controller: the main one.
    void PlaySound(const Clip& clip, AudioSourceController* audioSourceController, float volumeScale);
    void PlaySound(const Clip& clip, float volumeScale);
    void PlaySound(const Clip& clip, Platform::AudioSource* audioSource);
    // No source: the main one. A source that is not active and enabled plays nothing.
    void PlaySound(const Clip& clip, Platform::AudioSource* audioSource, float volumeScale);

    // Makes the clip the source's own and plays it from the start (once the source is enabled,
    // when it is not). No controller: the main one; none: nothing.
    void SetAndPlaySound(AudioSourceController* audioSourceController, const Clip& clip, float volumeScale,
                         bool loop, float pitch);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline Platform::Handle<AudioManager> instance;
};

} // namespace UniAudio
