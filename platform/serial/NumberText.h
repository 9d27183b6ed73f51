#pragma once
// Strict number parsing for texts read from data files: the whole text must be the number, with
// no blanks, no "+" and nothing after it, and it must be in range.

#include <cstdint>
#include <string_view>

namespace Platform::Serial
{

bool ParseInt(std::string_view text, int& out);
bool ParseInt64(std::string_view text, std::int64_t& out);
// Decimal notation with an optional exponent; no "inf" or "nan".
bool ParseFloat(std::string_view text, float& out);

} // namespace Platform::Serial
