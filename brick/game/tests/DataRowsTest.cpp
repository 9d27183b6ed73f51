/*
 * Tests the rows behind items and rewards: how a Reward finds its icon, texts and item row, how
 * column texts become enum values, and how a random row is drawn. All tests but the last first
 * install a table set, because Item() and Loaded() take no table as an argument and depend on what
 * is loaded. The last one works on tables of its own and initializes the filled ones itself. Bad
 * type texts and draws from an empty table give a fallback result plus an error line, and both are
 * checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "brick/game/data/DailyReward.h"
#include "brick/game/data/ItemTable.h"
#include "brick/game/data/Reward.h"
#include "brick/game/tests/ProfileTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace
{
using namespace BrickTests;
using Talvor::Data::DailyRewardTable;
using Talvor::Data::ItemCategory;
using Talvor::Data::ItemTable;
using Talvor::Data::ItemType;
using Talvor::Data::Reward;
using Talvor::Data::RewardType;

TEST(DataRows, RewardTextsIconsAndItemsByKind)
{
    MakeStandardTables();
    MakeIcons({"GamePoint", "StarPoint", "icon_bomb"});
    struct Case
    {
        Reward reward;
        const char* icon; // nullptr: no icon
        const char* name;
        const char* desc;
        bool hasItem;
    };
    // The type decides before the value: Unknown with item_bomb finds no item although that row
    // exists. Points have an icon named after their type and empty texts, while an item takes its
    // icon and texts from its row. An item id without a row ends up like an unknown type.
    const Case cases[] = {
        {Reward(RewardType::GamePoint, "", 250), "GamePoint", "", "", false},
        {Reward(RewardType::StarPoint, "", 3), "StarPoint", "", "", false},
        {Reward(RewardType::Item, "item_bomb", 1), "icon_bomb", "Name of item_bomb", "About item_bomb", true},
        {Reward(RewardType::Unknown, "item_bomb", 1), nullptr, "Unknown", "Unknown", false},
        {Reward(RewardType::Item, "item_none", 1), nullptr, "Unknown", "Unknown", false},
    };
    for (const Case& c : cases)
    {
        const auto icon = c.reward.Icon();
        if (c.icon)
        {
            // ASSERT leaves the test here, before a missing icon is dereferenced.
            ASSERT_TRUE(icon) << c.icon;
            EXPECT_EQ(icon->Name(), c.icon);
        }
        else
        {
            EXPECT_FALSE(icon) << c.name;
        }
        EXPECT_EQ(c.reward.Name(), c.name);
        EXPECT_EQ(c.reward.Desc(), c.desc);
        EXPECT_EQ(c.reward.Item() != nullptr, c.hasItem) << c.name;
    }
}

TEST(DataRows, AnItemRewardKeepsTheRowItFoundAndLooksAgainForOneItDidNot)
{
    Qel::Table::TableManager* tables = MakeStandardTables();
    const Reward found(RewardType::Item, "item_reset", 1);
    const Reward late(RewardType::Item, "item_late", 1);
    // This first call does the lookup and fills the cache; without it the row could not be found
    // once its tables are gone.
    ASSERT_TRUE(found.Item());
    // A miss is not remembered, and the later lookup through the same object depends on that.
    EXPECT_FALSE(late.Item());

    // A new table set: the found row stays cached, the missing one is looked up again.
    Platform::Object::DestroyImmediate(&tables->GetSceneObject());
    EXPECT_EQ(found.Item()->m_id, "item_reset");
    EXPECT_EQ(found.Item()->Type, ItemType::Reset);
    // The new set holds item_late alone, so item_reset in the last check can come only from the
    // row the reward kept.
    MakeTables({MakeItemTable({{"item_late", "Action", "PowerBall", "icon_late", 10}})});
    ASSERT_TRUE(late.Item());
    EXPECT_EQ(late.Item()->Type, ItemType::PowerBall);
    EXPECT_EQ(found.Item()->m_id, "item_reset");
}

TEST(DataRows, TypeTextsParseIgnoringCaseAndFallBackToUnknown)
{
    // The capture opens before the tables are made, so it also catches errors logged while they
    // are being built.
    Platform::LogCapture log;
    MakeTables({MakeItemTable({{"a", "action", "linebomb", "", 1},
                               {"b", "CONSUME", "reflectBall", "", 1},
                               {"c", "Bogus", "Gem", "", 1},
                               {"d", "", "", "", 1}}),
                MakeDailyTable({{"item", "a", 1}, {"Gem", "", 5}, {"gamepoint", "", 7}, {"", "", 1}})});
    struct ItemCase
    {
        const char* id;
        ItemCategory category;
        ItemType type;
    };
    // Case is ignored throughout the word: "linebomb" gives LineBomb and "CONSUME" gives Consume.
    // An empty text is as unparsable as a wrong word.
    const ItemCase items[] = {{"a", ItemCategory::Action, ItemType::LineBomb},
                              {"b", ItemCategory::Consume, ItemType::ReflectBall},
                              {"c", ItemCategory::Unknown, ItemType::Unknown},
                              {"d", ItemCategory::Unknown, ItemType::Unknown}};
    const auto itemTable = ItemTable::Loaded();
    for (const ItemCase& c : items)
    {
        const auto row = itemTable->FindRow(c.id);
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(row->Category, c.category) << c.id;
        EXPECT_EQ(row->Type, c.type) << c.id;
    }
    struct DailyCase
    {
        int index;
        RewardType type;
        const char* value;
        int count;
    };
    // A bad type does not cost a row its other columns: the Gem row becomes Unknown and still has
    // count 5. It also keeps its place, so the days after it do not shift.
    const DailyCase days[] = {{0, RewardType::Item, "a", 1},
                              {1, RewardType::Unknown, "", 5},
                              {2, RewardType::GamePoint, "", 7},
                              {3, RewardType::Unknown, "", 1}};
    const auto dailyTable = DailyRewardTable::Loaded();
    for (const DailyCase& c : days)
    {
        const Reward& reward = dailyTable->Row(c.index)->Reward();
        EXPECT_EQ(reward.m_type, c.type) << c.index;
        EXPECT_EQ(reward.m_value, c.value) << c.index;
        EXPECT_EQ(reward.m_count, c.count) << c.index;
    }
    // One parser error per unparsable text: two item columns of "c", two of "d", two daily rows.
    int errors = 0;
    for (const Platform::LogLine& line : log.Lines())
    {
        errors += line.level == Platform::LogLevel::Error ? 1 : 0;
    }
    EXPECT_EQ(errors, 6);
}

TEST(DataRows, TheShippedTablesLoadWithEveryTypeKnown)
{
    // Both tables go into one set because the check on item rewards below resolves their ids
    // through the item table.
    MakeTables({Qel::Table::Table<>::LoadAsset<ItemTable>(ItemTable::ASSET_PATH),
                Qel::Table::Table<>::LoadAsset<DailyRewardTable>(DailyRewardTable::ASSET_PATH)});
    const auto items = ItemTable::Loaded();
    // An empty table would let the loop pass without checking a row.
    ASSERT_GT(items->Count(), 0);
    for (int i = 0; i < items->Count(); ++i)
    {
        EXPECT_NE(items->Row(i)->Type, ItemType::Unknown) << items->Row(i)->m_id;
        EXPECT_NE(items->Row(i)->Category, ItemCategory::Unknown) << items->Row(i)->m_id;
    }
    const auto days = DailyRewardTable::Loaded();
    ASSERT_EQ(days->Count(), 7);
    for (int i = 0; i < days->Count(); ++i)
    {
        const Reward& reward = days->Row(i)->Reward();
        EXPECT_NE(reward.m_type, RewardType::Unknown) << i;
        // Reads as "an item reward implies an existing row"; Item() is called for item rewards
        // alone, since || stops at a true left side.
        EXPECT_TRUE(reward.m_type != RewardType::Item || reward.Item()) << reward.m_value;
    }
}

TEST(DataRows, GetRandomDrawsEveryRowAndNoneFromAnEmptyTable)
{
    const auto one = MakeItemTable({{"only", "Action", "Bomb", "", 1}});
    one->Initialize();
    // With a single row the answer does not depend on the random source, so the overload without a
    // generator can be checked without a seed.
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_EQ(one->GetRandom()->m_id, "only");
    }

    const auto several = MakeItemTable(StandardItems());
    several->Initialize();
    Platform::RandomGenerator random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
    {
        seen.insert(several->GetRandom(random)->m_id);
    }
    // The set holds distinct ids, so equal sizes mean that each row was drawn at least once,
    // provided the standard items have different ids.
    EXPECT_EQ(seen.size(), StandardItems().size());

    const ItemTable empty;
    Platform::LogCapture log;
    // Without rows the draw gives null, so callers have to test the result before using it.
    EXPECT_EQ(empty.GetRandom(), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "ItemTable"));
}

} // namespace
