#pragma once
// An amount of one kind of good: coins, star points or one item (by item id). An item reward
// looks its row up in the item table the first time it is asked, and keeps a row it found.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/Sprite.h"

namespace Talvor::Data
{

enum class RewardType : std::int32_t
{
    Unknown = 0,
    GamePoint = 1,
    StarPoint = 2,
    Item = 3,
};

inline constexpr std::array<std::string_view, 4> REWARD_TYPE_NAMES = {"Unknown", "GamePoint", "StarPoint",
                                                                      "Item"};

constexpr std::string_view EnumName(RewardType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < REWARD_TYPE_NAMES.size() ? REWARD_TYPE_NAMES[index] : std::string_view{};
}

class Item;

class Reward
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Data.Reward";

    RewardType m_type{RewardType::Unknown};
    // The item id of an Item reward.
    std::string m_value;
    std::int32_t m_count{0};

    Reward() = default;
    Reward(RewardType type, std::string value, std::int32_t count)
        : m_type(type), m_value(std::move(value)), m_count(count)
    {
    }
    // The type text is parsed ignoring letter case; Unknown (with an error line) when it names none.
    Reward(std::string_view type, std::string value, std::int32_t count);

    // The row of an Item reward; none for other kinds and for an id the table does not know (then
    // asked again next time).
    std::shared_ptr<const Data::Item> Item() const;
    // GamePoint and StarPoint: the icon named after the kind; Item: the row's icon; else none.
    std::shared_ptr<const Platform::Sprite> Icon() const;
    // Empty for coins and star points, the row's localised texts for an item, "Unknown" for an
    // unknown kind and for an item id without a row.
    std::string Name() const;
    std::string Desc() const;

    // The cache is not part of the value.
    friend bool operator==(const Reward& a, const Reward& b)
    {
        return a.m_type == b.m_type && a.m_value == b.m_value && a.m_count == b.m_count;
    }

private:
    std::string Text(std::string (Data::Item::*rowText)() const) const;

    mutable std::shared_ptr<const Data::Item> m_item;
};

} // namespace Talvor::Data
