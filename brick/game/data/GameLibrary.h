#pragma once
// The full name of the game's code library, as the stored binary records name it.

#include <string_view>

namespace Talvor
{

inline constexpr std::string_view GAME_LIBRARY =
    "BrickGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

} // namespace Talvor
