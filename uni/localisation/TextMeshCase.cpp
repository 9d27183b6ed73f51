/*
 * Tests the mesh's current text at each call and rewrites it only when its case is off, so text
 * set since then is caught.
 */
#include "uni/localisation/TextMeshCase.h"

#include "platform/core/SceneObject.h"

namespace UniLocalisation
{

void TextMeshCase::OnCreated()
{
    textMesh = GetSceneObject().GetComponent<Platform::TextMesh>();
}

void TextMeshCase::ApplyConstraint()
{
    Platform::TextMesh* mesh = textMesh.Get();
    if (!mesh || IsInCase(mesh->Text(), textCase))
    {
        return;
    }
    m_buffer = mesh->Text();
    ApplyCase(m_buffer, textCase);
    mesh->SetText(m_buffer);
}

} // namespace UniLocalisation
