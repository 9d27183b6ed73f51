#pragma once
// A small brick-game world for the data-row and profile tests: the item, daily-reward and text
// tables behind a table manager, an icon table whose Icon atlas holds named sprites, and a
// configuration with start supplies and star rewards set from the test.

#include <memory>
#include <string>
#include <vector>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/table/IconTable.h"
#include "brick/framework/table/TableManager.h"
#include "brick/framework/table/TextTable.h"
#include "brick/game/config/Configure.h"
#include "brick/game/data/DailyReward.h"
#include "brick/game/data/ItemTable.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteAtlas.h"

namespace BrickTests
{

struct ItemRow
{
    const char* id;
    const char* category;
    const char* type;
    const char* icon;
    int price;
};

// Four rows: a bomb, extra balls, a reset and a remove-three-lines item.
inline std::vector<ItemRow> StandardItems()
{
    return {{"item_bomb", "Action", "Bomb", "icon_bomb", 300},
            {"item_addball", "Action", "AdditionalBall", "icon_addball", 200},
            {"item_reset", "Action", "Reset", "icon_reset", 200},
            {"item_remove3line", "Consume", "Remove3Line", "icon_remove3line", 500}};
}

inline std::shared_ptr<Talvor::Data::ItemTable> MakeItemTable(const std::vector<ItemRow>& rows)
{
    auto table = std::make_shared<Talvor::Data::ItemTable>();
    for (const ItemRow& r : rows)
    {
        auto row = std::make_shared<Talvor::Data::Item>();
        row->m_id = r.id;
        row->m_category = r.category;
        row->m_type = r.type;
        row->m_icon = r.icon;
        row->m_nameTag = std::string(r.id) + "_name";
        row->m_descTag = std::string(r.id) + "_desc";
        row->m_price = r.price;
        table->m_tables.push_back(row);
    }
    return table;
}

struct DailyRow
{
    const char* type;
    const char* value;
    int count;
};

inline std::shared_ptr<Talvor::Data::DailyRewardTable> MakeDailyTable(const std::vector<DailyRow>& rows)
{
    auto table = std::make_shared<Talvor::Data::DailyRewardTable>();
    int day = 1;
    for (const DailyRow& r : rows)
    {
        auto row = std::make_shared<Talvor::Data::DailyReward>();
        row->m_id = "day_" + std::to_string(day);
        row->m_day = day++;
        row->m_rewardType = r.type;
        row->m_rewardValue = r.value;
        row->m_rewardCount = r.count;
        table->m_tables.push_back(row);
    }
    return table;
}

// Texts for every standard item: "<id>_name" reads "Name of <id>", "<id>_desc" reads "About <id>".
inline std::shared_ptr<Qel::Table::TextTable> MakeTextTable()
{
    auto table = std::make_shared<Qel::Table::TextTable>();
    for (const ItemRow& r : StandardItems())
    {
        for (const auto& [suffix, text] : {std::pair{"_name", "Name of "}, std::pair{"_desc", "About "}})
        {
            auto row = std::make_shared<Qel::Table::TextData>();
            row->m_id = std::string(r.id) + suffix;
            row->English = text + std::string(r.id);
            table->m_tables.push_back(row);
        }
    }
    return table;
}

inline Qel::Table::TableManager* MakeTables(std::vector<std::shared_ptr<const Qel::Table::Table<>>> tables)
{
    auto* manager = Platform::SceneObject::Create("Tables")->AddComponentWith<Qel::Table::TableManager>(
        [&](Qel::Table::TableManager& m) { m.m_tables = std::move(tables); });
    manager->Initialize(nullptr);
    return manager;
}

// The standard items, a seven-day calendar and the texts.
inline Qel::Table::TableManager* MakeStandardTables()
{
    return MakeTables({MakeItemTable(StandardItems()),
                       MakeDailyTable({{"GamePoint", "", 100},
                                       {"Item", "item_addball", 1},
                                       {"GamePoint", "", 200},
                                       {"Item", "item_bomb", 1},
                                       {"GamePoint", "", 300},
                                       {"StarPoint", "", 2},
                                       {"GamePoint", "", 500}}),
                       MakeTextTable()});
}

// An icon table whose Icon atlas holds a sprite for each name.
inline Qel::Table::IconTable* MakeIcons(const std::vector<std::string>& names)
{
    auto atlas = std::make_shared<Platform::SpriteAtlas>("Icon");
    for (const std::string& name : names)
    {
        Platform::SpriteDef def;
        def.name = name;
        def.rect = {0.0f, 0.0f, 8.0f, 8.0f};
        atlas->Add(Platform::Sprite::Create(def));
    }
    return Platform::SceneObject::Create("Icons")->AddComponentWith<Qel::Table::IconTable>(
        [&](Qel::Table::IconTable& icons) {
            icons.m_atlasInfos = {{Qel::Table::IconTable::Category::Icon, atlas}};
        });
}

// Start supplies of 500 coins and one bomb; half-way reward 200 coins; final rewards three bombs,
// then 1000 coins; 100 stars a collection.
inline Talvor::Configure* MakeConfigure()
{
    using Talvor::Data::Reward;
    using Talvor::Data::RewardType;
    return Platform::SceneObject::Create("Configure")
        ->AddComponentWith<Talvor::Configure>(
            [](Talvor::Configure& c)
            {
                c.m_supplies = {Reward(RewardType::GamePoint, "", 500),
                                Reward(RewardType::Item, "item_bomb", 1)};
                c.m_starCountToReward = 100;
                c.m_starIntermediateReward = Reward(RewardType::GamePoint, "", 200);
                c.m_starFinalRewards = {Reward(RewardType::Item, "item_bomb", 3),
                                        Reward(RewardType::GamePoint, "", 1000)};
                c.m_advertisingReward = Reward(RewardType::GamePoint, "", 100);
            });
}

// Counts one message while alive.
class MessageCounter
{
public:
    explicit MessageCounter(Talvor::Message message) : m_message(message)
    {
        Talvor::EventMessenger::AddListener(m_message, *this, &MessageCounter::OnMessage);
    }
    ~MessageCounter()
    {
        Talvor::EventMessenger::RemoveListener(m_message, *this, &MessageCounter::OnMessage);
    }
    MessageCounter(const MessageCounter&) = delete;
    MessageCounter& operator=(const MessageCounter&) = delete;

    int Count() const { return m_count; }

private:
    void OnMessage() { ++m_count; }

    Talvor::Message m_message;
    int m_count{0};
};

} // namespace BrickTests
