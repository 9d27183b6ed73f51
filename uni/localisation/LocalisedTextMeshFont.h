#pragma once
// The selected language's font on the world text of its object, for texts that are not
// localised; applied again when the selected language changes.

#include "platform/core/Object.h"
#include "platform/render/TextMesh.h"
#include "uni/localisation/FontLocalisation.h"
#include "uni/localisation/LanguageFollower.h"

namespace UniLocalisation
{

class LocalisedTextMeshFont : public LanguageFollower
{
public:
    Platform::Handle<Platform::TextMesh> textMesh;
    TextMeshFontParameters initialTextMeshFontParameters;

    LocalisedTextMeshFont() = default;
    LocalisedTextMeshFont(const LocalisedTextMeshFont& other) = default;

    void UpdateFont() { Show(); }

    void OnCreated() override;

protected:
    void ShowLanguage() override;
};

} // namespace UniLocalisation
