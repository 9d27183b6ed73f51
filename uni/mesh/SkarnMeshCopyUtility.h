#pragma once
// A deep copy of a mesh: every channel the mesh carries (vertices, uvs, colours, normals,
// triangles), its bounds and its name.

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
