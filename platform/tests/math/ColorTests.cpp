/*
 * Checks colour conversions to and from HSV, bytes and HTML text, along with blending. Most tests
 * walk a table of cases and name the current one with SCOPED_TRACE, so a failure tells which row
 * broke. Float results go through NearColor, while bytes and text are compared exactly.
 */
#include "platform/tests/math/MathTesting.h"

using namespace Platform;

namespace
{

::testing::AssertionResult NearColor(Color actual, Color expected, float tolerance = 1e-5f)
{
    // Each channel, alpha included, must be within tolerance by itself. A NaN channel fails, as
    // its comparison is false.
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(actual) << " is not " << ::testing::PrintToString(expected);
}

} // namespace

TEST(Color, ThreeChannelConstructorIsOpaqueAndDefaultIsClear)
{
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color(), Color::Clear());
    EXPECT_EQ(Color::Grey(), Color::Gray());
}

TEST(Color, HsvOfKnownColours)
{
    struct Case
    {
        Color color;
        float h;
        float s;
        float v;
    };
    // Hue is a fraction of the full circle. For (1, 0, 0.5) red is the largest, so the hue is (0 -
    // 0.5) / 6 = -1/12, which wraps to 11/12. Greys have no hue and are given 0.
    const Case cases[] = {
        {Color::Red(), 0.0f, 1.0f, 1.0f},
        {Color::Green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::Blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color(1, 1, 0), 1.0f / 6.0f, 1.0f, 1.0f},
        {Color(1, 0, 0.5f), 11.0f / 12.0f, 1.0f, 1.0f},
        {Color::Gray(), 0.0f, 0.0f, 0.5f},
        {Color::Black(), 0.0f, 0.0f, 0.0f},
        {Color(0.2f, 0.4f, 0.4f), 0.5f, 0.5f, 0.4f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.color));
        // No valid result is -1, so an output that was left unwritten fails.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.color, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        EXPECT_TRUE(NearColor(Color::HSVToRGB(c.h, c.s, c.v), c.color));
    }
}

TEST(Color, HsvRoundTrip)
{
    // Includes a nearly black colour, where saturation divides by a small value, and one just
    // beside pure yellow.
    const Color colors[] = {{0.9f, 0.1f, 0.3f}, {0.25f, 0.75f, 0.5f},  {0.0f, 0.3f, 0.9f},
                            {0.6f, 0.6f, 0.1f}, {0.05f, 0.02f, 0.04f}, {1.0f, 0.999f, 0.0f}};
    for (const Color& color : colors)
    {
        SCOPED_TRACE(::testing::PrintToString(color));
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(color, h, s, v);
        EXPECT_GE(h, 0.0f);
        // The hue range is half open: a full turn has to come back as 0, not 1.
        EXPECT_LT(h, 1.0f);
        EXPECT_TRUE(NearColor(Color::HSVToRGB(h, s, v), color));
    }
}

TEST(Color, HueWrapsRound)
{
    EXPECT_TRUE(NearColor(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::Red()));
    // Adding 1 to -1e-9 rounds to exactly 1 in a float, so a wrapped hue can still land on the
    // upper end and must give red.
    EXPECT_TRUE(NearColor(Color::HSVToRGB(-1e-9f, 1.0f, 1.0f), Color::Red()));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(4.0f / 3.0f, 1.0f, 1.0f), Color::Green()));
}

TEST(Color, ByteConversionClampsAndRounds)
{
    struct Case
    {
        float channel;
        int byte;
    };
    // Rounds to the nearest byte after clamping: 0.5 * 255 = 127.5 gives 128, and 0.4 and 0.6 of
    // one byte step give 0 and 1.
    const Case cases[] = {{0.0f, 0},   {1.0f, 255},        {0.5f, 128},        {0.2f, 51},        {-1.0f, 0},
                          {2.0f, 255}, {1.0f / 255.0f, 1}, {0.4f / 255.0f, 0}, {0.6f / 255.0f, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.channel);
        const Color32 bytes = Color(c.channel, c.channel, c.channel, c.channel);
        EXPECT_EQ(bytes.r, c.byte);
        EXPECT_EQ(bytes.a, c.byte);
    }
    const Color back = Color32(255, 51, 0, 128);
    EXPECT_TRUE(NearColor(back, Color(1.0f, 0.2f, 0.0f, 128.0f / 255.0f)));
}

TEST(Color, FromHtml)
{
    struct Case
    {
        const char* text;
        bool ok;
        Color32 expected;
    };
    // A failed parse must leave the caller's colour alone, so rejected rows expect this value
    // back.
    const Color32 untouched{1, 2, 3, 4};
    // Accepted text is a '#' and exactly six or eight hex digits in either case; with six, alpha
    // is 255.
    const Case cases[] = {
        {"#FF0000", true, {255, 0, 0, 255}},
        {"#00ff0080", true, {0, 255, 0, 128}},
        {"#12AbEf", true, {0x12, 0xAB, 0xEF, 255}},
        {"FF0000", false, untouched},
        {"#FF000", false, untouched},
        {"#FF00000", false, untouched},
        {"#GG0000", false, untouched},
        {"#FF00 0", false, untouched},
        {"", false, untouched},
        {"#", false, untouched},
        {"#FFFFFFFFF", false, untouched},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Color color = untouched;
        EXPECT_EQ(Color::FromHtml(c.text, color), c.ok);
        EXPECT_EQ(Color32(color), c.expected);
    }
}

TEST(Color, ToHtml)
{
    EXPECT_EQ(Color::ToHtmlRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(Color::ToHtmlRGBA(Color::Clear()), "00000000");
    // 0.2 * 255 = 51 is 33 in hex, 2.0 is clamped to FF, and 0.8 * 255 = 204 is CC.
    EXPECT_EQ(Color::ToHtmlRGBA(Color(0.0f, 0.2f, 2.0f, 0.8f)), "0033FFCC");

    Color parsed;
    // ToHtmlRGBA leaves out the '#' that FromHtml insists on. The channels are whole bytes (51,
    // 102, 153, 204), so the round trip loses nothing.
    std::string html(1, '#');
    html.append(Color::ToHtmlRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)));
    ASSERT_TRUE(Color::FromHtml(html, parsed));
    EXPECT_TRUE(NearColor(parsed, Color(0.2f, 0.4f, 0.6f, 0.8f)));
}

TEST(Color, LerpIsClamped)
{
    EXPECT_TRUE(
        NearColor(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f)));
    EXPECT_TRUE(NearColor(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White()));
    // At t = -1 each colour channel runs on to 0 - 1 = -1, while alpha stays 1 because both ends
    // have it.
    EXPECT_TRUE(NearColor(Color::LerpUnclamped(Color::Black(), Color::White(), -1.0f), Color(-1, -1, -1, 1)));
    EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
}
