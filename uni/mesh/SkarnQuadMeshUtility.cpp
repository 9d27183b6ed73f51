/*
 * Places four corners half the size from the centre in the axis frame and passes them, with fixed
 * uvs and triangles, to the shared face writer. CreateQuadMesh does the same to a new mesh.
 */
#include "uni/mesh/SkarnQuadMeshUtility.h"

#include <array>

#include "uni/mesh/SkarnFaceBuilder.h"

using Platform::Mesh;
using Platform::Vector2;
using Platform::Vector3;

namespace Skarn
{

void SkarnQuadMeshUtility::MakeIntoAQuadMesh(Mesh& mesh, EMeshCreationAxis axis, Vector2 localSize,
                                             Vector2 localOffset)
{
    static constexpr std::array<int, 6> TRIANGLES{0, 1, 2, 0, 2, 3};
    static constexpr std::array<Vector2, 4> UVS{Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f),
                                                Vector2(1.0f, 0.0f)};
    const auto [u, v, n] = SkarnMeshCreationUtility::GetMeshCreationAxisVectors(axis);
    const Vector2 h = localSize * 0.5f;
    // Facing Up with size (2, 4), h is (1, 2), so the first corner is -Right - 2 Forward and the
    // third Right + 2 Forward. The order must match UVS and TRIANGLES.
    const std::array<Vector3, 4> vertices{-u * h.x - v * h.y, -u * h.x + v * h.y, u * h.x + v * h.y,
                                          u * h.x - v * h.y};
    Detail::WriteFace(mesh, vertices, UVS, TRIANGLES, u * localOffset.x + v * localOffset.y);
}

std::shared_ptr<Mesh> SkarnQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis axis, Vector2 localSize,
                                                           Vector2 localOffset)
{
    auto mesh = std::make_shared<Mesh>();
    MakeIntoAQuadMesh(*mesh, axis, localSize, localOffset);
    return mesh;
}

} // namespace Skarn
