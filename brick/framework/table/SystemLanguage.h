#pragma once
// The device languages the text table knows of. Only the first sixteen have texts of their own;
// the rest read the English texts.

#include <array>
#include <cstddef>
#include <string_view>

namespace Qel::Table
{

enum class SystemLanguage
{
    English,
    Korean,
    Japanese,
    ChineseTraditional,
    ChineseSimplified,
    Spanish,
    German,
    French,
    Vietnamese,
    Italian,
    Russian,
    Indonesian,
    Turkish,
    Portuguese,
    Arabic,
    Thai,
    Chinese,
    Unknown,
};

inline constexpr std::array<std::string_view, 18> SYSTEM_LANGUAGE_NAMES = {
    "English", "Korean",     "Japanese", "ChineseTraditional", "ChineseSimplified",
    "Spanish", "German",     "French",   "Vietnamese",         "Italian",
    "Russian", "Indonesian", "Turkish",  "Portuguese",         "Arabic",
    "Thai",    "Chinese",    "Unknown",
};
static_assert(SYSTEM_LANGUAGE_NAMES.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

constexpr std::string_view EnumName(SystemLanguage language)
{
    const auto index = static_cast<std::size_t>(language);
    return index < SYSTEM_LANGUAGE_NAMES.size() ? SYSTEM_LANGUAGE_NAMES[index] : std::string_view{};
}

} // namespace Qel::Table
