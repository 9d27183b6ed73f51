#pragma once
// A triangle mesh built at run time. Positions, normals, uvs and colours run per vertex; triangles
// are indices into them, three per triangle, clockwise seen from the front. Meshes are shared data
// (std::shared_ptr<Mesh>); a mesh filter's own copy comes from MeshFilter::GetMesh.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace Platform
{

class Mesh
{
public:
    explicit Mesh(std::string_view name = {}) : m_name(name) {}

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }

    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    // Fewer vertices than the triangles use drops the triangles (logged).
    void SetVertices(std::span<const Vector3> vertices);
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    const std::vector<int>& Triangles() const { return m_triangles; }
    // A count that is not a multiple of 3, or an index outside the vertices, is refused (logged)
    // and leaves the triangles as they were. Bounds are recalculated.
    bool SetTriangles(std::span<const int> triangles);
    const std::vector<Vector2>& UVs() const { return m_uvs; }
    // Per-vertex channels need one value per vertex (or none); others are refused (logged).
    void SetUVs(std::span<const Vector2> uvs);
    const std::vector<Color>& Colors() const { return m_colors; }
    void SetColors(std::span<const Color> colors);
    const std::vector<Vector3>& Normals() const { return m_normals; }
    void SetNormals(std::span<const Vector3> normals);

    const Bounds& GetBounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds) { m_bounds = bounds; }
    // The box around every vertex (an empty box at the origin without vertices).
    void RecalculateBounds();
    // Each vertex's normal: the normalised sum of the (area-weighted) normals of its triangles.
    void RecalculateNormals();
    // Empties every channel and the triangles; capacity is kept for rebuilding.
    void Clear();

    // Blend shapes by name; the weights live on the skinned renderer.
    int AddBlendShape(std::string_view name);
    int BlendShapeCount() const { return static_cast<int>(m_blendShapes.size()); }
    // -1 when there is none of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    std::string_view GetBlendShapeName(int index) const;

    // Changes with every edit, so the front end knows when to upload again.
    std::uint32_t Version() const { return m_version; }

private:
    template <class T> void SetChannel(std::vector<T>& channel, std::span<const T> values, const char* what);

    std::string m_name;
    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
    std::vector<Vector2> m_uvs;
    std::vector<Color> m_colors;
    std::vector<Vector3> m_normals;
    std::vector<std::string> m_blendShapes;
    Bounds m_bounds;
    std::uint32_t m_version{0};
};

} // namespace Platform
