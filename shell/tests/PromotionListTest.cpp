/*
 * Checks how the text of a promotion list becomes records. Record() builds one well-formed record
 * and can replace a single field, so a case in Cases() can break one rule at a time. The
 * parameterised test gives each text to PromotionList::Parse and compares the kept keys, the skip
 * count and the log. Two plain tests pin the field values of one record and the name under which a
 * launch flag is stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "shell/PromotionList.h"

namespace
{
// A well-formed record with field `index` replaced by `value` (index -1: none replaced).
std::string Record(const std::string& key, int index = -1, const std::string& value = "")
{
    // Field positions that the cases refer to: 1 key, 2 name, 3 link, 4 package, 5 bonus, 6 icon
    // address, 7 description. Field 0 starts with a line break, as when each record begins on a
    // new line.
    std::vector<std::string> fields{"\n1",
                                    key,
                                    "Sky Hop",
                                    "https://store.example.com/store/apps/details?id=com.example." + key,
                                    "com.example." + key,
                                    "10",
                                    "https://img.example.com/" + key + ".png",
                                    "A game"};
    if (index >= 0)
    {
        fields[static_cast<std::size_t>(index)] = value;
    }
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        out += (i ? "," : "") + fields[i];
    }
    return out;
}

struct ListCase
{
    const char* name;
    std::string text;
    std::vector<std::string> keys;
    // Kept and skipped records together make up the parts after the header: two good records and a
    // trailing star give 2 kept + 1 skipped.
    int skipped;
};

std::vector<ListCase> Cases()
{
    // The name and description limits are tried on both sides: a name of 100 characters stays, 101
    // goes. The longest description is 500 letters between four blanks, 504 in all, and still
    // stays, so blanks are trimmed before the length is measured. The long link has 26 + 2030 =
    // 2056 characters. Some cases put a good record beside the bad one to show that it survives.
    return {
        {"HeaderAndTwoRecords", "header*" + Record("a") + "*" + Record("b"), {"a", "b"}, 0},
        {"NoSeparatorNoRecords", "just a header", {}, 0},
        {"EmptyText", "", {}, 0},
        {"TrailingSeparatorSkipsTheEmptyRecord", "h*" + Record("a") + "*" + Record("b") + "*", {"a", "b"}, 1},
        {"ShortRecordSkippedOthersKept",
         "h*" + Record("a") + "*1,b,Name,https://x.example,com.example.b*" + Record("c"),
         {"a", "c"},
         1},
        {"LaterFieldsIgnored", "h*" + Record("a") + ",extra,more", {"a"}, 0},
        {"BonusWords", "h*" + Record("a", 5, "ten") + "*" + Record("b"), {"b"}, 1},
        {"BonusTrailingLetters", "h*" + Record("a", 5, "12abc"), {}, 1},
        {"BonusBeyond32Bits", "h*" + Record("a", 5, "99999999999"), {}, 1},
        {"BonusEmpty", "h*" + Record("a", 5, "  "), {}, 1},
        {"BonusSignsAndBlanks", "h*" + Record("a", 5, " -3 ") + "*" + Record("b", 5, "+4"), {"a", "b"}, 0},
        {"KeyWithPathCharacters", "h*" + Record("a", 1, "../prefs"), {}, 1},
        {"KeyWithDot", "h*" + Record("a", 1, "other.key"), {}, 1},
        {"KeyWithBlank", "h*" + Record("a", 1, "my key"), {}, 1},
        {"KeyEmpty", "h*" + Record("a", 1, ""), {}, 1},
        {"KeyTooLong", "h*" + Record("a", 1, std::string(41, 'k')), {}, 1},
        {"KeyNamingAnotherEntryIsKeptUnderThePrefix",
         "h*" + Record("a", 1, "FIRSTTIMETOPLAYZZZ"),
         {"FIRSTTIMETOPLAYZZZ"},
         0},
        {"PackageSingleSegment", "h*" + Record("a", 4, "app"), {}, 1},
        {"PackageEmptySegment", "h*" + Record("a", 4, "com..app"), {}, 1},
        {"PackageDigitFirst", "h*" + Record("a", 4, "com.1app"), {}, 1},
        {"PackageShellCharacters", "h*" + Record("a", 4, "com.app;reboot"), {}, 1},
        {"LinkPlainHttp", "h*" + Record("a", 3, "http://store.example.com/x"), {}, 1},
        {"LinkScript", "h*" + Record("a", 3, "javascript:alert(1)"), {}, 1},
        {"LinkLocalFile", "h*" + Record("a", 3, "file:///etc/passwd"), {}, 1},
        {"LinkWithoutHost", "h*" + Record("a", 3, "https://"), {}, 1},
        {"LinkWithBlank", "h*" + Record("a", 3, "https://store.example.com/a b"), {}, 1},
        {"LinkStorePage", "h*" + Record("a", 3, "market://details?id=com.example.a"), {"a"}, 0},
        {"LinkStorePageOfABadPackage", "h*" + Record("a", 3, "market://details?id=com.example.a&x=1"), {}, 1},
        {"LinkOtherStorePage", "h*" + Record("a", 3, "market://search?q=hub"), {}, 1},
        {"IconPlainHttp", "h*" + Record("a", 6, "http://img.example.com/a.png"), {}, 1},
        {"IconLocalFile", "h*" + Record("a", 6, "file:///tmp/a.png"), {}, 1},
        // Hostile lengths: a name or description of a megabyte used to be kept and drawn.
        {"NameOfTheLongestLength", "h*" + Record("a", 2, std::string(100, 'n')), {"a"}, 0},
        {"NameTooLong", "h*" + Record("a", 2, std::string(101, 'n')) + "*" + Record("b"), {"b"}, 1},
        {"NameOfAMegabyte", "h*" + Record("a", 2, std::string(1 << 20, 'n')), {}, 1},
        {"DescriptionOfTheLongestLength",
         "h*" + Record("a", 7, "  " + std::string(500, 'd') + "  "),
         {"a"},
         0},
        {"DescriptionTooLong", "h*" + Record("a", 7, std::string(501, 'd')), {}, 1},
        {"LinkTooLong", "h*" + Record("a", 3, "https://store.example.com/" + std::string(2030, 'p')), {}, 1},
        {"IconAddressTooLong",
         "h*" + Record("a", 6, "https://img.example.com/" + std::string(2030, 'i')),
         {},
         1},
    };
}

class PromotionListParse : public testing::TestWithParam<ListCase>
{
};

TEST_P(PromotionListParse, KeepsTheGoodRecordsInOrder)
{
    // The capture must exist before Parse runs, or the skip messages would be missed.
    Platform::LogCapture log;
    const PromotionList::Result result = PromotionList::Parse(GetParam().text);
    std::vector<std::string> keys;
    for (const ClassMyAds& record : result.records)
    {
        keys.push_back(record._dbName);
    }
    EXPECT_EQ(keys, GetParam().keys);
    EXPECT_EQ(result.skipped, GetParam().skipped);
    // A closing summary that also used this word would raise the count and fail the cases.
    EXPECT_EQ(log.Count("skipped"), GetParam().skipped) << "each skipped record says so";
}

// GoogleTest needs unique names of letters, digits and underscores here, so a new case must have
// one.
INSTANTIATE_TEST_SUITE_P(Lists, PromotionListParse, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST(PromotionList, ReadsEachFieldAsTheFormatSays)
{
    // The blanks around the bonus and the icon address and the line break after the description
    // are trimmed. The icon address also changes its ending, from =s144 to =s256, and the ninth
    // field is dropped.
    const std::string text =
        "Header line\n*\n7,quillet,Quillet Snake,https://store.example.com/q,com.example.quillet,"
        " 15 , https://img.example.com/icon=s144 ,Slither and grow\n,ignored";
    const PromotionList::Result result = PromotionList::Parse(text);
    ASSERT_EQ(result.records.size(), 1u);
    const ClassMyAds& r = result.records[0];
    EXPECT_EQ(r._dbName, "quillet");
    EXPECT_EQ(r._Name, "Quillet Snake");
    EXPECT_EQ(r._link, "https://store.example.com/q");
    EXPECT_EQ(r._PackName, "com.example.quillet");
    EXPECT_EQ(r.Bonus, 15);
    EXPECT_EQ(r._LinkImage, "https://img.example.com/icon=s256");
    EXPECT_EQ(r._des, "Slither and grow");
    EXPECT_EQ(r._StateSave, 0);
    ASSERT_EQ(result.parts.size(), 2u);
    // Parts stay raw, unlike fields: the header keeps its line break.
    EXPECT_EQ(result.parts[0], "Header line\n");
}

TEST(PromotionList, FlagKeysAlwaysCarryThePrefix)
{
    // With the prefix, a list key such as FIRSTTIMETOPLAYZZZ cannot overwrite another stored entry
    // of that name.
    EXPECT_EQ(PromotionList::FlagKey("skyhop"), "MyAds.Launched.skyhop");
}
} // namespace
