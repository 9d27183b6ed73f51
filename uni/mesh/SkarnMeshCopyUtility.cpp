#include "uni/mesh/SkarnMeshCopyUtility.h"

using Platform::Mesh;

namespace Skarn
{

void SkarnMeshCopyUtility::CopyMesh(const Mesh* from, Mesh& to)
{
    // Clearing first would wipe the source too.
    if (from == &to)
    {
        return;
    }
    to.Clear();
    if (!from)
    {
        return;
    }
    to.SetVertices(from->Vertices());
    to.SetUVs(from->UVs());
    to.SetColors(from->Colors());
    to.SetNormals(from->Normals());
    to.SetBounds(from->GetBounds());
    to.SetName(from->Name());
    to.SetTriangles(from->Triangles());
    to.RecalculateBounds();
}

std::shared_ptr<Mesh> SkarnMeshCopyUtility::CopyMesh(const Mesh* source)
{
    auto mesh = std::make_shared<Mesh>();
    CopyMesh(source, *mesh);
    return mesh;
}

} // namespace Skarn
