#pragma once
// An amount of one kind of good: coins, star points or one item (by item id).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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

    friend bool operator==(const Reward& a, const Reward& b)
    {
        return a.m_type == b.m_type && a.m_value == b.m_value && a.m_count == b.m_count;
    }
};

} // namespace Talvor::Data
