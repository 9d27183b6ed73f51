/*
 * Checks how settings stored as text turn into numbers and flags. The cases store a text under a
 * key, or load several from JSON, then read the value back through a typed constant and look for a
 * log line that names the key. The stored settings are shared, so a case writes the texts it
 * depends on before it reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SettingKey.h"
#include "platform/net/WebSettings.h"

using namespace Platform;

namespace
{
// Key, default, lowest and highest value. The default 5 differs from both bounds, so a result
// tells a clamp (0 or 20) from a fallback (5).
constexpr IntSetting COUNT{"test.count", 5, 0, 20};
constexpr FloatSetting SHARE{"test.share", 0.5f, 0.0f, 1.0f};

struct IntCase
{
    const char* text;
    int expected;
    bool warned;
};

struct FloatCase
{
    const char* text;
    float expected;
    bool warned;
};
} // namespace

TEST(Settings, WholeNumbersOutsideTheirRangeAreClampedAndOthersGiveTheDefault)
{
    // A whole number outside the range goes to the nearer bound, even when it is too long for an
    // int. Text with anything else in it, such as "7x", " 7" or "7.5", gives the default 5 and no
    // partial number.
    const IntCase cases[] = {
        {"7", 7, false},
        {"0", 0, false},
        {"20", 20, false},
        {"-1", 0, true},
        {"21", 20, true},
        {"2147483647", 20, true},
        {"-2147483648", 0, true},
        {"99999999999999999999", 20, true},
        {"-99999999999999999999", 0, true},
        {"abc", 5, true},
        {"", 5, true},
        {"7x", 5, true},
        {" 7", 5, true},
        {"7.5", 5, true},
    };
    for (const IntCase& c : cases)
    {
        Settings::Set(COUNT.key, c.text);
        // The capture starts after the text is stored, so the warning looked for must come from
        // the read.
        LogCapture log;
        EXPECT_EQ(COUNT.Read(), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(log.Contains(LogLevel::Warning, "test.count"), c.warned) << '"' << c.text << '"';
    }
}

TEST(Settings, NumbersMustBeWholeTextsAndFinite)
{
    // 1e40 is beyond a float but still a number, so it clamps to 1; nan and the infinities give
    // the default. For "0.5x" the default equals the leading number, so only the warning shows
    // that the text was refused.
    const FloatCase cases[] = {
        {"0.25", 0.25f, false}, {"1", 1.0f, false},  {"-0.5", 0.0f, true}, {"3", 1.0f, true},
        {"1e40", 1.0f, true},   {"nan", 0.5f, true}, {"inf", 0.5f, true},  {"-inf", 0.5f, true},
        {"0.5x", 0.5f, true},   {"", 0.5f, true},    {"0,5", 0.5f, true},
    };
    for (const FloatCase& c : cases)
    {
        Settings::Set(SHARE.key, c.text);
        LogCapture log;
        EXPECT_EQ(SHARE.Read(), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(log.Contains(LogLevel::Warning, "test.share"), c.warned) << '"' << c.text << '"';
    }
}

// Settings are read afresh at every use: a bad value is reported once, not at every read.
TEST(Settings, ABadValueIsReportedOnce)
{
    Settings::Set(COUNT.key, "-1");
    LogCapture log;
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(COUNT.Read(), 0);
    }
    EXPECT_EQ(log.Count("test.count"), 1);
    // A different bad text is reported anew: 40 clamps to 20 and brings the count from 1 to 2.
    Settings::Set(COUNT.key, "40");
    EXPECT_EQ(COUNT.Read(), 20);
    EXPECT_EQ(log.Count("test.count"), 2);
}

// Values that used to switch a limit off or make every transfer fail.
TEST(Settings, WebLimitsStayUsable)
{
    // Each text lies outside its setting's range and is read as the nearer bound: 2147483647
    // seconds becomes 600, and a connect timeout of -5 becomes 1, not 0.
    Settings::Set("web.max_redirects", "-1");
    Settings::Set("web.max_body_bytes", "0");
    Settings::Set("web.timeout_seconds", "2147483647");
    Settings::Set("web.connect_timeout_seconds", "-5");
    Settings::Set("web.max_transfers", "100000");
    EXPECT_EQ(WebSettings::MAX_REDIRECTS.Read(), 0);
    EXPECT_EQ(WebSettings::MAX_BODY_BYTES.Read(), 1024);
    EXPECT_EQ(WebSettings::TIMEOUT_SECONDS.Read(), 600);
    EXPECT_EQ(WebSettings::CONNECT_TIMEOUT_SECONDS.Read(), 1);
    EXPECT_EQ(WebSettings::MAX_TRANSFERS.Read(), 64);
}

TEST(Settings, LoadTextTakesAnObjectOfValuesAndRefusesTheRest)
{
    LogCapture log;
    EXPECT_FALSE(Settings::LoadText("[1, 2]", "list.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "list.json"));
    EXPECT_FALSE(Settings::LoadText("{\"a\": ", "cut.json"));
    // The nested object costs a warning but does not fail the load, and the plain values beside it
    // can still be read.
    EXPECT_TRUE(Settings::LoadText(R"({"test.count": 9, "test.share": 0.75, "flag": true, "nested": {}})",
                                   "ok.json"));
    EXPECT_EQ(COUNT.Read(), 9);
    EXPECT_EQ(SHARE.Read(), 0.75f);
    EXPECT_TRUE(Settings::GetBool("flag", false));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nested"));
}
