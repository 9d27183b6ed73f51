/*
 * Reads screen arguments, held as a list of std::any, by index and as the type the caller wants.
 * An absent argument gives the fallback silently; one that is present but of the wrong kind logs a
 * warning first. Numbers of different types pass through a double, and the numeric readers also
 * accept text that spells a number.
 */
#include "brick/game/screens/ScreenArgs.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "brick/framework/Log.h"
#include "platform/core/Format.h"

namespace Talvor::Screens
{

namespace
{
constexpr std::string_view UNREADABLE_WARNING = "Screen argument {0} cannot be read as {1}";
constexpr std::string_view TRUE_TEXT = "true";
constexpr std::string_view FALSE_TEXT = "false";

template <class T> bool Take(const std::any& value, double& out)
{
    // The pointer form of any_cast returns null on a mismatch instead of throwing. It matches the
    // exact type only, which is why ReadNumber tries each kind in turn.
    if (const T* typed = std::any_cast<T>(&value))
    {
        out = static_cast<double>(*typed);
        return true;
    }
    return false;
}

// Any number kind the callers pass, as a double.
bool ReadNumber(const std::any& value, double& out)
{
    // Stops at the first match and leaves out untouched when nothing fits. A bool counts as 1 or
    // 0; 64-bit integers beyond 2^53 may be rounded.
    return Take<int>(value, out) || Take<float>(value, out) || Take<double>(value, out) ||
           Take<long>(value, out) || Take<long long>(value, out) || Take<unsigned>(value, out) ||
           Take<unsigned long>(value, out) || Take<unsigned long long>(value, out) ||
           Take<short>(value, out) || Take<unsigned short>(value, out) || Take<std::int8_t>(value, out) ||
           Take<std::uint8_t>(value, out) || Take<bool>(value, out);
}

// The view points into the argument's own characters, so it must not outlive them.
bool TextOf(const std::any& value, std::string_view& out)
{
    if (const auto* text = std::any_cast<std::string>(&value))
    {
        out = *text;
    }
    else if (const auto* view = std::any_cast<std::string_view>(&value))
    {
        out = *view;
    }
    else if (const auto* chars = std::any_cast<const char*>(&value))
    {
        // A null pointer still counts as text, namely empty text.
        out = *chars ? std::string_view(*chars) : std::string_view();
    }
    else
    {
        return false;
    }
    return true;
}

bool ParseNumber(std::string_view text, double& out)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, out);
    // The whole text must be the number: "12" passes, while "12px", " 12" and empty text fail. The
    // last test rejects "inf" and "nan", which from_chars accepts.
    return error == std::errc() && at == end && std::isfinite(out);
}

int ClampToInt(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    {
        return std::numeric_limits<int>::min();
    }
    // Only values within int's range get here, and the fraction is cut towards zero: 2.9 gives 2
    // and -2.9 gives -2. A value of 3e9 has already become 2147483647.
    return static_cast<int>(value);
}
} // namespace

bool ScreenArgs::Has(std::size_t index) const
{
    // An empty std::any counts as absent, so a caller can skip a position.
    return index < m_args.size() && m_args[index].has_value();
}

bool ScreenArgs::IsText(const std::any& value)
{
    std::string_view text;
    return TextOf(value, text);
}

bool ScreenArgs::ReadInteger(const std::any& value, int& out)
{
    double number = 0.0;
    std::string_view text;
    // Text is parsed only when the value is no number itself.
    if (ReadNumber(value, number) || (TextOf(value, text) && ParseNumber(text, number)))
    {
        out = ClampToInt(number);
        return true;
    }
    return false;
}

void ScreenArgs::Unreadable(std::size_t index, std::string_view kind)
{
    Qel::Log::Warning(Platform::Format(UNREADABLE_WARNING, {static_cast<int>(index), kind}));
}

int ScreenArgs::Int(std::size_t index, int fallback) const
{
    if (!Has(index))
    {
        return fallback;
    }
    int out = 0;
    if (ReadInteger(m_args[index], out))
    {
        return out;
    }
    Unreadable(index, "int");
    return fallback;
}

float ScreenArgs::Float(std::size_t index, float fallback) const
{
    if (!Has(index))
    {
        return fallback;
    }
    double number = 0.0;
    std::string_view text;
    if (ReadNumber(m_args[index], number) || (TextOf(m_args[index], text) && ParseNumber(text, number)))
    {
        return static_cast<float>(number);
    }
    Unreadable(index, "float");
    return fallback;
}

bool ScreenArgs::Bool(std::size_t index, bool fallback) const
{
    if (!Has(index))
    {
        return fallback;
    }
    double number = 0.0;
    if (ReadNumber(m_args[index], number))
    {
        // Any number other than zero is true.
        return number != 0.0;
    }
    std::string_view text;
    if (TextOf(m_args[index], text))
    {
        // Text must be one of the two words, in any case. The text "1" is not accepted, though the
        // number 1 is.
        if (Qel::Detail::EqualsIgnoreCase(text, TRUE_TEXT))
        {
            return true;
        }
        if (Qel::Detail::EqualsIgnoreCase(text, FALSE_TEXT))
        {
            return false;
        }
    }
    Unreadable(index, "bool");
    return fallback;
}

std::string ScreenArgs::Text(std::size_t index, std::string_view fallback) const
{
    if (!Has(index))
    {
        return std::string(fallback);
    }
    std::string_view text;
    if (TextOf(m_args[index], text))
    {
        // Copied, so the result doesn't depend on the argument's lifetime.
        return std::string(text);
    }
    Unreadable(index, "text");
    return std::string(fallback);
}

Qel::UI::Action ScreenArgs::Action(std::size_t index) const
{
    if (!Has(index))
    {
        return {};
    }
    // The stored type must be exactly Action. A bare lambda in the std::any doesn't match and
    // gives the warning and an empty action.
    if (const auto* action = std::any_cast<Qel::UI::Action>(&m_args[index]))
    {
        return *action;
    }
    Unreadable(index, "callback");
    return {};
}

} // namespace Talvor::Screens
