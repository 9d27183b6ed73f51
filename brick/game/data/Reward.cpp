/*
 * Gives a reward its icon and its texts, chosen by the kind of good. Item rewards go through
 * Item(), which looks the id up in the loaded table and caches the row; Icon() and Text() build on
 * it and handle its null result.
 */
#include "brick/game/data/Reward.h"

#include "brick/framework/table/IconTable.h"
#include "brick/framework/table/Table.h"
#include "brick/game/data/Item.h"
#include "brick/game/data/ItemTable.h"

namespace Talvor::Data
{

namespace
{
constexpr std::string_view UNKNOWN_TEXT = "Unknown";
} // namespace

Reward::Reward(std::string_view type, std::string value, std::int32_t count)
    : m_type(Qel::Table::Table<>::EnumParse(type, RewardType::Unknown)), m_value(std::move(value)),
      m_count(count)
{
}

std::shared_ptr<const Data::Item> Reward::Item() const
{
    if (m_type != RewardType::Item)
    {
        return nullptr;
    }
    // Only a found row ends the lookup, as a missing table leaves the cache null too. A cached row
    // is not compared with m_value again, so the id must stay the same once a row was found.
    if (!m_item)
    {
        if (const std::shared_ptr<ItemTable> table = ItemTable::Loaded())
        {
            m_item = table->FindRow(m_value);
        }
    }
    return m_item;
}

std::shared_ptr<const Platform::Sprite> Reward::Icon() const
{
    switch (m_type)
    {
    case RewardType::GamePoint:
    case RewardType::StarPoint:
    {
        Qel::Table::IconTable* icons = Qel::Table::IconTable::Instance();
        return icons ? icons->GetIcon(EnumName(m_type), Qel::Table::IconTable::Category::Icon) : nullptr;
    }
    case RewardType::Item:
    {
        const std::shared_ptr<const Data::Item> row = Item();
        return row ? row->Icon() : nullptr;
    }
    default:
        return nullptr;
    }
}

std::string Reward::Name() const
{
    return Text(&Data::Item::Name);
}

std::string Reward::Desc() const
{
    return Text(&Data::Item::Desc);
}

// The member pointer picks the row's getter, so Name() and Desc() share one switch over the kinds.
std::string Reward::Text(std::string (Data::Item::*rowText)() const) const
{
    switch (m_type)
    {
    case RewardType::GamePoint:
    case RewardType::StarPoint:
        return {};
    case RewardType::Item:
    {
        const std::shared_ptr<const Data::Item> row = Item();
        return row ? ((*row).*rowText)() : std::string(UNKNOWN_TEXT);
    }
    default:
        return std::string(UNKNOWN_TEXT);
    }
}

} // namespace Talvor::Data
