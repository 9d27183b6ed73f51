#pragma once
// Plays a sound from an animation: once per raise of playSound (at the first frame the play
// filter allows), or through the animation events "PlaySound" and "PlaySoundByName". The filter
// compares the direction of the animator's current state on layer 0; without an animator only the
// unfiltered sound plays.

#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/AnimationEvent.h"
#include "platform/render/Animator.h"
#include "uni/audio/SoundAsset.h"
#include "uni/audio/SoundProperty.h"

namespace UniAudio
{

class AudioManager;

struct AnimationEvent_PlaySoundValues
{
    enum class EPlayFilter
    {
        None = 0,
        DontPlayInReverse = 1,
        PlayOnlyInReverse = 2,
    };
    // Raised by animations.
    bool playSound{false};
    SoundProperty sound;
    EPlayFilter playFilter{EPlayFilter::None};
    // Its own object's when unset.
    Platform::Handle<Platform::Animator> animator;
    bool soundPlayed{false};

    friend bool operator==(const AnimationEvent_PlaySoundValues&,
                           const AnimationEvent_PlaySoundValues&) = default;
};

class AnimationEvent_PlaySound : public Platform::Behaviour,
                                 public Platform::AnimationEventReceiver,
                                 public AnimationEvent_PlaySoundValues
{
public:
    AnimationEvent_PlaySound() = default;
    AnimationEvent_PlaySound(const AnimationEvent_PlaySound& other)
        : Platform::Behaviour(other), AnimationEvent_PlaySoundValues(other)
    {
    }

    bool CanPlay() const;
    void PlaySound();
    void PlaySoundByName(std::string_view soundName);
    void PlaySoundByAsset(const std::shared_ptr<SoundAsset>& soundAsset);

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnAnimationEvent(const Platform::AnimationEvent& event) override;

private:
    // Nullptr, with a warning, when the scene has none.
    AudioManager* Manager() const;
};

} // namespace UniAudio
