/*
 * Creation leads to a first show only when TakeTextMesh succeeds; a show hands the mesh and stored
 * initial parameters to the shared font code.
 */
#include "uni/localisation/LocalisedTextMeshFont.h"

namespace UniLocalisation
{

void LocalisedTextMeshFont::OnCreated()
{
    if (initialTextMeshFontParameters.TakeTextMesh(*this, textMesh))
    {
        UpdateFont();
    }
}

void LocalisedTextMeshFont::ShowLanguage()
{
    if (Platform::TextMesh* mesh = textMesh.Get())
    {
        FontLocalisation::ApplyFontLocalisation(*mesh, initialTextMeshFontParameters);
    }
}

} // namespace UniLocalisation
