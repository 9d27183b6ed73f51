/*
 * Checks the text lookups that work through one current text table: before it is loaded, while it
 * is loaded, and after it is gone. Loading through a table manager makes the table available to
 * the static calls. Lookups return something to show even on failure, namely the default, the id
 * or the malformed text, so the tests read the log as well to tell a hit from a fallback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brick/framework/table/Table.h"
#include "brick/framework/table/TableManager.h"
#include "brick/framework/table/TextTable.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace
{
using Qel::Table::SystemLanguage;
using Qel::Table::Table;
using Qel::Table::TextData;
using Qel::Table::TextTable;

class TextTableTest : public ::testing::Test
{
protected:
    // A loaded table with these rows (id, English, Korean).
    void Load(std::initializer_list<std::array<const char*, 3>> rows)
    {
        auto asset = std::make_shared<TextTable>();
        for (const auto& [id, english, korean] : rows)
        {
            asset->AddElement();
            auto row = asset->Row(asset->Count() - 1);
            row->m_id = id;
            row->English = english;
            row->Korean = korean;
        }
        // The manager loads a clone of the asset, so the static lookups read that clone, not the
        // table filled above.
        auto* manager = Platform::SceneObject::Create("tables")->AddComponentWith<Qel::Table::TableManager>(
            [&](Qel::Table::TableManager& m) { m.m_tables = {asset}; });
        manager->Initialize(nullptr);
    }
};

TEST_F(TextTableTest, LookupsBeforeTheTableIsLoadedShowTheFallbackAndSaySo)
{
    Platform::LogCapture capture;
    EXPECT_EQ(TextTable::Localize("ok"), "ok");
    EXPECT_EQ(TextTable::Localize("ok", "OK!"), "OK!");
    EXPECT_EQ(TextTable::FormattedLocalize("stage_formated", 3), "stage_formated");
    // One line for each of the three lookups: a missing table is reported every time, not just
    // once.
    EXPECT_EQ(capture.Count("not loaded"), 3);
}

TEST_F(TextTableTest, LocalizeGivesTheTextOrTheDefaultOrTheId)
{
    Load({{{"ok", "OK", "확인"}}, {{"blank", "", "빈"}}});
    struct Case
    {
        const char* id;
        const char* defaultValue;
        const char* expected;
        bool warned;
    };
    // A text that exists but is empty wins over the fallback and gives no warning, as "blank"
    // shows. The id "OK" is not found, since case counts; it comes back as its own text and looks
    // like a hit, which the warning disproves. An empty default counts as none, so the id is
    // shown.
    const Case cases[] = {
        {"ok", "", "OK", false}, {"ok", "fallback", "OK", false},           {"blank", "fallback", "", false},
        {"OK", "", "OK", true},  {"missing", "fallback", "fallback", true}, {"missing", "", "missing", true},
    };
    for (const Case& c : cases)
    {
        Platform::LogCapture capture;
        EXPECT_EQ(TextTable::Localize(c.id, c.defaultValue), c.expected) << c.id << " / " << c.defaultValue;
        EXPECT_EQ(capture.Contains(Platform::LogLevel::Warning, c.id), c.warned) << c.id;
    }
}

TEST_F(TextTableTest, FormattedLocalizeFillsThePlaceholders)
{
    // "{0:n0}" groups thousands, so 1200 becomes "1,200" where a plain "{0}" gives "1200". In
    // "{{{0}}}" the outer pairs are escapes for single braces around the value, which gives
    // "{1200}".
    Load({{{"stage_formated", "Stage {0:n0}", ""}},
          {{"two", "{1} of {0}", ""}},
          {{"escaped", "{{{0}}}", ""}},
          {{"too_high", "Stage {2}", ""}},
          {{"unclosed", "Stage {0", ""}},
          {{"stray", "Stage } {0}", ""}},
          {{"not_index", "Stage {x}", ""}}});
    struct Case
    {
        const char* id;
        const char* expected;
        bool error;
    };
    // Two values are passed, so 0 and 1 are valid indices and "{2}" is an error. A value that the
    // text does not use, such as 7 for most ids, is none. A stray brace is reported, yet the
    // placeholder after it is still filled.
    const Case cases[] = {
        {"stage_formated", "Stage 1,200", false},
        {"two", "7 of 1200", false},
        {"escaped", "{1200}", false},
        {"missing", "missing", false},
        // Malformed texts come out visibly, bad placeholders as they stand.
        {"too_high", "Stage {2}", true},
        {"unclosed", "Stage {0", true},
        {"stray", "Stage } 1200", true},
        {"not_index", "Stage {x}", true},
    };
    for (const Case& c : cases)
    {
        Platform::LogCapture capture;
        EXPECT_EQ(TextTable::FormattedLocalize(c.id, 1200, 7), c.expected) << c.id;
        EXPECT_EQ(capture.Contains(Platform::LogLevel::Error, c.id), c.error) << c.id;
    }
}

TEST_F(TextTableTest, SetsUpEnglishWithEveryLanguageSupported)
{
    // Starts before Load, because the lines checked at the end are logged while the table is being
    // set up.
    Platform::LogCapture capture;
    Load({{{"ok", "OK", "확인"}}});

    const TextTable* table = TextTable::Instance();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->CurrentLanguage(), SystemLanguage::English);
    ASSERT_EQ(table->GetSupportList().size(), 16u);
    EXPECT_EQ(table->GetSupportList().front(), SystemLanguage::English);
    EXPECT_EQ(table->GetSupportList()[1], SystemLanguage::Korean);
    EXPECT_EQ(table->GetSupportList().back(), SystemLanguage::Thai);
    EXPECT_TRUE(table->IsSupported(SystemLanguage::Arabic));
    // Chinese is a language value without support, in line with rows reading English for it.
    EXPECT_FALSE(table->IsSupported(SystemLanguage::Chinese));
    EXPECT_TRUE(capture.Contains("English is set up."));
    EXPECT_TRUE(capture.Contains("Initialize table - TextTable"));
}

TEST_F(TextTableTest, ALanguageWithoutAColumnReadsEnglish)
{
    // Used on its own, without a table: choosing the column needs just the row.
    TextData row;
    row.English = "OK";
    row.Korean = "확인";
    row.Thai = "ตกลง";
    EXPECT_EQ(row[SystemLanguage::Korean], "확인");
    EXPECT_EQ(row[SystemLanguage::Thai], "ตกลง");
    EXPECT_EQ(row[SystemLanguage::English], "OK");
    EXPECT_EQ(row[SystemLanguage::Chinese], "OK");
    EXPECT_EQ(row[SystemLanguage::Unknown], "OK");
    // The fallback to English depends on the column being absent, not on its text being empty, so
    // an untranslated entry shows as blank.
    EXPECT_EQ(row[SystemLanguage::Japanese], "") << "a language with a column reads it, even empty";
}

TEST_F(TextTableTest, TheInstanceGoesWithItsTable)
{
    {
        // The block ends the table's life before the checks that follow; its destruction must
        // clear the instance, or later lookups would use a dead object.
        TextTable table;
        table.Initialize();
        EXPECT_EQ(TextTable::Instance(), &table);
    }
    EXPECT_EQ(TextTable::Instance(), nullptr);
    EXPECT_EQ(TextTable::Localize("ok"), "ok");
}

TEST_F(TextTableTest, TheGameTextsHoldEveryIdTheScreensAskFor)
{
    auto asset = Table<>::LoadAsset<TextTable>(TextTable::ASSET_PATH);
    auto* manager = Platform::SceneObject::Create("tables")->AddComponentWith<Qel::Table::TableManager>(
        [&](Qel::Table::TableManager& m) { m.m_tables = {asset}; });
    manager->Initialize(nullptr);

    for (const char* id : {"ok", "yes", "no", "noti", "reward", "gamepoint_name", "version",
                           "not_enough_money", "move_to_home_guide", "retry_current_level",
                           "continue_classic_mode_guide", "share_subject", "share_text"})
    {
        // Looks for the row itself, since Localize would hide a missing id by returning it as
        // text.
        EXPECT_NE(TextTable::Instance()->FindRow(id), nullptr) << id;
    }
    Platform::LogCapture capture;
    for (const char* id : {"stage_formated", "level_format", "best_score_format", "best_level_format",
                           "cumulative_score_format", "remaining_row"})
    {
        const std::string text = TextTable::FormattedLocalize(id, 12345);
        // The comma proves that the text has a grouped placeholder: a plain "{0}" would give
        // "12345".
        EXPECT_NE(text.find("12,345"), std::string::npos) << id << ": " << text;
    }
    // The capture spans the whole loop above, so a missing id or a malformed placeholder would
    // show up here as a line.
    EXPECT_TRUE(capture.Lines().empty());
}

} // namespace
