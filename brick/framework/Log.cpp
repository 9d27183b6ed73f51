/*
 * Turns a message into one prefixed line and hands it to the platform log. Write filters by
 * threshold first, then reads the clock, builds the prefix and picks the platform channel. The
 * threshold and the clock are process-wide statics, and their setters register the hook that
 * restores both.
 */
#include "brick/framework/Log.h"

#include <chrono>
#include <ctime>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"

namespace Qel
{

namespace
{
constexpr std::string_view PREFIX_FORMAT = "[TALVOR] [{0}:{1}:{2:n00} - {3}]";

std::string_view LevelName(Log::Level level)
{
    switch (level)
    {
    case Log::Level::Fatal:
        return "FATAL";
    case Log::Level::Error:
        return "ERROR";
    case Log::Level::Warn:
        return "WARN";
    case Log::Level::Info:
        return "INFO";
    case Log::Level::Trace:
        return "TRACE";
    }
    return "";
}

// Five levels fold into three channels, so only the tag in the prefix still tells Fatal from
// Error, or Info from Trace.
Platform::LogLevel Channel(Log::Level level)
{
    switch (level)
    {
    case Log::Level::Fatal:
    case Log::Level::Error:
        return Platform::LogLevel::Error;
    case Log::Level::Warn:
        return Platform::LogLevel::Warning;
    case Log::Level::Info:
    case Log::Level::Trace:
        break;
    }
    return Platform::LogLevel::Info;
}

Log::ClockReading ReadLocalClock()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Fills the caller's own struct, where plain localtime would share a static buffer.
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    // Both parts come from the same reading of now; a count of 12345 ms gives millisecond 345.
    return Log::ClockReading{local.tm_min, local.tm_sec, static_cast<int>(sinceEpoch.count() % 1000)};
}
} // namespace

void Log::SetLevel(Level level)
{
    RegisterReset();
    s_level = level;
}

Log::Level Log::GetLevel()
{
    return s_level;
}

void Log::SetClock(Clock clock)
{
    RegisterReset();
    s_clock = clock;
}

std::string Log::Prefix(Level level, const ClockReading& time)
{
    return Platform::Format(PREFIX_FORMAT, time.minute, time.second, time.millisecond, LevelName(level));
}

void Log::Write(Level level, std::string_view message)
{
    // A dropped line costs only this comparison.
    if (!IsWritten(level))
    {
        return;
    }
    // A clock set through SetClock wins over local time, which makes the prefix predictable.
    const ClockReading time = s_clock ? s_clock() : ReadLocalClock();
    std::string line = Prefix(level, time);
    line += ' ';
    line += message;
    Platform::Log::Write(Channel(level), line);
}

void Log::RegisterReset()
{
    // A function-local static, so repeated setter calls register the hook once.
    static const Platform::ResetHook s_reset{[]
                                             {
                                                 s_level = Level::Trace;
                                                 s_clock = nullptr;
                                             }};
}

} // namespace Qel
