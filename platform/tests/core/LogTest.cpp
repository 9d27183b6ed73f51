/*
 * Checks the logger's switches through LogCapture and the text echoed to stderr. The switches are
 * global, so their state outlasts a test unless it is reset.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

using namespace Platform;

// The developer's switch wins over a later switch-off (the ads start-up's) and over a quiet echo.
TEST(Log, KeptOnSurvivesSwitchOffAndEchoesToStderr)
{
    Log::SetEcho(false);
    Log::SetEnabled(false);
    {
        LogCapture log;
        Log::Info("unseen");
        EXPECT_TRUE(log.Lines().empty());
    }
    Log::KeepOn();
    EXPECT_TRUE(Log::IsEnabled());
    Log::SetEnabled(false);
    Log::SetEcho(false);
    EXPECT_TRUE(Log::IsEnabled());
    LogCapture log;
    testing::internal::CaptureStderr();
    Log::Warning("kept line");
    const std::string echoed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept line"));
    EXPECT_EQ(echoed, "[warning] kept line\n");
}

TEST(Log, ResetForTestsEndsTheKeptOnSwitch)
{
    Log::KeepOn();
    Log::ResetForTests();
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    // Switches logging on again, as the tests that follow share the setting.
    Log::SetEnabled(true);
}
