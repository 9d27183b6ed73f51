#pragma once
// Letter case of UTF-8 texts. ASCII and Latin-1 letters change case; every other character is kept
// as it is, so a text keeps its byte length.

#include <string>
#include <string_view>

namespace UniLocalisation
{

enum class ETextCase
{
    Free = 0,
    UpperCase = 1,
    LowerCase = 2,
};

std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
// In place; true when a character changed. Free changes nothing.
bool ApplyCase(std::string& text, ETextCase textCase);
// Whether ApplyCase would leave the text as it is.
bool IsInCase(std::string_view text, ETextCase textCase);

} // namespace UniLocalisation
