/*
 * Lets an animation start sounds in two ways: a flag that OnFrame polls, and named events that
 * OnAnimationEvent passes to the play methods. Both go through CanPlay and then Manager, which may
 * give null. The soundPlayed latch makes a flag held up for many frames sound once, until it drops
 * again.
 */
#include "uni/audio/AnimationEvent_PlaySound.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "uni/audio/AudioManager.h"

namespace UniAudio
{

namespace
{
constexpr std::string_view PLAY_SOUND_EVENT = "PlaySound";
constexpr std::string_view PLAY_SOUND_BY_NAME_EVENT = "PlaySoundByName";
constexpr std::string_view TYPE_NAME = " (AnimationEvent_PlaySound)";
} // namespace

void AnimationEvent_PlaySound::OnCreated()
{
    if (!animator)
    {
        animator = GetSceneObject().GetComponent<Platform::Animator>();
    }
}

void AnimationEvent_PlaySound::OnEnabled()
{
    // A flag still raised from before the object was disabled must not sound on enabling.
    playSound = false;
    soundPlayed = false;
}

bool AnimationEvent_PlaySound::CanPlay() const
{
    if (playFilter == EPlayFilter::None)
    {
        return true;
    }
    const Platform::Animator* source = animator.Get();
    if (!source)
    {
        return false;
    }
    const Platform::AnimatorStateInfo state = source->GetCurrentStateInfo(0);
    // Either factor can reverse the state: speed 1 with multiplier -1 gives -1, which
    // DontPlayInReverse refuses and PlayOnlyInReverse accepts. A product of 0 passes both filters.
    const float speed = state.speedMultiplier * state.speed;
    return playFilter == EPlayFilter::DontPlayInReverse ? speed >= 0.0f : speed <= 0.0f;
}

void AnimationEvent_PlaySound::OnFrame()
{
    if (!playSound)
    {
        soundPlayed = false;
        return;
    }
    // A raise the filter refuses is not used up; it is tried again each frame while the flag stays
    // up.
    if (!soundPlayed && CanPlay())
    {
        soundPlayed = true;
        PlaySound();
    }
}

void AnimationEvent_PlaySound::PlaySound()
{
    // The filter is asked first, so a refused sound causes no warning about a missing manager.
    if (AudioManager* manager = CanPlay() ? Manager() : nullptr)
    {
        manager->PlaySound(sound, 1.0f);
    }
}

void AnimationEvent_PlaySound::PlaySoundByName(std::string_view soundName)
{
    if (AudioManager* manager = CanPlay() ? Manager() : nullptr)
    {
        manager->PlaySound(soundName, 1.0f);
    }
}

void AnimationEvent_PlaySound::PlaySoundByAsset(const std::shared_ptr<SoundAsset>& soundAsset)
{
    if (!soundAsset)
    {
        return;
    }
    if (AudioManager* manager = CanPlay() ? Manager() : nullptr)
    {
        manager->PlaySound(soundAsset, 1.0f);
    }
}

AudioManager* AnimationEvent_PlaySound::Manager() const
{
    return AudioManager::InstanceFor(GetName() + std::string(TYPE_NAME));
}

void AnimationEvent_PlaySound::OnAnimationEvent(const Platform::AnimationEvent& event)
{
    // Events with other names are ignored, as they may be meant for other receivers.
    if (event.functionName == PLAY_SOUND_EVENT)
    {
        PlaySound();
    }
    else if (event.functionName == PLAY_SOUND_BY_NAME_EVENT)
    {
        PlaySoundByName(event.stringParameter);
    }
}

} // namespace UniAudio
