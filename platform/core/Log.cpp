/*
 * Sends each log line to the innermost LogCapture and to stderr, through Write. The switches and
 * the current capture are process-wide. Captures form a stack through m_previous, so they must be
 * destroyed in the reverse order of their creation.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace Platform
{

namespace
{
bool s_enabled = true;
bool s_echo = true;
bool s_keptOn = false;
LogCapture* s_capture = nullptr;

const char* LevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void Log::Info(std::string_view text)
{
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text)
{
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text)
{
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text)
{
    if (!s_enabled)
    {
        return;
    }
    // Capturing does not depend on the echo switch, so tests can silence stderr and still read the
    // lines.
    if (s_capture)
    {
        s_capture->m_lines.push_back(LogLine{level, std::string(text)});
    }
    if (s_echo || s_keptOn)
    {
        // The length is passed because a string_view need not end in a zero.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::SetEnabled(bool enabled)
{
    s_enabled = enabled || s_keptOn;
}
bool Log::IsEnabled()
{
    return s_enabled;
}
void Log::SetEcho(bool echo)
{
    s_echo = echo;
}

void Log::KeepOn()
{
    s_keptOn = true;
    s_enabled = true;
}

// The echo setting is left as it was.
void Log::ResetForTests()
{
    s_keptOn = false;
    s_enabled = true;
}

LogCapture::LogCapture() : m_previous(s_capture)
{
    s_capture = this;
}

LogCapture::~LogCapture()
{
    s_capture = m_previous;
}

bool LogCapture::Contains(std::string_view text) const
{
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const
{
    for (const LogLine& line : m_lines)
    {
        if (line.level == level && line.text.find(text) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

// Counts matching lines, not occurrences: a line holding the text twice counts once.
int LogCapture::Count(std::string_view text) const
{
    int count = 0;
    for (const LogLine& line : m_lines)
    {
        if (line.text.find(text) != std::string::npos)
        {
            ++count;
        }
    }
    return count;
}

} // namespace Platform
