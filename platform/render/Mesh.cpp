/*
 * Holds vertex data and sub-mesh indices and checks them against each other as they are set.
 * Vertices have to come first, since SetChannel and IndicesFit measure everything against the
 * current vertex count. Accepted indices go into a sub-mesh, from which CollectTriangles rebuilds
 * the flat triangle list that RecalculateNormals walks. Refused input is logged and changes
 * nothing.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

namespace Platform
{

// An empty list is accepted and clears the channel; otherwise the count must equal the vertex
// count, so 3 uvs for 4 vertices are refused. The text in what is used only in the log message.
template <class T> void Mesh::SetChannel(std::vector<T>& channel, std::span<const T> values, const char* what)
{
    if (!values.empty() && values.size() != m_vertices.size())
    {
        Log::Error("Mesh \"" + m_name + "\": " + std::to_string(values.size()) + " " + what + " for " +
                   std::to_string(m_vertices.size()) + " vertices.");
        return;
    }
    channel.assign(values.begin(), values.end());
    ++m_version;
}

namespace
{
// Indices per primitive of each topology; 1 for those read as a run.
std::size_t IndicesPerPrimitive(MeshTopology topology)
{
    switch (topology)
    {
    case MeshTopology::Triangles:
        return 3;
    case MeshTopology::Quads:
        return 4;
    case MeshTopology::Lines:
        return 2;
    case MeshTopology::LineStrip:
    case MeshTopology::Points:
        break;
    }
    // With 1 the remainder test in IndicesFit passes for a list of any length.
    return 1;
}

// GetIndices returns a reference, so its empty result has to be an object that outlives the call.
const std::vector<int>& NoIndices()
{
    static const std::vector<int> s_none;
    return s_none;
}
} // namespace

void Mesh::SetUVs(std::span<const Vector2> uvs)
{
    SetChannel(m_uvs, uvs, "uvs");
}
void Mesh::SetUV2s(std::span<const Vector2> uvs)
{
    SetChannel(m_uv2s, uvs, "second-set uvs");
}
void Mesh::SetColors(std::span<const Color> colors)
{
    SetChannel(m_colors, colors, "colours");
}
std::vector<Color32> Mesh::Colors32() const
{
    return {m_colors.begin(), m_colors.end()};
}
void Mesh::SetColors32(std::span<const Color32> colors)
{
    // Converted first so that SetColors does the count check and the version change.
    const std::vector<Color> converted(colors.begin(), colors.end());
    SetColors(converted);
}
void Mesh::SetNormals(std::span<const Vector3> normals)
{
    SetChannel(m_normals, normals, "normals");
}
void Mesh::SetTangents(std::span<const Vector4> tangents)
{
    SetChannel(m_tangents, tangents, "tangents");
}
void Mesh::SetBoneWeights(std::span<const BoneWeight> weights)
{
    SetChannel(m_boneWeights, weights, "bone weights");
}
void Mesh::SetBindPoses(std::span<const Matrix4x4> poses)
{
    m_bindPoses.assign(poses.begin(), poses.end());
    ++m_version;
}

void Mesh::SetVertices(std::span<const Vector3> vertices)
{
    m_vertices.assign(vertices.begin(), vertices.end());
    for (const SubMesh& subMesh : m_subMeshes)
    {
        for (int index : subMesh.indices)
        {
            // Only the upper end needs a test, because IndicesFit already refused negative
            // indices. With 3 vertices left, an index of 2 stays valid and 3 drops all the lists.
            if (index >= static_cast<int>(m_vertices.size()))
            {
                Log::Error("Mesh \"" + m_name +
                           "\": the indices use vertices that are gone; they are dropped.");
                // This clears the very list the outer loops are walking, so the method has to
                // return without going on with them.
                for (SubMesh& dropped : m_subMeshes)
                {
                    dropped.indices.clear();
                }
                CollectTriangles();
                ++m_version;
                return;
            }
        }
    }
    ++m_version;
}

bool Mesh::IndicesFit(std::span<const int> indices, MeshTopology topology) const
{
    const std::size_t per = IndicesPerPrimitive(topology);
    // Seven indices read as triangles leave a remainder of 1 and are refused; an empty list always
    // fits.
    if (indices.size() % per != 0)
    {
        Log::Error("Mesh \"" + m_name + "\": the index list must hold a multiple of " + std::to_string(per) +
                   " indices.");
        return false;
    }
    for (int index : indices)
    {
        if (index < 0 || index >= static_cast<int>(m_vertices.size()))
        {
            Log::Error("Mesh \"" + m_name + "\": index " + std::to_string(index) + " is out of bounds.");
            return false;
        }
    }
    return true;
}

void Mesh::CollectTriangles()
{
    m_triangles.clear();
    for (const SubMesh& subMesh : m_subMeshes)
    {
        if (subMesh.topology == MeshTopology::Triangles)
        {
            // Indices are appended without an offset because all sub-meshes index the same vertex
            // array. Quads, lines and points add nothing here, so they have no part in
            // RecalculateNormals.
            m_triangles.insert(m_triangles.end(), subMesh.indices.begin(), subMesh.indices.end());
        }
    }
}

bool Mesh::SetTriangles(std::span<const int> triangles)
{
    // Checked before the resize, because a refusal must leave the other sub-meshes in place.
    // SetIndices runs the same check again, and by then it passes.
    if (!IndicesFit(triangles, MeshTopology::Triangles))
    {
        return false;
    }
    m_subMeshes.resize(1);
    return SetIndices(triangles, MeshTopology::Triangles, 0);
}

bool Mesh::SetTriangles(std::span<const int> triangles, int subMesh)
{
    return SetIndices(triangles, MeshTopology::Triangles, subMesh);
}

void Mesh::SetSubMeshCount(int count)
{
    // Keeping at least one sub-mesh means index 0 always exists, which SetTriangles and Clear rely
    // on.
    m_subMeshes.resize(static_cast<std::size_t>(count < 1 ? 1 : count));
    CollectTriangles();
    ++m_version;
}

bool Mesh::SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh)
{
    if (subMesh < 0 || subMesh >= SubMeshCount())
    {
        Log::Error("Mesh \"" + m_name + "\": there is no sub-mesh " + std::to_string(subMesh) + ".");
        return false;
    }
    if (!IndicesFit(indices, topology))
    {
        return false;
    }
    SubMesh& target = m_subMeshes[static_cast<std::size_t>(subMesh)];
    target.indices.assign(indices.begin(), indices.end());
    target.topology = topology;
    // The triangle list is derived from the sub-meshes, so each change to their indices, topology
    // or number has to be followed by this call.
    CollectTriangles();
    RecalculateBounds();
    ++m_version;
    return true;
}

const std::vector<int>& Mesh::GetIndices(int subMesh) const
{
    return subMesh >= 0 && subMesh < SubMeshCount() ? m_subMeshes[static_cast<std::size_t>(subMesh)].indices
                                                    : NoIndices();
}

MeshTopology Mesh::GetTopology(int subMesh) const
{
    return subMesh >= 0 && subMesh < SubMeshCount() ? m_subMeshes[static_cast<std::size_t>(subMesh)].topology
                                                    : MeshTopology::Triangles;
}

void Mesh::RecalculateBounds()
{
    if (m_vertices.empty())
    {
        m_bounds = Bounds();
        return;
    }
    // Growing from the first vertex rather than from a default box keeps the origin out: x values
    // of 2 and 4 give a box from 2 to 4, not from 0 to 4.
    Bounds b(m_vertices.front(), Vector3::Zero());
    for (const Vector3& v : m_vertices)
    {
        b.Encapsulate(v);
    }
    m_bounds = b;
}

void Mesh::RecalculateNormals()
{
    m_normals.assign(m_vertices.size(), Vector3::Zero());
    // Written as i + 2 < size because size - 2 would wrap around for an empty list.
    for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3)
    {
        const auto a = static_cast<std::size_t>(m_triangles[i]);
        const auto b = static_cast<std::size_t>(m_triangles[i + 1]);
        const auto c = static_cast<std::size_t>(m_triangles[i + 2]);
        // The cross product is left unnormalised: its length is twice the triangle's area, so a
        // triangle of area 3 pulls on a shared vertex three times as hard as one of area 1.
        const Vector3 face = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        m_normals[a] += face;
        m_normals[b] += face;
        m_normals[c] += face;
    }
    for (Vector3& n : m_normals)
    {
        n = n.Normalized();
    }
    ++m_version;
}

void Mesh::Clear()
{
    m_vertices.clear();
    // Shrinks to one sub-mesh but keeps that one's index storage, then resets its topology, which
    // may have been changed by SetIndices.
    m_subMeshes.resize(1);
    m_subMeshes.front().indices.clear();
    m_subMeshes.front().topology = MeshTopology::Triangles;
    m_triangles.clear();
    m_uvs.clear();
    m_uv2s.clear();
    m_colors.clear();
    m_normals.clear();
    m_tangents.clear();
    m_boneWeights.clear();
    m_bindPoses.clear();
    m_bounds = Bounds();
    ++m_version;
}

int Mesh::AddBlendShape(std::string_view name)
{
    // Names are unique: adding "a", "b" and "a" again gives 0, 1 and 0. Shapes are only ever
    // appended, so an index once returned keeps its meaning.
    const int existing = GetBlendShapeIndex(name);
    if (existing >= 0)
    {
        return existing;
    }
    m_blendShapes.emplace_back(name);
    return static_cast<int>(m_blendShapes.size()) - 1;
}

int Mesh::GetBlendShapeIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_blendShapes.size(); ++i)
    {
        if (m_blendShapes[i] == name)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string_view Mesh::GetBlendShapeName(int index) const
{
    if (index < 0 || index >= BlendShapeCount())
    {
        return {};
    }
    return m_blendShapes[static_cast<std::size_t>(index)];
}

} // namespace Platform
