#pragma once
// An effect as the game's components hold it: a clip (or several to pick from), its volume and
// how a repeated request within the overlap time is treated.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Qel::Sound
{

class Sfx
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Sound.Sfx";
    static constexpr std::string_view TYPE_NAME = "Sfx";

    enum class PlayMode
    {
        // Every request sounds on a source of its own.
        None = 0,
        // A request is dropped while the clip started no more than the overlap time ago.
        Ignore = 1,
        // Such a source is restarted instead.
        Replay = 2,
    };

    float m_volume{1.0f};
    PlayMode m_playMode{PlayMode::None};
    // Seconds.
    float m_overrapTime{0.1f};
    std::shared_ptr<const Platform::AudioClip> m_audipClip;
    // With more than one clip, each request picks one of them at random instead.
    std::vector<std::shared_ptr<const Platform::AudioClip>> m_randomAudipClip;

    friend bool operator==(const Sfx&, const Sfx&) = default;
};

} // namespace Qel::Sound
