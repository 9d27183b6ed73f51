#pragma once
// Letter case of UTF-8 texts, by the full Unicode case mapping (Greek and Cyrillic letters change
// too; a letter may become several, so a text can change length).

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
// In place; true when the text changed. Free changes nothing.
bool ApplyCase(std::string& text, ETextCase textCase);
// Whether ApplyCase would leave the text as it is; allocates nothing.
bool IsInCase(std::string_view text, ETextCase textCase);

} // namespace UniLocalisation
