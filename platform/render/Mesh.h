#pragma once
// A mesh built at run time. Positions, normals, tangents, two uv sets, colours and bone weights
// run per vertex; the indices are split into sub-meshes, each with its topology (triangles by
// default, three indices per triangle, clockwise seen from the front). Bind poses are one matrix
// per bone. Meshes are shared data (std::shared_ptr<Mesh>); a mesh filter's own copy comes from
// MeshFilter::GetMesh.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Math.h"

namespace Platform
{

// How a sub-mesh's indices are read.
enum class MeshTopology
{
    Triangles,
    Quads,
    Lines,
    LineStrip,
    Points,
};

// Up to four bones moving a vertex, with their weights.
struct BoneWeight
{
    int boneIndex0{0};
    int boneIndex1{0};
    int boneIndex2{0};
    int boneIndex3{0};
    float weight0{0.0f};
    float weight1{0.0f};
    float weight2{0.0f};
    float weight3{0.0f};
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

class Mesh
{
public:
    explicit Mesh(std::string_view name = {}) : m_name(name) {}

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }

    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    // Fewer vertices than the indices use drops the indices of every sub-mesh (logged).
    void SetVertices(std::span<const Vector3> vertices);
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }

    // The triangles of every sub-mesh of triangle topology, in sub-mesh order.
    const std::vector<int>& Triangles() const { return m_triangles; }
    // The whole mesh as one sub-mesh of these triangles. A count that is not a multiple of 3, or
    // an index outside the vertices, is refused (logged) and leaves the indices as they were.
    // Bounds are recalculated.
    bool SetTriangles(std::span<const int> triangles);
    // One sub-mesh's indices as triangles.
    bool SetTriangles(std::span<const int> triangles, int subMesh);

    // At least 1. Sub-meshes added are empty triangle lists; those dropped take their indices along.
    int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int count);
    // A sub-mesh's indices read in the given topology: a count that does not fit it (3 per
    // triangle, 4 per quad, 2 per line), an index outside the vertices or a sub-mesh that does not
    // exist is refused (logged). Bounds are recalculated.
    bool SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh);
    // Empty for a sub-mesh that does not exist.
    const std::vector<int>& GetIndices(int subMesh) const;
    MeshTopology GetTopology(int subMesh) const;

    // Per-vertex channels need one value per vertex (or none); others are refused (logged).
    const std::vector<Vector2>& UVs() const { return m_uvs; }
    void SetUVs(std::span<const Vector2> uvs);
    // The second uv set.
    const std::vector<Vector2>& UV2s() const { return m_uv2s; }
    void SetUV2s(std::span<const Vector2> uvs);
    const std::vector<Color>& Colors() const { return m_colors; }
    void SetColors(std::span<const Color> colors);
    // The same colours in bytes: read rounded from the float ones, stored as c / 255.
    std::vector<Color32> Colors32() const;
    void SetColors32(std::span<const Color32> colors);
    const std::vector<Vector3>& Normals() const { return m_normals; }
    void SetNormals(std::span<const Vector3> normals);
    // (x, y, z) along the first uv set's u, w the handedness (1 or -1).
    const std::vector<Vector4>& Tangents() const { return m_tangents; }
    void SetTangents(std::span<const Vector4> tangents);
    const std::vector<BoneWeight>& BoneWeights() const { return m_boneWeights; }
    void SetBoneWeights(std::span<const BoneWeight> weights);
    // One matrix per bone, of any count.
    const std::vector<Matrix4x4>& BindPoses() const { return m_bindPoses; }
    void SetBindPoses(std::span<const Matrix4x4> poses);

    const Bounds& GetBounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds) { m_bounds = bounds; }
    // The box around every vertex (an empty box at the origin without vertices).
    void RecalculateBounds();
    // Each vertex's normal: the normalised sum of the (area-weighted) normals of its triangles.
    void RecalculateNormals();
    // Empties every channel, the bind poses and the indices (one empty sub-mesh is left);
    // capacity is kept for rebuilding.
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
    struct SubMesh
    {
        std::vector<int> indices;
        MeshTopology topology{MeshTopology::Triangles};
    };

    template <class T> void SetChannel(std::vector<T>& channel, std::span<const T> values, const char* what);
    bool IndicesFit(std::span<const int> indices, MeshTopology topology) const;
    // Rebuilds the triangle list from the sub-meshes.
    void CollectTriangles();

    std::string m_name;
    std::vector<Vector3> m_vertices;
    std::vector<SubMesh> m_subMeshes{1};
    std::vector<int> m_triangles;
    std::vector<Vector2> m_uvs;
    std::vector<Vector2> m_uv2s;
    std::vector<Color> m_colors;
    std::vector<Vector3> m_normals;
    std::vector<Vector4> m_tangents;
    std::vector<BoneWeight> m_boneWeights;
    std::vector<Matrix4x4> m_bindPoses;
    std::vector<std::string> m_blendShapes;
    Bounds m_bounds;
    std::uint32_t m_version{0};
};

} // namespace Platform
