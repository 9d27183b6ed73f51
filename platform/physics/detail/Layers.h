#pragma once
// Checks shared by the 2D and 3D layer matrices.

#include <cstdint>

namespace Platform::Detail
{

// A layer number in 0..31; anything else is logged and refused.
bool ValidLayer(int layer);

// The matrix row with the column's bit set (the layers meet) or cleared.
constexpr std::uint32_t WithLayer(std::uint32_t row, int column, bool meet)
{
    const std::uint32_t bit = 1u << column;
    return meet ? row | bit : row & ~bit;
}

} // namespace Platform::Detail
