#include "brick/game/data/Reward.h"

#include "brick/framework/table/Table.h"

namespace Talvor::Data
{

Reward::Reward(std::string_view type, std::string value, std::int32_t count)
    : m_type(Qel::Table::Table<>::EnumParse(type, RewardType::Unknown)), m_value(std::move(value)),
      m_count(count)
{
}

} // namespace Talvor::Data
