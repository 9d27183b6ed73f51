#pragma once
// Index writers for triangles and quads. The offset is added to every written index; flip reverses
// the winding. The array forms write at startIndex and advance it; an array without room for the
// whole shape is left alone (logged) and the call answers false.

#include <span>
#include <vector>

namespace Skarn
{

struct ProceduralMeshUtility
{
    static void AddTriangle(std::vector<int>& indices, int a, int b, int c, int offset, bool flip);
    static bool AddTriangle(std::span<int> indices, int& startIndex, int a, int b, int c, int offset,
                            bool flip);
    // The triangles (a, b, d) and (d, b, c): for a quad listed clockwise, two clockwise triangles
    // sharing the diagonal b-d.
    static void AddQuad(std::vector<int>& indices, int a, int b, int c, int d, int offset, bool flip);
    static bool AddQuad(std::span<int> indices, int& startIndex, int a, int b, int c, int d, int offset,
                        bool flip);
    // The quad 0, 1, 2, 3.
    static void AddQuad(std::vector<int>& indices, int offset, bool flip);
    static bool AddQuad(std::span<int> indices, int& startIndex, int offset, bool flip);
};

} // namespace Skarn
