/*
 * Wraps the platform's Unicode case mapping; ApplyCase asks IsInCase first, so a text already in
 * the wanted case is not converted.
 */
#include "uni/localisation/TextCase.h"

#include "platform/core/UnicodeCase.h"

namespace UniLocalisation
{

std::string ToUpperCase(std::string_view text)
{
    return Platform::UnicodeCase::ToUpper(text);
}
std::string ToLowerCase(std::string_view text)
{
    return Platform::UnicodeCase::ToLower(text);
}

bool ApplyCase(std::string& text, ETextCase textCase)
{
    if (IsInCase(text, textCase))
    {
        return false;
    }
    // Free never gets here, since IsInCase answers true for it; otherwise this choice would
    // lower-case it.
    text = textCase == ETextCase::UpperCase ? ToUpperCase(text) : ToLowerCase(text);
    return true;
}

bool IsInCase(std::string_view text, ETextCase textCase)
{
    switch (textCase)
    {
    case ETextCase::UpperCase:
        return Platform::UnicodeCase::IsUpper(text);
    case ETextCase::LowerCase:
        return Platform::UnicodeCase::IsLower(text);
    case ETextCase::Free:
        break;
    }
    // Free, like a value outside the enum, counts as already in case.
    return true;
}

} // namespace UniLocalisation
