#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

namespace Platform
{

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

void Mesh::SetUVs(std::span<const Vector2> uvs)
{
    SetChannel(m_uvs, uvs, "uvs");
}
void Mesh::SetColors(std::span<const Color> colors)
{
    SetChannel(m_colors, colors, "colours");
}
void Mesh::SetNormals(std::span<const Vector3> normals)
{
    SetChannel(m_normals, normals, "normals");
}

void Mesh::SetVertices(std::span<const Vector3> vertices)
{
    m_vertices.assign(vertices.begin(), vertices.end());
    for (int index : m_triangles)
    {
        if (index >= static_cast<int>(m_vertices.size()))
        {
            Log::Error("Mesh \"" + m_name +
                       "\": the triangles use vertices that are gone; they are dropped.");
            m_triangles.clear();
            break;
        }
    }
    ++m_version;
}

bool Mesh::SetTriangles(std::span<const int> triangles)
{
    if (triangles.size() % 3 != 0)
    {
        Log::Error("Mesh \"" + m_name + "\": the triangle list must hold a multiple of 3 indices.");
        return false;
    }
    for (int index : triangles)
    {
        if (index < 0 || index >= static_cast<int>(m_vertices.size()))
        {
            Log::Error("Mesh \"" + m_name + "\": triangle index " + std::to_string(index) +
                       " is out of bounds.");
            return false;
        }
    }
    m_triangles.assign(triangles.begin(), triangles.end());
    RecalculateBounds();
    ++m_version;
    return true;
}

void Mesh::RecalculateBounds()
{
    if (m_vertices.empty())
    {
        m_bounds = Bounds();
        return;
    }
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
    for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3)
    {
        const auto a = static_cast<std::size_t>(m_triangles[i]);
        const auto b = static_cast<std::size_t>(m_triangles[i + 1]);
        const auto c = static_cast<std::size_t>(m_triangles[i + 2]);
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
    m_triangles.clear();
    m_uvs.clear();
    m_colors.clear();
    m_normals.clear();
    m_bounds = Bounds();
    ++m_version;
}

int Mesh::AddBlendShape(std::string_view name)
{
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
