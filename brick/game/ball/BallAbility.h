#pragma once
// The ability of a ball for one volley; the value that goes with it is its strength.

#include <array>
#include <cstddef>
#include <string_view>

namespace Talvor
{

enum class BallAbility
{
    None = 0,
    // Extra power: a hit deals the value + 1.
    PowerUp = 1,
    // Bounces off the bottom as many times as the value.
    Reflect = 2,
    // Size in percent.
    SizeUp = 3,
    SizeDown = 4,
    _Max = 5,
};

inline constexpr std::array<std::string_view, 5> BALL_ABILITY_NAMES = {"None", "PowerUp", "Reflect", "SizeUp",
                                                                       "SizeDown"};

constexpr std::string_view EnumName(BallAbility ability)
{
    const auto index = static_cast<std::size_t>(ability);
    return index < BALL_ABILITY_NAMES.size() ? BALL_ABILITY_NAMES[index] : std::string_view{};
}

} // namespace Talvor
