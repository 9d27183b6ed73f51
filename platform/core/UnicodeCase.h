#pragma once
// Letter case of UTF-8 texts by the full Unicode case mapping, the same in every locale: every
// script with case changes (Latin, Greek, Cyrillic, Armenian...), and a letter may map to several
// ("ß" upper-cases to "SS"), so the text can change length. Malformed bytes are kept as they are.

#include <string>
#include <string_view>

namespace Platform::UnicodeCase
{

std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);
// Whether ToUpper (ToLower) would give the text back unchanged; allocates nothing.
bool IsUpper(std::string_view utf8);
bool IsLower(std::string_view utf8);

} // namespace Platform::UnicodeCase
