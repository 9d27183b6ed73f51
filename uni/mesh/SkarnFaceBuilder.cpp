/*
 * Shifts the corners into a local array, leaving the caller's data untouched, then replaces the
 * mesh's geometry with them.
 */
#include "uni/mesh/SkarnFaceBuilder.h"

#include <array>

namespace Skarn::Detail
{

void WriteFace(Platform::Mesh& mesh, std::span<const Platform::Vector3> vertices,
               std::span<const Platform::Vector2> uvs, std::span<const int> triangles,
               Platform::Vector3 offset)
{
    constexpr std::size_t MAX_FACE_VERTICES = 4;
    std::array<Platform::Vector3, MAX_FACE_VERTICES> moved{};
    for (std::size_t i = 0; i < vertices.size() && i < MAX_FACE_VERTICES; ++i)
    {
        moved[i] = vertices[i] + offset;
    }
    // Old triangles first, so that fewer vertices than before drop nothing noisily.
    mesh.SetTriangles({});
    mesh.SetVertices(std::span<const Platform::Vector3>(moved.data(), vertices.size()));
    mesh.SetUVs(uvs);
    mesh.SetTriangles(triangles);
    // Normals and bounds are derived from the stored geometry, so these calls must follow the
    // setters; earlier, they would describe the old face.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

} // namespace Skarn::Detail
