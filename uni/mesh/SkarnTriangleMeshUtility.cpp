/*
 * Computes three corners in the axis frame, by a rule that depends on the triangle type, and
 * passes them to the shared face writer. Both types use the same uvs and corner order: base left,
 * apex, base right.
 */
#include "uni/mesh/SkarnTriangleMeshUtility.h"

#include <array>

#include "uni/mesh/SkarnFaceBuilder.h"

using Platform::Mesh;
using Platform::Vector2;
using Platform::Vector3;

namespace Skarn
{

namespace
{
// cos 30 and sin 30: the base corners of the triangle inscribed in a circle, apex at the top.
constexpr float EQUILATERAL_HALF_BASE = 0.8660254f;
constexpr float EQUILATERAL_BASE_DROP = 0.5f;
} // namespace

void SkarnTriangleMeshUtility::MakeIntoATriangleMesh(ETriangleType type, Mesh& mesh, EMeshCreationAxis axis,
                                                     Vector2 localSize, Vector2 localOffset)
{
    static constexpr std::array<int, 3> TRIANGLES{0, 1, 2};
    static constexpr std::array<Vector2, 3> UVS{Vector2(0.0f, 0.0f), Vector2(0.5f, 1.0f),
                                                Vector2(1.0f, 0.0f)};
    const auto [u, v, n] = SkarnMeshCreationUtility::GetMeshCreationAxisVectors(axis);
    const Vector2 h = localSize * 0.5f;
    std::array<Vector3, 3> vertices{};
    if (type == ETriangleType::Isoceles)
    {
        // The base spans the full width and the apex the full height: size (2, 2) gives (-1, -1),
        // (0, 1), (1, -1) along u and v.
        vertices = {-u * h.x - v * h.y, v * h.y, u * h.x - v * h.y};
    }
    else
    {
        // At size (1, 1) the base corners lie 0.433 to each side and 0.25 below the centre, the
        // apex 0.5 above, so each side is 0.866 long. Unequal sizes stretch the shape.
        vertices = {-u * h.x * EQUILATERAL_HALF_BASE - v * h.y * EQUILATERAL_BASE_DROP, v * h.y,
                    u * h.x * EQUILATERAL_HALF_BASE - v * h.y * EQUILATERAL_BASE_DROP};
    }
    Detail::WriteFace(mesh, vertices, UVS, TRIANGLES, u * localOffset.x + v * localOffset.y);
}

std::shared_ptr<Mesh> SkarnTriangleMeshUtility::CreateTriangleMesh(ETriangleType type, EMeshCreationAxis axis,
                                                                   Vector2 localSize, Vector2 localOffset)
{
    auto mesh = std::make_shared<Mesh>();
    MakeIntoATriangleMesh(type, *mesh, axis, localSize, localOffset);
    return mesh;
}

} // namespace Skarn
