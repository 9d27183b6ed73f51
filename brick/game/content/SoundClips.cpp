#include "brick/game/content/SoundClips.h"

namespace Talvor::Content
{

std::shared_ptr<const Platform::AudioClip> SoundClip(std::string_view name)
{
    if (name.empty())
    {
        return nullptr;
    }
    if (std::shared_ptr<const Platform::AudioClip> found = Platform::AudioClip::Find(name))
    {
        return found;
    }
    return Platform::AudioClip::Register(name, DEFAULT_CLIP_SECONDS);
}

} // namespace Talvor::Content
