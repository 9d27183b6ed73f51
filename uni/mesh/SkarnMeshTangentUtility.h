#pragma once
// Per-vertex tangents from the texture-space directions of the triangles around each vertex.
// The mesh has no tangent channel of its own, so the tangents are handed back, one per vertex:
// (x, y, z) a unit vector perpendicular to the vertex normal, w the handedness (1 or -1).

#include <vector>

#include "platform/math/Vector4.h"
#include "platform/render/Mesh.h"

namespace Skarn
{

struct SkarnMeshTangentUtility
{
    // Needs one uv and one normal per vertex; another mesh gets an empty list (logged).
    static std::vector<Platform::Vector4> CalculateMeshTangents(const Platform::Mesh& mesh);
};

} // namespace Skarn
