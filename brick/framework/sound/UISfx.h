#pragma once
// An interface sound registered under a name; buttons and screens play it by that name.

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace Qel::Sound
{

struct UISfx
{
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Sound.UISfx";
    static constexpr std::string_view TYPE_NAME = "UISfx";

    // Unique without regard to letter case.
    std::string m_name;
    std::shared_ptr<const Platform::AudioClip> m_clip;

    friend bool operator==(const UISfx&, const UISfx&) = default;
};

} // namespace Qel::Sound
