/*
 * Finds or registers clips by name and hands effects to the sound manager.
 */
#include "brick/game/content/SoundClips.h"

#include "brick/framework/sound/SoundManager.h"

namespace Talvor::Content
{

std::shared_ptr<const Platform::AudioClip> SoundClip(std::string_view name)
{
    if (name.empty())
    {
        return nullptr;
    }
    // The lookup comes first so that a clip already registered is reused as it is; the default
    // length goes only to a new name.
    if (std::shared_ptr<const Platform::AudioClip> found = Platform::AudioClip::Find(name))
    {
        return found;
    }
    return Platform::AudioClip::Register(name, DEFAULT_CLIP_SECONDS);
}

void PlaySfx(const Qel::Sound::Sfx& sfx)
{
    if (sfx.m_audipClip && Qel::Sound::SoundManager::IsValidInstance())
    {
        Qel::Sound::SoundManager::Instance()->PlayFx(sfx);
    }
}

void PlayClip(const std::shared_ptr<const Platform::AudioClip>& clip)
{
    if (clip && Qel::Sound::SoundManager::IsValidInstance())
    {
        Qel::Sound::SoundManager::Instance()->PlayFx(clip, 1.0f, Qel::Sound::Sfx::PlayMode::None, 0.0f);
    }
}

} // namespace Talvor::Content
