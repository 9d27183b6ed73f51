/*
 * Checks the text, channel and filtering of brick log lines. A test installs a clock with known
 * readings, writes through the log functions and compares what a LogCapture took in. The clock,
 * the level and the runtime switch are global settings that tests change and do not put back, and
 * several tests count on the defaults when they start.
 */
#include <gtest/gtest.h>

#include <regex>

#include "brick/framework/Log.h"
#include "brick/framework/tests/FrameworkTestSupport.h"
#include "platform/core/Log.h"

namespace
{
using Level = Qel::Log::Level;
using Platform::LogLevel;

// Raised by NineThreeSeven alone. It lives as long as the program, so a test that checks it must
// set it to zero first.
int s_clockReads = 0;

Qel::Log::ClockReading NineThreeSeven()
{
    ++s_clockReads;
    return {9, 3, 7};
}

Qel::Log::ClockReading SevenFiveFortyTwo()
{
    return {7, 5, 42};
}

// Turns a level value into the matching call, so that tests can loop over tables of levels. A new
// level needs a case here; without one nothing is written and the line counts fail.
void WriteAt(Level level, std::string_view message)
{
    switch (level)
    {
    case Level::Fatal:
        Qel::Log::Fatal(message);
        break;
    case Level::Error:
        Qel::Log::Error(message);
        break;
    case Level::Warn:
        Qel::Log::Warning(message);
        break;
    case Level::Info:
        Qel::Log::Info(message);
        break;
    case Level::Trace:
        Qel::Log::Trace(message);
        break;
    }
}

TEST(BrickLog, PrefixShowsMinuteSecondMillisecondAndLevelOnItsChannel)
{
    struct Case
    {
        Level level;
        const char* expected;
        // Five levels share three channels: Fatal goes out as Error and Trace as Info, so only the
        // text tells those apart.
        LogLevel channel;
    };
    const Case cases[] = {
        {Level::Fatal, "[TALVOR] [9:3:7 - FATAL] hello", LogLevel::Error},
        {Level::Error, "[TALVOR] [9:3:7 - ERROR] hello", LogLevel::Error},
        {Level::Warn, "[TALVOR] [9:3:7 - WARN] hello", LogLevel::Warning},
        {Level::Info, "[TALVOR] [9:3:7 - INFO] hello", LogLevel::Info},
        {Level::Trace, "[TALVOR] [9:3:7 - TRACE] hello", LogLevel::Info},
    };
    Qel::Log::SetClock(&NineThreeSeven);
    for (const Case& c : cases)
    {
        // A new capture for each case keeps its line at index 0.
        Platform::LogCapture capture;
        WriteAt(c.level, "hello");
        ASSERT_EQ(capture.Lines().size(), 1u) << c.expected;
        EXPECT_EQ(capture.Lines()[0].text, c.expected);
        EXPECT_EQ(capture.Lines()[0].level, c.channel) << c.expected;
    }
}

TEST(BrickLog, NoLeadingZerosAndNoHour)
{
    // Single digits show missing padding: a padded prefix would read 07:05:042.
    Qel::Log::SetClock(&SevenFiveFortyTwo);
    Platform::LogCapture capture;
    Qel::Log::Trace("x");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "[TALVOR] [7:5:42 - TRACE] x");
}

TEST(BrickLog, LocalClockGivesAWellFormedPrefix)
{
    Platform::LogCapture capture;
    Qel::Log::Info("from the clock");
    ASSERT_EQ(capture.Lines().size(), 1u);
    // Minutes and seconds run from 0 to 59 without a leading zero, and milliseconds have one to
    // three digits. regex_match must cover the whole line, so extra text fails too.
    const std::regex shape(
        R"(\[TALVOR\] \[([0-9]|[1-5][0-9]):([0-9]|[1-5][0-9]):([0-9]{1,3}) - INFO\] from the clock)");
    EXPECT_TRUE(std::regex_match(capture.Lines()[0].text, shape)) << capture.Lines()[0].text;
}

TEST(BrickLog, LevelFilter)
{
    struct Case
    {
        Level threshold;
        std::vector<Level> written;
    };
    // A threshold lets through its own level and the more severe ones: Info drops only Trace,
    // which leaves four of the five lines.
    const Case cases[] = {
        {Level::Trace, {Level::Fatal, Level::Error, Level::Warn, Level::Info, Level::Trace}},
        {Level::Info, {Level::Fatal, Level::Error, Level::Warn, Level::Info}},
        {Level::Fatal, {Level::Fatal}},
    };
    const Level all[] = {Level::Fatal, Level::Error, Level::Warn, Level::Info, Level::Trace};
    Qel::Log::SetClock(&BrickTests::ZeroClock);
    for (const Case& c : cases)
    {
        Qel::Log::SetLevel(c.threshold);
        Platform::LogCapture capture;
        for (Level level : all)
        {
            WriteAt(level, "m");
        }
        // Must hold before the loop, which indexes both lists with the same counter.
        ASSERT_EQ(capture.Lines().size(), c.written.size()) << static_cast<int>(c.threshold);
        for (std::size_t i = 0; i < c.written.size(); ++i)
        {
            EXPECT_EQ(capture.Lines()[i].text, BrickTests::BrickLine(c.written[i], "m"));
        }
    }
}

TEST(BrickLog, TraceIsTheLevelUntilChanged)
{
    EXPECT_EQ(Qel::Log::GetLevel(), Level::Trace);
}

TEST(BrickLog, DroppedLineDoesNotReadTheClock)
{
    Qel::Log::SetClock(&NineThreeSeven);
    Qel::Log::SetLevel(Level::Info);
    s_clockReads = 0;
    Platform::LogCapture capture;
    Qel::Log::Trace("dropped");
    EXPECT_EQ(s_clockReads, 0);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(BrickLog, MessageIsNeverFormattedWithTheArguments)
{
    Qel::Log::SetClock(&BrickTests::ZeroClock);
    Platform::LogCapture capture;
    // The braces have to come out as written, and neither 12 nor "text" may show up in the line.
    Qel::Log::Info("value {0} and {1:n0}", 12, "text");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, BrickTests::BrickLine(Level::Info, "value {0} and {1:n0}"));
}

TEST(BrickLog, RuntimeLogSwitchedOffSilencesBrickLines)
{
    // Error passes the default level, so an empty capture can only come from the runtime switch.
    Platform::Log::SetEnabled(false);
    Platform::LogCapture capture;
    Qel::Log::Error("unheard");
    EXPECT_TRUE(capture.Lines().empty());
}

} // namespace
