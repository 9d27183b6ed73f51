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
    to.SetUV2s(from->UV2s());
    // The float colours: the byte form would round colours that were set as floats.
    to.SetColors(from->Colors());
    to.SetTangents(from->Tangents());
    to.SetNormals(from->Normals());
    to.SetBoneWeights(from->BoneWeights());
    to.SetBindPoses(from->BindPoses());
    to.SetBounds(from->GetBounds());
    to.SetName(from->Name());
    to.SetSubMeshCount(from->SubMeshCount());
    for (int i = 0; i < from->SubMeshCount(); ++i)
    {
        to.SetIndices(from->GetIndices(i), from->GetTopology(i), i);
    }
    to.RecalculateBounds();
}

std::shared_ptr<Mesh> SkarnMeshCopyUtility::CopyMesh(const Mesh* source)
{
    auto mesh = std::make_shared<Mesh>();
    CopyMesh(source, *mesh);
    return mesh;
}

} // namespace Skarn
