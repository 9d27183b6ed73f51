/*
 * Sums texture-space directions at each vertex, then makes the sums perpendicular to the normals.
 * The first pass solves each triangle for the directions in which the two uv coordinates grow and
 * adds both to its three corners. The second takes the normal's share out of the first sum and
 * uses the other sum only for the handedness sign. The mesh is written once, at the end.
 */
#include "uni/mesh/SkarnMeshTangentUtility.h"

#include <vector>

#include "platform/core/Log.h"

using Platform::Mesh;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector4;

namespace Skarn
{

namespace
{
constexpr const char* MISSING_CHANNELS_WARNING =
    "Tangents need one uv and one normal per vertex; the mesh gets none.";

// Some unit vector perpendicular to n.
Vector3 AnyPerpendicular(Vector3 n)
{
    // The product with Right vanishes when n lies along it, so Up is tried next; a zero n fails
    // both and gets Right.
    Vector3 p = Vector3::Cross(n, Vector3::Right()).Normalized();
    if (p == Vector3::Zero())
    {
        p = Vector3::Cross(n, Vector3::Up()).Normalized();
    }
    return p == Vector3::Zero() ? Vector3::Right() : p;
}
} // namespace

void SkarnMeshTangentUtility::CalculateMeshTangents(Mesh& mesh)
{
    const std::vector<Vector3>& positions = mesh.Vertices();
    const std::vector<Vector2>& uvs = mesh.UVs();
    const std::vector<Vector3>& normals = mesh.Normals();
    const std::vector<int>& triangles = mesh.Triangles();
    const std::size_t count = positions.size();
    if (uvs.size() != count || normals.size() != count || triangles.size() % 3 != 0)
    {
        Platform::Log::Warning(MISSING_CHANNELS_WARNING);
        return;
    }

    std::vector<Vector3> sSums(count);
    std::vector<Vector3> tSums(count);
    for (std::size_t k = 0; k + 2 < triangles.size(); k += 3)
    {
        const auto i1 = static_cast<std::size_t>(triangles[k]);
        const auto i2 = static_cast<std::size_t>(triangles[k + 1]);
        const auto i3 = static_cast<std::size_t>(triangles[k + 2]);
        const Vector3 e1 = positions[i2] - positions[i1];
        const Vector3 e2 = positions[i3] - positions[i1];
        const float s1 = uvs[i2].x - uvs[i1].x;
        const float s2 = uvs[i3].x - uvs[i1].x;
        const float t1 = uvs[i2].y - uvs[i1].y;
        const float t2 = uvs[i3].y - uvs[i1].y;
        const float d = s1 * t2 - s2 * t1;
        // Collinear uvs make d zero, and such a triangle then adds nothing. For uvs (0, 0), (0,
        // 1), (1, 1), d and r are -1, so sdir is e2 - e1, the edge along which x grows.
        const float r = d == 0.0f ? 0.0f : 1.0f / d;
        const Vector3 sdir{(t2 * e1.x - t1 * e2.x) * r, (t2 * e1.y - t1 * e2.y) * r,
                           (t2 * e1.z - t1 * e2.z) * r};
        const Vector3 tdir{(s1 * e2.x - s2 * e1.x) * r, (s1 * e2.y - s2 * e1.y) * r,
                           (s1 * e2.z - s2 * e1.z) * r};
        for (std::size_t i : {i1, i2, i3})
        {
            sSums[i] += sdir;
            tSums[i] += tdir;
        }
    }

    std::vector<Vector4> tangents(count);
    for (std::size_t a = 0; a < count; ++a)
    {
        const Vector3 n = normals[a].Normalized();
        Vector3 t = (sSums[a] - n * Vector3::Dot(n, sSums[a])).Normalized();
        // The sum is zero when no triangle uses the vertex, when its uvs are degenerate or when
        // opposite directions cancel.
        if (t == Vector3::Zero())
        {
            t = AnyPerpendicular(n);
        }
        // Mirrored uvs turn the y direction against cross(n, t) and give -1; a zero sum gives 1.
        const float w = Vector3::Dot(Vector3::Cross(n, t), tSums[a]) < 0.0f ? -1.0f : 1.0f;
        tangents[a] = {t.x, t.y, t.z, w};
    }
    mesh.SetTangents(tangents);
}

} // namespace Skarn
