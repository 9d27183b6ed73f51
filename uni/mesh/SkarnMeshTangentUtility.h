#pragma once
// Per-vertex tangents from the texture-space directions of the triangles around each vertex,
// stored in the mesh's tangent channel: (x, y, z) a unit vector perpendicular to the vertex
// normal, w the handedness (1 or -1). The normals are left as they are.

#include "platform/render/Mesh.h"

namespace Skarn
{

struct SkarnMeshTangentUtility
{
    // Needs one uv and one normal per vertex; nothing is stored for another mesh (logged).
    static void CalculateMeshTangents(Platform::Mesh& mesh);
};

} // namespace Skarn
