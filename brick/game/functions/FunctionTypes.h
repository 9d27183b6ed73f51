#pragma once
// The kinds the cell functions are set up with.

#include <array>
#include <cstddef>
#include <string_view>

namespace Talvor::Function
{

enum class EffectiveRange
{
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Cross = 3,
    // A box of side 2 x range around the cell.
    Range = 4,
};

inline constexpr std::array<std::string_view, 5> EFFECTIVE_RANGE_NAMES = {"None", "Horizontal", "Vertical",
                                                                          "Cross", "Range"};

enum class WarpType
{
    In = 0,
    Out = 1,
};

inline constexpr std::array<std::string_view, 2> WARP_TYPE_NAMES = {"In", "Out"};

} // namespace Talvor::Function
