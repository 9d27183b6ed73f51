#pragma once
// Process-wide log: information, warning and error lines with one on/off switch.
// Tests capture lines through LogCapture.

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

struct LogLine
{
    LogLevel level{LogLevel::Info};
    std::string text;
};

class Log
{
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The global switch; while off, nothing is written or captured.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // A developer's switch (the command line's --log): from now on the log stays on and echoes to
    // stderr, whatever SetEnabled and SetEcho ask later.
    static void KeepOn();

    // Whether lines also go to stderr (on by default; tests turn it off to keep output short).
    static void SetEcho(bool echo);

    static void ResetForTests();
};

// Records every line written while it lives (innermost capture only).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_lines; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { m_lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> m_lines;
    LogCapture* m_previous{nullptr};
};

} // namespace Platform
