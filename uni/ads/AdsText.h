#pragma once
// How the ads layer writes a flag in its log lines.

#include <string_view>

namespace UniAds
{

inline constexpr std::string_view BoolText(bool value)
{
    return value ? "True" : "False";
}

} // namespace UniAds
