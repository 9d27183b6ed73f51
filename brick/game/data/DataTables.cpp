/*
 * Fills daily reward rows from their columns and fetches the loaded reward and item tables from
 * the table manager. Read copies the raw columns and Update builds the reward from them, so Update
 * must follow Read.
 */
#include <string>

#include "brick/framework/Log.h"
#include "brick/framework/table/RowReader.h"
#include "brick/framework/table/TableManager.h"
#include "brick/game/data/DailyReward.h"
#include "brick/game/data/ItemTable.h"

namespace Talvor::Data
{

namespace
{
constexpr std::string_view DAY_FIELD = "m_day";
constexpr std::string_view REWARD_TYPE_FIELD = "m_rewardType";
constexpr std::string_view REWARD_VALUE_FIELD = "m_rewardValue";
constexpr std::string_view REWARD_COUNT_FIELD = "m_rewardCount";
constexpr std::string_view EMPTY_TABLE_ERROR = "The table has no rows: ";

// Gives null while no table manager exists, so callers must test the result.
template <class T> std::shared_ptr<T> LoadedTable()
{
    Qel::Table::TableManager* manager = Qel::Table::TableManager::Instance();
    return manager ? manager->GetInstance<T>() : nullptr;
}
} // namespace

void DailyReward::Update()
{
    Element::Update();
    // The reward is a built copy: changing the three columns later has no effect on it until
    // Update runs again.
    m_reward = Data::Reward(std::string_view(m_rewardType), m_rewardValue, m_rewardCount);
}

void DailyReward::Read(const Qel::Table::RowReader& row)
{
    Element::Read(row);
    row.Read(DAY_FIELD, m_day);
    row.Read(REWARD_TYPE_FIELD, m_rewardType);
    row.Read(REWARD_VALUE_FIELD, m_rewardValue);
    row.Read(REWARD_COUNT_FIELD, m_rewardCount);
}

std::shared_ptr<DailyRewardTable> DailyRewardTable::Loaded()
{
    return LoadedTable<DailyRewardTable>();
}

std::shared_ptr<ItemTable> ItemTable::Loaded()
{
    return LoadedTable<ItemTable>();
}

std::shared_ptr<Item> ItemTable::GetRandom() const
{
    return GetRandom(Platform::Random::Global());
}

std::shared_ptr<Item> ItemTable::GetRandom(Platform::RandomGenerator& random) const
{
    // An empty table has no row to draw, so callers must be ready for null.
    if (Count() == 0)
    {
        Qel::Log::Error(std::string(EMPTY_TABLE_ERROR) + std::string(TYPE_NAME));
        return nullptr;
    }
    return Row(random.Range(0, Count()));
}

} // namespace Talvor::Data
