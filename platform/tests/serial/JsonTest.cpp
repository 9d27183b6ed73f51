/*
 * Checks the JSON helpers: parsing, typed member readers, and dumping. Failures come back as a
 * Result or as false, never as an exception in these cases, and the readers do not convert between
 * kinds except from whole numbers to float.
 */
#include <gtest/gtest.h>

#include "platform/serial/Json.h"

namespace Platform::Serial
{
namespace
{

TEST(Json, ParseReportsErrorsInsteadOfThrowing)
{
    // Covers empty and unfinished text, a trailing comma, a missing comma, text after the value, a
    // comment and single quotes; none of these is tolerated.
    for (const char* text : {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":1} x", "// c\n{}", "{'a':1}"})
    {
        const Result<Json> parsed = ParseJson(text);
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_NE(parsed.Error().find("JSON"), std::string::npos);
    }
    EXPECT_TRUE(ParseJson(" {\"a\": [1, 2]}\n").Ok());
}

TEST(Json, GetIntTakesOnlyWholeNumbersInRange)
{
    const Json object =
        ParseJson(R"({"small": -2147483648, "big": 2147483647, "over": 2147483648, "under": -2147483649,
        "float": 3.0, "exp": 1e2, "text": "5", "flag": true, "none": null, "list": [1]})")
            .Get();
    struct Case
    {
        const char* key;
        bool ok;
        int value;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 by itself does not fit an
    // int. The written form decides: 3.0 and 1e2 are whole in value but are parsed as floating
    // point, so they are refused.
    const Case cases[] = {
        {"small", true, -2147483647 - 1},
        {"big", true, 2147483647},
        {"over", false, 0},
        {"under", false, 0},
        {"float", false, 0},
        {"exp", false, 0},
        {"text", false, 0},
        {"flag", false, 0},
        {"none", false, 0},
        {"list", false, 0},
        {"missing", false, 0},
    };
    for (const Case& c : cases)
    {
        int out = 0;
        EXPECT_EQ(GetInt(object, c.key, out), c.ok) << c.key;
        EXPECT_EQ(out, c.value) << c.key;
    }
    // A start value other than 0 shows that a failed read leaves the output untouched. The key "0"
    // does not index into an array.
    int out = 7;
    EXPECT_FALSE(GetInt(ParseJson("[1]").Get(), "0", out));
    EXPECT_EQ(out, 7);
    std::int64_t wide = 0;
    EXPECT_TRUE(GetInt64(object, "over", wide));
    EXPECT_EQ(wide, 2147483648);
}

TEST(Json, OtherMemberReaders)
{
    const OrderedJson object = ParseOrderedJson(R"({"f": 2, "g": 0.5, "b": false, "s": "x"})").Get();
    float f = 0;
    EXPECT_TRUE(GetFloat(object, "f", f));
    // A whole number is accepted where a float is wanted, although GetInt refuses the reverse.
    EXPECT_EQ(f, 2.0f);
    EXPECT_TRUE(GetFloat(object, "g", f));
    EXPECT_EQ(f, 0.5f);
    EXPECT_FALSE(GetFloat(object, "s", f));
    bool b = true;
    EXPECT_TRUE(GetBool(object, "b", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(GetBool(object, "f", b));
    std::string s;
    EXPECT_TRUE(GetString(object, "s", s));
    EXPECT_EQ(s, "x");
    EXPECT_FALSE(GetString(object, "f", s));
}

TEST(Json, OrderedJsonKeepsTheWrittenOrder)
{
    const char* text = R"({"zeta":1,"alpha":{"y":2,"b":3}})";
    EXPECT_EQ(DumpJson(ParseOrderedJson(text).Get()), text);
    // Plain Json sorts its keys at every level, here b before y inside alpha too, so only
    // OrderedJson can give back the text as it was written.
    EXPECT_EQ(DumpJson(ParseJson(text).Get()), R"({"alpha":{"b":3,"y":2},"zeta":1})");
}

TEST(Json, DumpReplacesBadUtf8InsteadOfThrowing)
{
    // The literal is split because the hex escape would otherwise take the b as another digit.
    // 0xFF never occurs in UTF-8; the dump puts U+FFFD, the bytes EF BF BD, in its place and keeps
    // the letters around it.
    Json value = std::string("a\xFF"
                             "b");
    EXPECT_EQ(DumpJson(value), "\"a\xEF\xBF\xBD"
                               "b\"");
}

} // namespace
} // namespace Platform::Serial
