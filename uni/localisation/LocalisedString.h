#pragma once
// A reference to a localised string by id.

#include <string>
#include <string_view>

#include "uni/localisation/Localisation.h"

namespace UniLocalisation
{

struct LocalisedString
{
    std::string localisationID;

    // The text in the selected language.
    std::string Value() const { return Localisation::GetString(localisationID); }

    // prefix + Value() + suffix.
    std::string Compose(std::string_view prefix, std::string_view suffix) const
    {
        std::string text(prefix);
        text += Value();
        text += suffix;
        return text;
    }

    friend bool operator==(const LocalisedString&, const LocalisedString&) = default;
};

} // namespace UniLocalisation
