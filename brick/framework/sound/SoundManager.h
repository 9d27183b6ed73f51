#pragma once
// The brick game's persistent sound service: music on one source, switched with a fade; effects
// on a pool of sources prepared in advance, grouped by clip; interface sounds played once on one
// source, by clip or by registered name. It follows the player's sound option: while sound is off,
// effects and interface sounds are not played and the music plays muted.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/SystemBehaviour.h"
#include "brick/framework/sound/Sfx.h"
#include "brick/framework/sound/UISfx.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace Qel::Sound
{

struct SoundManagerValues
{
    // Designer values.
    float m_bgmVolume{1.0f};
    // Volume of interface sounds played by clip or by name.
    float m_fxVolume{1.0f};
    // Parent of the effect sources; this object when not set.
    Platform::Handle<Platform::Transform> m_fxGroupRoot;
    Platform::Handle<Platform::AudioSource> m_bgmAudioSource;
    Platform::Handle<Platform::AudioSource> m_uiAudioSource;
    std::vector<UISfx> m_uiSfx;
    // Effect sources prepared by Initialize.
    int m_maxFxBuffer{50};

    friend bool operator==(const SoundManagerValues&, const SoundManagerValues&) = default;
};

class SoundManager : public Generic::SystemBehaviour<SoundManager>, public SoundManagerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Sound.SoundManager";
    static constexpr std::string_view TYPE_NAME = "SoundManager";
    // Names of the effect sources' objects, numbered as they are created.
    static constexpr std::string_view FX_SOURCE_NAME_FORMAT = "Fx Clip - {0:00}";

    struct FxGroup
    {
        static constexpr std::string_view TYPE_FULL_NAME = "Qel.Sound.SoundManager.FxGroup";
        static constexpr std::string_view TYPE_NAME = "FxGroup";

        std::string m_name;
        // In the order they were added.
        std::vector<Platform::Handle<Platform::AudioSource>> m_list;
    };

    SoundManager() = default;
    // A copy takes the designer values; it has prepared nothing and plays nothing.
    SoundManager(const SoundManager& other)
        : Generic::SystemBehaviour<SoundManager>(other), SoundManagerValues(other)
    {
    }

    // Prepares the sources and subscribes to OptionChanged the first time; every call applies the
    // sound option. The callback is never called.
    void Initialize(std::function<void(bool)> callback) override;
    // Reads the sound option again and mutes or unmutes to match.
    void OnOptionChanged();

    bool IsMuted() const { return m_isMuted; }
    // Leaves the music source as it is; Mute changes both.
    void SetIsMuted(bool muted) { m_isMuted = muted; }
    void Mute(bool mute);

    // Fades the current music out and the clip in over `fadeTime` seconds each; a clip of the
    // name already playing, or already asked for, changes nothing. A later request takes over
    // from an unfinished one.
    void PlayMusic(std::shared_ptr<const Platform::AudioClip> audioClip, float fadeTime);
    // Fades the music out and leaves none.
    void StopMusic(float fadeTime);
    const std::shared_ptr<const Platform::AudioClip>& CurrentMusic() const { return m_bgmCurrent; }

    void PlayFx(const Sfx& sfx);
    // The position is accepted and not used: every effect is heard flat.
    void PlayFx(std::shared_ptr<const Platform::AudioClip> clip, float volume, Sfx::PlayMode playMode,
                float overrapTime, Platform::Vector3 position = {});

    void PlayUISfx(std::shared_ptr<const Platform::AudioClip> clip);
    // A registered interface sound, looked up without regard to letter case.
    void PlayUISfx(std::string_view sfxName);
    void PlayOneShot(std::shared_ptr<const Platform::AudioClip> clip, float volume);
    // Once, on the caller's own source.
    void PlayEffect(Platform::AudioSource* source, std::shared_ptr<const Platform::AudioClip> clip);

    // Stops every effect source in use and returns it to the pool.
    void StopAll();

    // Effect sources made so far, and how many are idle.
    int PoolCount() const { return m_poolCount; }
    int IdleCount() const { return static_cast<int>(m_poolList.size()); }
    // The group of sources playing that clip name; nullptr when none plays it.
    const FxGroup* FindGroup(std::string_view clipName) const;

protected:
    void OnLateFrame() override;
    void OnDestroySingleton() override;

private:
    void PrepareSfx();
    Platform::AudioSource* CreateFxSource();
    void ReturnToPool(Platform::AudioSource& source);
    // A source of the group is sounding and started no more than `overrapTime` seconds ago.
    static bool StartedWithin(const FxGroup& group, float overrapTime);
    Platform::Routine MusicRoutine(std::shared_ptr<const Platform::AudioClip> clip, float fadeTime);

    std::shared_ptr<const Platform::AudioClip> m_bgmCurrent;
    // The clip of the last music request; what a running music routine is heading for.
    std::shared_ptr<const Platform::AudioClip> m_bgmRequested;
    std::map<std::string, UISfx, std::less<>> m_uiSfxTable;
    int m_poolCount{0};
    // Idle; the last one is used first.
    std::vector<Platform::Handle<Platform::AudioSource>> m_poolList;
    std::map<std::string, FxGroup, std::less<>> m_groupTable;
    bool m_isMuted{false};
    bool m_initialized{false};
};

} // namespace Qel::Sound
