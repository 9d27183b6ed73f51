#pragma once
// Vertex colour setters. Colours are stored one per vertex.

#include <span>
#include <vector>

#include "platform/render/Mesh.h"

namespace Skarn
{

struct SkarnMeshColorUtility
{
    // Every vertex gets the colour.
    static void SetVertexColor(Platform::Mesh& mesh, Platform::Color color);
    // Fills the buffer with the colour and stores it; a buffer not of the vertex count is refused
    // by the mesh (logged).
    static void SetVertexColor(Platform::Mesh& mesh, Platform::Color color,
                               std::span<Platform::Color> colorBuffer);
    // Every vertex's alpha; a mesh without one colour per vertex starts from opaque white. Nothing
    // for a null mesh.
    static void SetVertexColorAlpha(Platform::Mesh* mesh, float alpha);
    // Red, green and blue of every existing colour, alpha kept; a mesh without colours stays so.
    // Nothing for a null mesh.
    static void SetVertexColorIntensity(Platform::Mesh* mesh, float intensity);
    // All zero, one per vertex.
    static std::vector<Platform::Color> CreateVertexColorBuffer(const Platform::Mesh& mesh);
};

} // namespace Skarn
