/*
 * Pins down the text that composite format patterns produce: grouping, digit padding, percent,
 * alignment, escaped braces and rounding. Patterns that cannot be filled in are covered too, as is
 * the printing of single-precision numbers.
 */
#include <gtest/gtest.h>

#include "platform/core/Format.h"

using namespace Platform;

TEST(Format, CompositePatternsOfTheScreens)
{
    struct Case
    {
        std::string got;
        std::string expected;
    };
    // Halves round away from zero (2.5 gives 3), and a negative that rounds to zero loses its
    // sign. 1.005 must give 1.01 although the nearest double lies just below it, so rounding has
    // to work on the decimal digits and not on the binary value. A positive width aligns right, a
    // negative one left.
    const Case cases[] = {
        {Format("{0:n0}", 1234567), "1,234,567"},
        {Format("x {0:n0}", 5), "x 5"},
        {Format("{0:n0}", -1234), "-1,234"},
        {Format("{0:n0}", 0), "0"},
        {Format("{0:n0}", 2.5), "3"},
        {Format("{0:N2}", 1234.5), "1,234.50"},
        {Format("{0:00}", 7), "07"},
        {Format("{0:00}", 123), "123"},
        {Format("{0:00}:{1:00}:{2:00}", 1, 2, 3), "01:02:03"},
        {Format("level_{0:0000000}", 42), "level_0000042"},
        {Format("{0:P1}", 0.5f), "50.0%"},
        {Format("{0:P1}", 0.1234), "12.3%"},
        {Format("{0:0.0} ms ({1:0.} fps)", 16.66f, 60.02f), "16.7 ms (60 fps)"},
        {Format("{2:n00}", 0, 0, 731.6), "732"},
        {Format("{0} {1}:{2:00}", "Best", 3, 5), "Best 3:05"},
        {Format("+{0}", 10), "+10"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1.5), "1.5"},
        {Format("{0}", true), "True"},
        {Format("{0,5}|{1,-3}|", 42, 7), "   42|7  |"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{0:F2}", 1.005), "1.01"},
        {Format("{0:F1}", -0.04), "0.0"},
        {Format("{0:D3}", 7), "007"},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:#,##0.00}", 1234.5), "1,234.50"},
        {Format("{0:0.##}", 2.5), "2.5"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.got, c.expected);
    }
}

// An index without an argument, a name, a missing brace or an empty width comes out as written, so
// the mistake shows in the text.
TEST(Format, MalformedItemsStayVisible)
{
    EXPECT_EQ(Format("{1}", 5), "{1}");
    EXPECT_EQ(Format("{x}", 5), "{x}");
    EXPECT_EQ(Format("open {0", 5), "open {0");
    EXPECT_EQ(Format("{0,}", 5), "{0,}");
}

TEST(Format, SinglePrecisionPrintsItsShortestDigits)
{
    EXPECT_EQ(FloatToString(0.3f), "0.3");
    EXPECT_EQ(FloatToString(100.0f), "100");
    EXPECT_EQ(FormatNumber(0.1f + 0.2f, "F2"), "0.30");
}
