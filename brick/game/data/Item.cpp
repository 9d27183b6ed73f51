/*
 * Loads an item row and resolves its text columns into what the game uses. Read stores the columns
 * as text and Update parses the two enumerations, so Category and Type are current only after
 * Update. Icon, Name and Desc are looked up when asked for.
 */
#include "brick/game/data/Item.h"

#include "brick/framework/table/IconTable.h"
#include "brick/framework/table/RowReader.h"
#include "brick/framework/table/Table.h"
#include "brick/framework/table/TextTable.h"

namespace Talvor::Data
{

namespace
{
constexpr std::string_view CATEGORY_FIELD = "m_category";
constexpr std::string_view TYPE_FIELD = "m_type";
constexpr std::string_view ICON_FIELD = "m_icon";
constexpr std::string_view NAME_TAG_FIELD = "m_nameTag";
constexpr std::string_view DESC_TAG_FIELD = "m_descTag";
constexpr std::string_view PRICE_FIELD = "m_price";
} // namespace

std::shared_ptr<const Platform::Sprite> Item::Icon() const
{
    Qel::Table::IconTable* icons = Qel::Table::IconTable::Instance();
    return icons ? icons->GetIcon(m_icon, Qel::Table::IconTable::Category::Icon) : nullptr;
}

std::string Item::Name() const
{
    return Qel::Table::TextTable::Localize(m_nameTag);
}

std::string Item::Desc() const
{
    return Qel::Table::TextTable::Localize(m_descTag);
}

void Item::Update()
{
    Element::Update();
    // Both values are parsed anew at each Update, so one set by hand is overwritten; change
    // m_category or m_type instead.
    Category = Qel::Table::Table<>::EnumParse(m_category, ItemCategory::Unknown);
    Type = Qel::Table::Table<>::EnumParse(m_type, ItemType::Unknown);
}

void Item::Read(const Qel::Table::RowReader& row)
{
    Element::Read(row);
    row.Read(CATEGORY_FIELD, m_category);
    row.Read(TYPE_FIELD, m_type);
    row.Read(ICON_FIELD, m_icon);
    row.Read(NAME_TAG_FIELD, m_nameTag);
    row.Read(DESC_TAG_FIELD, m_descTag);
    row.Read(PRICE_FIELD, m_price);
}

} // namespace Talvor::Data
