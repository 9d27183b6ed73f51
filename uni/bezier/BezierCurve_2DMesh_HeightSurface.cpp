/*
 * Builds a strip mesh from the curve's sampled line down to a level bottom row, with an extra row
 * for the skin when there is one. UpdateMesh samples the curve, fills vertices and indices, then
 * colours, and uploads them to a mesh object that it keeps and reuses. FillColors sizes its list
 * from the vertices, so it must follow FillVertices, and both rely on the same row order. The
 * curve handle is not looked up here, and without it no mesh is built.
 */
#include "uni/bezier/BezierCurve_2DMesh_HeightSurface.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color32.h"
#include "uni/mesh/ProceduralMeshUtility.h"

using Platform::Color;
using Platform::Vector3;

namespace UniUtilities
{

namespace
{
// The colours go through 32-bit form, as a mesh stores them.
Color Quantized(Color c)
{
    return Platform::Color32(c);
}

bool IsMeshName(const std::string& name, const std::string& objectName)
{
    constexpr std::string_view SUFFIX = BezierCurve_2DMesh_HeightSurface::MESH_NAME_SUFFIX;
    // Compares in place, so the joined name is built only when it has to change. The size test
    // rules out names with extra text between the two parts.
    return name.size() == objectName.size() + SUFFIX.size() && name.starts_with(objectName) &&
           name.ends_with(SUFFIX);
}
} // namespace

void BezierCurve_2DMesh_HeightSurface::OnCreated()
{
    meshFilter = GetComponent<Platform::MeshFilter>();
    UpdateMesh();
}

void BezierCurve_2DMesh_HeightSurface::OnEnabled()
{
    UpdateMesh();
}

void BezierCurve_2DMesh_HeightSurface::OnFrame()
{
    // Looked up again so that a filter added or replaced after creation is used.
    meshFilter = GetComponent<Platform::MeshFilter>();
    UpdateMesh();
}

void BezierCurve_2DMesh_HeightSurface::FillVertices(int n)
{
    const Platform::Transform& local = GetTransform();
    const Vector3 skin{0.0f, skinThickness, 0.0f};
    const auto count = static_cast<std::size_t>(n);
    m_vertices.resize(count * (HasSkin() ? 3 : 2));
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vector3 l = local.InverseTransformPoint(m_curveVertices[i]);
        // bottomHeight is a height in local space, not a depth below the curve, so this row stays
        // level while the curve rises and falls.
        const Vector3 bottom{l.x, bottomHeight, l.z};
        if (!HasSkin())
        {
            m_vertices[i] = l;
            m_vertices[count + i] = bottom;
            continue;
        }
        // The skin's shifted line goes above or below the curve by the sign of its thickness, and
        // the upper one is stored first. For a curve height of 5, thickness 1 gives rows at 6 and
        // 5, and thickness -1 gives 5 and 4.
        m_vertices[i] = skinThickness > 0.0f ? l + skin : l;
        m_vertices[count + i] = skinThickness > 0.0f ? l : l + skin;
        m_vertices[2 * count + i] = bottom;
    }

    // An empty curve would give -1, which becomes a huge size in the cast below.
    const int quadsPerRow = std::max(n - 1, 0);
    m_indices.resize(static_cast<std::size_t>(quadsPerRow) * (HasSkin() ? 12 : 6));
    int start = 0;
    for (int i = 0; i < quadsPerRow; ++i)
    {
        // Row r of column i sits at r * n + i. With n = 4 the first column joins vertices 0, 1, 5,
        // 4 and, with a skin, 4, 5, 9, 8.
        Skarn::ProceduralMeshUtility::AddQuad(m_indices, start, i, i + 1, n + i + 1, n + i, 0, flip);
        if (HasSkin())
        {
            Skarn::ProceduralMeshUtility::AddQuad(m_indices, start, n + i, n + i + 1, 2 * n + i + 1,
                                                  2 * n + i, 0, flip);
        }
    }
}

void BezierCurve_2DMesh_HeightSurface::FillColors(int n)
{
    const auto count = static_cast<std::size_t>(n);
    m_colors.resize(m_vertices.size());
    switch (vertexColorMode)
    {
    case EVertexColorMode::None:
        m_colors.clear();
        return;
    case EVertexColorMode::Uniform:
        std::fill(m_colors.begin(), m_colors.end(), Quantized(uniformColor));
        return;
    case EVertexColorMode::Gradient:
    {
        // Rows top to bottom; the skin row, when there is one, comes first whatever its side.
        const Color rows[3] = {HasSkin() ? skinColor : topColor, HasSkin() ? topColor : bottomColor,
                               bottomColor};
        for (std::size_t i = 0; i < m_colors.size(); ++i)
        {
            // Integer division finds the row: with count 4, vertices 0 to 3 are row 0, 4 to 7 row
            // 1 and 8 to 11 row 2. An empty curve has no colours, so the loop does not run and
            // never divides by 0.
            m_colors[i] = Quantized(rows[i / count]);
        }
        return;
    }
    }
    std::fill(m_colors.begin(), m_colors.end(), Color::Clear());
}

void BezierCurve_2DMesh_HeightSurface::UpdateMesh()
{
    const BezierCurve* curve = bezierCurve.Get();
    Platform::MeshFilter* filter = meshFilter.Get();
    if (!curve || !filter)
    {
        return;
    }
    if (mesh)
    {
        // With mode None no colours are uploaded below, so those of an earlier mode have to go
        // here.
        mesh->Clear();
    }
    else
    {
        mesh = std::make_shared<Platform::Mesh>();
    }

    curve->ComputeVertices(m_curveVertices);
    const int n = static_cast<int>(m_curveVertices.size());
    FillVertices(n);
    FillColors(n);

    mesh->SetVertices(m_vertices);
    mesh->SetTriangles(m_indices);
    if (vertexColorMode != EVertexColorMode::None)
    {
        mesh->SetColors(m_colors);
    }
    // Normals follow from positions and triangles, so both must be set first.
    mesh->RecalculateNormals();
    const std::string& objectName = GetSceneObject().GetName();
    if (!IsMeshName(mesh->Name(), objectName))
    {
        mesh->SetName(objectName + std::string(MESH_NAME_SUFFIX));
    }
    filter->SetSharedMesh(mesh);
}

} // namespace UniUtilities
