#pragma once
// A deep copy of a mesh: every channel the mesh carries (vertices, both uv sets, colours,
// tangents, normals, bone weights), its bind poses, bounds and name, and every sub-mesh's indices
// with their topology.

#include <memory>

#include "platform/render/Mesh.h"

namespace Skarn
{

struct SkarnMeshCopyUtility
{
    // Clears the target, then copies the source into it (nothing more for a null source). Copying
    // a mesh onto itself leaves it as it is.
    static void CopyMesh(const Platform::Mesh* from, Platform::Mesh& to);
    static std::shared_ptr<Platform::Mesh> CopyMesh(const Platform::Mesh* source);
};

} // namespace Skarn
