#pragma once
// ASCII letter-case helpers for the names the framework matches without regard to case
// (enumeration texts, icon and interface-sound names).

#include <string>
#include <string_view>

namespace Qel::Detail
{

std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace Qel::Detail
