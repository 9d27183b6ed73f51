#pragma once
// Shared by the quad and triangle builders: one flat face written into a mesh.

#include <span>

#include "platform/render/Mesh.h"

namespace Skarn::Detail
{

// Replaces the mesh's vertices (moved by offset), uvs and triangles, then recalculates normals and
// bounds.
void WriteFace(Platform::Mesh& mesh, std::span<const Platform::Vector3> vertices,
               std::span<const Platform::Vector2> uvs, std::span<const int> triangles,
               Platform::Vector3 offset);

} // namespace Skarn::Detail
