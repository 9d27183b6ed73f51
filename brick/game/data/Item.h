#pragma once
// One usable item as a row of the item table: its icon, localised name and description, and its
// price in coins. The two enumerations are parsed from their text columns once the table has
// indexed the row. The player profile stores whole rows, so the fields are part of that format.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "brick/framework/table/Element.h"
#include "platform/render/Sprite.h"

namespace Talvor::Data
{

enum class ItemCategory : std::int32_t
{
    Unknown = 0,
    Action = 1,
    Consume = 2,
};

enum class ItemType : std::int32_t
{
    Unknown = 0,
    Bomb = 1,
    AdditionalBall = 2,
    Reset = 3,
    Remove3Line = 4,
    Part = 5,
    LineBomb = 6,
    PowerBall = 7,
    ReflectBall = 8,
};

inline constexpr std::array<std::string_view, 3> ITEM_CATEGORY_NAMES = {"Unknown", "Action", "Consume"};
inline constexpr std::array<std::string_view, 9> ITEM_TYPE_NAMES = {
    "Unknown", "Bomb",     "AdditionalBall", "Reset",      "Remove3Line",
    "Part",    "LineBomb", "PowerBall",      "ReflectBall"};

constexpr std::string_view EnumName(ItemCategory category)
{
    const auto index = static_cast<std::size_t>(category);
    return index < ITEM_CATEGORY_NAMES.size() ? ITEM_CATEGORY_NAMES[index] : std::string_view{};
}

constexpr std::string_view EnumName(ItemType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < ITEM_TYPE_NAMES.size() ? ITEM_TYPE_NAMES[index] : std::string_view{};
}

class Item : public Qel::Table::Element
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Data.Item";
    static constexpr std::string_view TYPE_NAME = "Item";

    std::string m_category;
    std::string m_type;
    // Sprite name in the icon table's Icon category.
    std::string m_icon;
    std::string m_nameTag;
    std::string m_descTag;
    // Coins paid when the player uses the item without owning one.
    std::int32_t m_price{0};
    // Parsed from m_category and m_type by Update; Unknown when the text names none.
    ItemCategory Category{ItemCategory::Unknown};
    ItemType Type{ItemType::Unknown};

    // None while no icon table lives.
    std::shared_ptr<const Platform::Sprite> Icon() const;
    // Localised at each call, so they follow the current language.
    std::string Name() const;
    std::string Desc() const;

    void Update() override;
    void Read(const Qel::Table::RowReader& row) override;
};

} // namespace Talvor::Data
