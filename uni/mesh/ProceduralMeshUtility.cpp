/*
 * Turns corner numbers into triangle indices, either appended to a vector or written into a fixed
 * span at a running position. Both forms build their triangles with the same helper, so offset and
 * flip act alike. The span forms check room for the whole shape before the first write, so a
 * refused call changes neither the array nor startIndex.
 */
#include "uni/mesh/ProceduralMeshUtility.h"

#include <array>
#include <string>

#include "platform/core/Log.h"

namespace Skarn
{

namespace
{
constexpr int TRIANGLE_INDICES = 3;
constexpr int QUAD_INDICES = 6;

// Flip swaps the last two corners and keeps the first: 0, 1, 2 with offset 4 gives 4, 5, 6, or
// flipped 4, 6, 5.
std::array<int, TRIANGLE_INDICES> Triangle(int a, int b, int c, int offset, bool flip)
{
    return flip ? std::array<int, 3>{a + offset, c + offset, b + offset}
                : std::array<int, 3>{a + offset, b + offset, c + offset};
}

bool HasRoom(std::span<int> indices, int startIndex, int count)
{
    // The sign test must come first: -1 cast to size_t, plus 3, wraps round to 2 and would pass
    // the size test.
    if (startIndex >= 0 &&
        static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(count) <= indices.size())
    {
        return true;
    }
    Platform::Log::Error("An index array of " + std::to_string(indices.size()) + " has no room for " +
                         std::to_string(count) + " indices at " + std::to_string(startIndex) + ".");
    return false;
}

// Has no bounds check, so callers must pass HasRoom first. startIndex is the caller's own variable
// and ends three further on.
void Write(std::span<int> indices, int& startIndex, const std::array<int, TRIANGLE_INDICES>& triangle)
{
    for (int index : triangle)
    {
        indices[static_cast<std::size_t>(startIndex++)] = index;
    }
}
} // namespace

void ProceduralMeshUtility::AddTriangle(std::vector<int>& indices, int a, int b, int c, int offset, bool flip)
{
    const auto triangle = Triangle(a, b, c, offset, flip);
    indices.insert(indices.end(), triangle.begin(), triangle.end());
}

bool ProceduralMeshUtility::AddTriangle(std::span<int> indices, int& startIndex, int a, int b, int c,
                                        int offset, bool flip)
{
    if (!HasRoom(indices, startIndex, TRIANGLE_INDICES))
    {
        return false;
    }
    Write(indices, startIndex, Triangle(a, b, c, offset, flip));
    return true;
}

void ProceduralMeshUtility::AddQuad(std::vector<int>& indices, int a, int b, int c, int d, int offset,
                                    bool flip)
{
    AddTriangle(indices, a, b, d, offset, flip);
    AddTriangle(indices, d, b, c, offset, flip);
}

bool ProceduralMeshUtility::AddQuad(std::span<int> indices, int& startIndex, int a, int b, int c, int d,
                                    int offset, bool flip)
{
    if (!HasRoom(indices, startIndex, QUAD_INDICES))
    {
        return false;
    }
    // Room for all six was checked above, so the second triangle cannot fail after the first is
    // written.
    Write(indices, startIndex, Triangle(a, b, d, offset, flip));
    Write(indices, startIndex, Triangle(d, b, c, offset, flip));
    return true;
}

void ProceduralMeshUtility::AddQuad(std::vector<int>& indices, int offset, bool flip)
{
    AddQuad(indices, 0, 1, 2, 3, offset, flip);
}

bool ProceduralMeshUtility::AddQuad(std::span<int> indices, int& startIndex, int offset, bool flip)
{
    return AddQuad(indices, startIndex, 0, 1, 2, 3, offset, flip);
}

} // namespace Skarn
