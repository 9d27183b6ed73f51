#pragma once
// A mesh made of one quad facing an axis direction, centred on the local origin (moved by the
// local offset, in the quad's own right and up directions). Its two triangles are front faces on
// the side the axis points to.

#include <memory>

#include "platform/render/Mesh.h"
#include "uni/mesh/SkarnMeshCreationUtility.h"

namespace Skarn
{

struct SkarnQuadMeshUtility
{
    // Replaces the vertices, triangles and uvs, then recalculates normals and bounds. Vertices:
    // bottom left, top left, top right, bottom right of the face; triangles 0 1 2, 0 2 3.
    static void MakeIntoAQuadMesh(Platform::Mesh& mesh, EMeshCreationAxis axis,
                                  Platform::Vector2 localSize = Platform::Vector2::One(),
                                  Platform::Vector2 localOffset = Platform::Vector2::Zero());
    static std::shared_ptr<Platform::Mesh>
    CreateQuadMesh(EMeshCreationAxis axis, Platform::Vector2 localSize = Platform::Vector2::One(),
                   Platform::Vector2 localOffset = Platform::Vector2::Zero());
};

} // namespace Skarn
