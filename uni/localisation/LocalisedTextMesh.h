#pragma once
// Shows prefix + the localised string + suffix on the world text of its object (upper-cased if
// asked) with the selected language's font; shown again when the selected language changes.

#include <string>

#include "platform/core/Object.h"
#include "platform/render/TextMesh.h"
#include "uni/localisation/FontLocalisation.h"
#include "uni/localisation/LanguageFollower.h"
#include "uni/localisation/LocalisedString.h"

namespace UniLocalisation
{

struct LocalisedTextMeshValues
{
    // Designer values.
    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    bool forceUpper{false};
    Platform::Handle<Platform::TextMesh> textMesh;
    TextMeshFontParameters initialTextMeshFontParameters;

    friend bool operator==(const LocalisedTextMeshValues&, const LocalisedTextMeshValues&) = default;
};

class LocalisedTextMesh : public LanguageFollower, public LocalisedTextMeshValues
{
public:
    LocalisedTextMesh() = default;
    LocalisedTextMesh(const LocalisedTextMesh& other)
        : LanguageFollower(other), LocalisedTextMeshValues(other)
    {
    }

    void UpdateText() { Show(); }

    void OnCreated() override;

protected:
    void ShowLanguage() override;
};

} // namespace UniLocalisation
