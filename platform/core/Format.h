#pragma once
// Composite formatting with the patterns the screens use ("{0:n0}", "x {0:n0}", "{0:00}",
// "{0:P1}", "{0:0.0}", "{1,5}"), always with English group (',') and decimal ('.') separators.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Platform
{

class FormatArg
{
public:
    FormatArg(int v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(long v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(long long v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long long v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(float v) : m_value(static_cast<double>(v)), m_single(true) {}
    FormatArg(double v) : m_value(v) {}
    FormatArg(bool v) : m_value(std::string(v ? "True" : "False")) {}
    FormatArg(const char* v) : m_value(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : m_value(std::string(v)) {}
    FormatArg(const std::string& v) : m_value(v) {}

    std::string Render(std::string_view spec) const;

private:
    std::variant<std::int64_t, double, std::string> m_value;
    bool m_single{false};
};

// Malformed patterns give the pattern text back with the bad item left as it stands.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... Args> std::string Format(std::string_view pattern, const Args&... args)
{
    return Format(pattern, {FormatArg(args)...});
}

// One value with a format string such as "n0", "N2", "F1", "D3", "P1", "00", "#,##0.00".
std::string FormatNumber(double value, std::string_view spec);
std::string FormatInteger(std::int64_t value, std::string_view spec);
// Shortest text that reads back to the same float ("0.1", "3", "1E-05" style is not used: plain digits).
std::string FloatToString(float value);

} // namespace Platform
