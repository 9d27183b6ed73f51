/*
 * Parses a whole text as an int, a 64-bit int or a float through std::from_chars, leaving the
 * caller's output untouched on failure.
 */
#include "platform/serial/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Platform::Serial
{

namespace
{
template <class T> bool ParseWhole(std::string_view text, T& out)
{
    if (text.empty())
    {
        return false;
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "12a" from_chars succeeds and stops after "12", so the end is checked too.
    if (error != std::errc() || end != text.data() + text.size())
    {
        return false;
    }
    out = value;
    return true;
}
} // namespace

bool ParseInt(std::string_view text, int& out)
{
    return ParseWhole(text, out);
}

bool ParseInt64(std::string_view text, std::int64_t& out)
{
    return ParseWhole(text, out);
}

bool ParseFloat(std::string_view text, float& out)
{
    float value = 0.0f;
    // from_chars accepts "inf" and "nan", hence the extra test.
    if (!ParseWhole(text, value) || !std::isfinite(value))
    {
        return false;
    }
    out = value;
    return true;
}

} // namespace Platform::Serial
