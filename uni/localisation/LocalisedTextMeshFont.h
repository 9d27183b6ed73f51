#pragma once
// The selected language's font on the world text of its object, for texts that are not
// localised; applied again when the selected language changes.

#include "platform/core/Object.h"
#include "platform/render/TextMesh.h"
#include "uni/localisation/FontLocalisation.h"
#include "uni/localisation/LanguageFollower.h"

namespace UniLocalisation
{

struct LocalisedTextMeshFontValues
{
    Platform::Handle<Platform::TextMesh> textMesh;
    TextMeshFontParameters initialTextMeshFontParameters;

    friend bool operator==(const LocalisedTextMeshFontValues&, const LocalisedTextMeshFontValues&) = default;
};

class LocalisedTextMeshFont : public LanguageFollower, public LocalisedTextMeshFontValues
{
public:
    LocalisedTextMeshFont() = default;
    LocalisedTextMeshFont(const LocalisedTextMeshFont& other)
        : LanguageFollower(other), LocalisedTextMeshFontValues(other)
    {
    }

    void UpdateFont() { Show(); }

    void OnCreated() override;

protected:
    void ShowLanguage() override;
};

} // namespace UniLocalisation
