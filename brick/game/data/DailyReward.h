#pragma once
// One slot of the daily reward calendar as a table row, and its table. The reward is built from
// the three reward columns once the table has indexed the row.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "brick/framework/table/Element.h"
#include "brick/framework/table/Table.h"
#include "brick/game/data/Reward.h"

namespace Talvor::Data
{

class DailyReward : public Qel::Table::Element
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Data.DailyReward";
    static constexpr std::string_view TYPE_NAME = "DailyReward";

    std::int32_t m_day{0};
    // A RewardType value name, matched ignoring letter case.
    std::string m_rewardType;
    // The item id of an item reward.
    std::string m_rewardValue;
    std::int32_t m_rewardCount{0};

    const Data::Reward& Reward() const { return m_reward; }

    void Update() override;
    void Read(const Qel::Table::RowReader& row) override;

private:
    Data::Reward m_reward;
};

class DailyRewardTable : public Qel::Table::Table<DailyReward>
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Data.DailyRewardTable";
    static constexpr std::string_view TYPE_NAME = "DailyRewardTable";
    static constexpr std::string_view ASSET_PATH = "brick/tables/DailyRewardTable.json";

    // The table manager's loaded table; none (logged) while there is none.
    static std::shared_ptr<DailyRewardTable> Loaded();

    std::string_view TypeName() const override { return TYPE_NAME; }
    std::unique_ptr<Table<>> Clone() const override { return std::make_unique<DailyRewardTable>(*this); }
};

} // namespace Talvor::Data
