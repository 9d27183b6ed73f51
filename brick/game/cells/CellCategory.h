/*
 * Pairs the cell categories with the names that authored data uses; the table is indexed by
 * enumerator value, so both must keep the same order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Talvor
{

enum class CellCategory
{
    Normal = 0,
    Moving = 1,
    Functional = 2,
    Supporter = 3,
    Gimmick = 4,
};

inline constexpr std::array<std::string_view, 5> CELL_CATEGORY_NAMES = {"Normal", "Moving", "Functional",
                                                                        "Supporter", "Gimmick"};

constexpr std::string_view EnumName(CellCategory category)
{
    // A negative or unknown value lands outside the table and gives an empty name.
    const auto index = static_cast<std::size_t>(category);
    return index < CELL_CATEGORY_NAMES.size() ? CELL_CATEGORY_NAMES[index] : std::string_view{};
}

} // namespace Talvor
