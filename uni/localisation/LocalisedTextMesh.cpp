/*
 * Creation triggers a first show once TakeTextMesh succeeds. A show composes the whole string,
 * forces its case, writes it, then applies the font from the stored initial parameters; without a
 * mesh it does nothing.
 */
#include "uni/localisation/LocalisedTextMesh.h"

#include "uni/localisation/TextCase.h"

namespace UniLocalisation
{

void LocalisedTextMesh::OnCreated()
{
    if (initialTextMeshFontParameters.TakeTextMesh(*this, textMesh))
    {
        UpdateText();
    }
}

void LocalisedTextMesh::ShowLanguage()
{
    Platform::TextMesh* mesh = textMesh.Get();
    if (!mesh)
    {
        return;
    }
    std::string text = localisedText.Compose(prefix, suffixe);
    if (forceUpper)
    {
        ApplyCase(text, ETextCase::UpperCase);
    }
    mesh->SetText(text);
    FontLocalisation::ApplyFontLocalisation(*mesh, initialTextMeshFontParameters);
}

} // namespace UniLocalisation
