/*
 * Looks up the mesh through the filter on every call, so bounds and content follow a swapped mesh
 * without any notification.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshFilter.h"

namespace Platform
{

const Mesh* MeshRenderer::DrawnMesh() const
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

Bounds MeshRenderer::GetBounds() const
{
    const Mesh* mesh = DrawnMesh();
    return mesh ? WorldBounds(mesh->GetBounds()) : Renderer::GetBounds();
}

bool MeshRenderer::HasContent() const
{
    const Mesh* mesh = DrawnMesh();
    // A mesh without triangles counts as nothing to draw.
    return mesh && !mesh->Triangles().empty();
}

} // namespace Platform
