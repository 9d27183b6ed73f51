#pragma once
// Shows prefix + the localised string + suffix on the UI text of its object, in a forced case if
// asked; shown again when the selected language changes.

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "uni/localisation/LanguageFollower.h"
#include "uni/localisation/LocalisedString.h"

namespace UniLocalisation
{

struct LocalisedUITextValues
{
    enum class ECaseMode
    {
        None = 0,
        ForceUpperCase = 1,
        ForceLowerCase = 2,
    };
    // Designer values.
    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    ECaseMode caseMode{ECaseMode::None};
    Platform::Handle<Platform::UI::Text> uiText;

    friend bool operator==(const LocalisedUITextValues&, const LocalisedUITextValues&) = default;
};

class LocalisedUIText : public LanguageFollower, public LocalisedUITextValues
{
public:
    LocalisedUIText() = default;
    LocalisedUIText(const LocalisedUIText& other) : LanguageFollower(other), LocalisedUITextValues(other) {}

    void UpdateText() { Show(); }

    void OnCreated() override;

protected:
    void ShowLanguage() override;
};

} // namespace UniLocalisation
