#pragma once
// The brick game's levelled log: one timestamped, level-tagged line per call, written to the
// runtime's log when its level is within the threshold.

#include <string>
#include <string_view>

namespace Qel
{

class Log
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Log";
    static constexpr std::string_view TYPE_NAME = "Log";

    // A higher value is a more detailed level.
    enum class Level
    {
        Fatal = 0,
        Error = 1,
        Warn = 2,
        Info = 3,
        Trace = 4,
    };

    // Wall-clock reading the prefix shows: minute of the hour, second, millisecond of the second.
    struct ClockReading
    {
        int minute{0};
        int second{0};
        int millisecond{0};
    };
    using Clock = ClockReading (*)();

    // The extra arguments are accepted and ignored: the message is written exactly as passed.
    template <class... Args> static void Fatal(std::string_view message, const Args&...)
    {
        Write(Level::Fatal, message);
    }
    template <class... Args> static void Error(std::string_view message, const Args&...)
    {
        Write(Level::Error, message);
    }
    template <class... Args> static void Warning(std::string_view message, const Args&...)
    {
        Write(Level::Warn, message);
    }
    template <class... Args> static void Info(std::string_view message, const Args&...)
    {
        Write(Level::Info, message);
    }
    template <class... Args> static void Trace(std::string_view message, const Args&...)
    {
        Write(Level::Trace, message);
    }

    // The most detailed level written; Trace until changed.
    static void SetLevel(Level level);
    static Level GetLevel();

    // Whether a line of this level would be written.
    static bool IsWritten(Level level) { return static_cast<int>(level) <= static_cast<int>(s_level); }

    // Replaces the local-time source (tests); nullptr restores the local clock.
    static void SetClock(Clock clock);

    // "[TALVOR] [m:s:ms - LEVEL]" for the given reading.
    static std::string Prefix(Level level, const ClockReading& time);

    static void Write(Level level, std::string_view message);

private:
    static void RegisterReset();

    static inline Level s_level{Level::Trace};
    static inline Clock s_clock{nullptr};
};

} // namespace Qel
