/*
 * Checks upper- and lower-casing of UTF-8 text, and the queries that tell whether a text is
 * already in one case. A table feeds one parameterised test, and a separate test covers bytes that
 * are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/core/UnicodeCase.h"

using namespace Platform;

namespace
{
struct CaseCase
{
    const char* what;
    const char* text;
    const char* upper;
    const char* lower;
};

// A hex escape takes in every hex digit that follows it, so the sharp s literals are split before
// the "e", which would otherwise become part of the escape.
const CaseCase CASES[] = {
    {"ascii", "Play Again!", "PLAY AGAIN!", "play again!"},
    {"latin-1", "\xC3\xA9t\xC3\xA9 \xC3\x80 \xC3\xBF", "\xC3\x89T\xC3\x89 \xC3\x80 \xC5\xB8",
     "\xC3\xA9t\xC3\xA9 \xC3\xA0 \xC3\xBF"},
    // "Привет" (Cyrillic).
    {"cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
     "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
    // "ΟΔΟΣ": the last sigma lower-cases to the final form.
    {"greek", "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3",
     "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"},
    // "Straße": the sharp s upper-cases to two letters.
    {"sharp s",
     "Stra\xC3\x9F"
     "e",
     "STRASSE",
     "stra\xC3\x9F"
     "e"},
    {"no letters", "12 + 3 = 15", "12 + 3 = 15", "12 + 3 = 15"},
    {"empty", "", "", ""},
};

class UnicodeCaseTest : public testing::TestWithParam<CaseCase>
{
};

TEST_P(UnicodeCaseTest, MapsEveryScriptWithCase)
{
    const CaseCase& c = GetParam();
    EXPECT_EQ(UnicodeCase::ToUpper(c.text), c.upper);
    EXPECT_EQ(UnicodeCase::ToLower(c.text), c.lower);
    EXPECT_TRUE(UnicodeCase::IsUpper(c.upper));
    EXPECT_TRUE(UnicodeCase::IsLower(c.lower));
    // A text counts as upper case exactly when upper-casing leaves it unchanged. So "12 + 3 = 15"
    // and the empty text are both upper and lower case.
    EXPECT_EQ(UnicodeCase::IsUpper(c.text), std::string(c.text) == c.upper);
    EXPECT_EQ(UnicodeCase::IsLower(c.text), std::string(c.text) == c.lower);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnicodeCaseTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<CaseCase>& info)
                         {
                             // GoogleTest does not accept spaces or dashes in these names, and
                             // they must be unique: "sharp s" becomes "sharps" and "latin-1"
                             // becomes "latin1".
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             std::erase(name, '-');
                             return name;
                         });

TEST(UnicodeCase, MalformedBytesAreKeptAndTheRestMapped)
{
    // Holds a byte that never occurs in UTF-8 and ends in a lead byte with nothing after it. The
    // pieces are joined at run time so that "cd" is not read as part of the escape.
    const std::string text = std::string("ab\xFF") + "cd\xC3";
    const std::string upper = UnicodeCase::ToUpper(text);
    EXPECT_EQ(upper, std::string("AB\xFF") + "CD\xC3");
    EXPECT_FALSE(UnicodeCase::IsUpper(text));
    // The malformed bytes have no case, so they do not keep the text from counting as upper case.
    EXPECT_TRUE(UnicodeCase::IsUpper(upper));
}
} // namespace
