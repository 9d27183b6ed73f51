#pragma once
// A mesh made of one triangle facing an axis direction, apex at the top middle, centred on the
// local origin (moved by the local offset, in the face's own right and up directions). An
// equilateral triangle of size (1, 1) is the one inscribed in the circle of radius 0.5.

#include <memory>

#include "platform/render/Mesh.h"
#include "uni/mesh/SkarnMeshCreationUtility.h"

namespace Skarn
{

// Unknown values build the equilateral triangle.
enum class ETriangleType
{
    Isoceles = 0,
    Equilateral = 1,
};

struct SkarnTriangleMeshUtility
{
    // Replaces the vertices, triangles and uvs, then recalculates normals and bounds.
    static void MakeIntoATriangleMesh(ETriangleType type, Platform::Mesh& mesh, EMeshCreationAxis axis,
                                      Platform::Vector2 localSize = Platform::Vector2::One(),
                                      Platform::Vector2 localOffset = Platform::Vector2::Zero());
    static std::shared_ptr<Platform::Mesh>
    CreateTriangleMesh(ETriangleType type, EMeshCreationAxis axis,
                       Platform::Vector2 localSize = Platform::Vector2::One(),
                       Platform::Vector2 localOffset = Platform::Vector2::Zero());
};

} // namespace Skarn
