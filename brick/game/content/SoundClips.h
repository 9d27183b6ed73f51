#pragma once
// The game's sound effects by name, from one registry of clips. The desktop front end plays the
// file of that name under assets/sounds/ where one exists, and nothing otherwise.

#include <memory>
#include <string_view>

#include "brick/framework/sound/Sfx.h"
#include "platform/audio/AudioClip.h"

namespace Talvor::Content
{

// Seconds a clip is taken to last when nothing else is known of it.
inline constexpr float DEFAULT_CLIP_SECONDS = 0.3f;

// The clip registered under the name, registered now when it is new; none for an empty name.
std::shared_ptr<const Platform::AudioClip> SoundClip(std::string_view name);

// Each plays nothing without a sound manager or a clip.
void PlaySfx(const Qel::Sound::Sfx& sfx);
// As an effect, at full volume, with no overlap guard.
void PlayClip(const std::shared_ptr<const Platform::AudioClip>& clip);

} // namespace Talvor::Content
