/*
 * Builds whole colour arrays and hands each to the mesh in one call. The uniform setters overwrite
 * everything; the alpha and intensity setters work on a copy of the present colours and store it
 * back.
 */
#include "uni/mesh/SkarnMeshColorUtility.h"

#include <algorithm>

using Platform::Color;
using Platform::Mesh;

namespace Skarn
{

void SkarnMeshColorUtility::SetVertexColor(Mesh& mesh, Color color)
{
    const std::vector<Color> colors(static_cast<std::size_t>(mesh.VertexCount()), color);
    mesh.SetColors(colors);
}

// Reusing a caller's buffer, such as one from CreateVertexColorBuffer, avoids the vector the other
// overload builds at each call.
void SkarnMeshColorUtility::SetVertexColor(Mesh& mesh, Color color, std::span<Color> colorBuffer)
{
    std::fill(colorBuffer.begin(), colorBuffer.end(), color);
    mesh.SetColors(colorBuffer);
}

void SkarnMeshColorUtility::SetVertexColorAlpha(Mesh* mesh, float alpha)
{
    if (!mesh)
    {
        return;
    }
    std::vector<Color> colors = mesh->Colors();
    if (colors.size() != static_cast<std::size_t>(mesh->VertexCount()))
    {
        colors.assign(static_cast<std::size_t>(mesh->VertexCount()), Color::White());
    }
    for (Color& c : colors)
    {
        c.a = alpha;
    }
    mesh->SetColors(colors);
}

void SkarnMeshColorUtility::SetVertexColorIntensity(Mesh* mesh, float intensity)
{
    if (!mesh)
    {
        return;
    }
    // There is no white fallback here, unlike in SetVertexColorAlpha: without colours the loop
    // does nothing and an empty array is stored.
    std::vector<Color> colors = mesh->Colors();
    for (Color& c : colors)
    {
        c.r = c.g = c.b = intensity;
    }
    mesh->SetColors(colors);
}

std::vector<Color> SkarnMeshColorUtility::CreateVertexColorBuffer(const Mesh& mesh)
{
    return std::vector<Color>(static_cast<std::size_t>(mesh.VertexCount()));
}

} // namespace Skarn
