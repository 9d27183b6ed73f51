#pragma once
// The item rows, by id. The loaded copy is the table manager's; Loaded() reaches it.

#include <memory>
#include <string_view>

#include "brick/framework/table/Table.h"
#include "brick/game/data/Item.h"
#include "platform/core/Random.h"

namespace Talvor::Data
{

class ItemTable : public Qel::Table::Table<Item>
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Data.ItemTable";
    static constexpr std::string_view TYPE_NAME = "ItemTable";
    // Where the rows are stored under assets/.
    static constexpr std::string_view ASSET_PATH = "brick/tables/ItemTable.json";

    // The table manager's loaded table; none (logged) while there is none.
    static std::shared_ptr<ItemTable> Loaded();

    // A row chosen uniformly among all rows; none, with an error line, from an empty table.
    std::shared_ptr<Item> GetRandom() const;
    std::shared_ptr<Item> GetRandom(Platform::RandomGenerator& random) const;

    std::string_view TypeName() const override { return TYPE_NAME; }
    std::unique_ptr<Table<>> Clone() const override { return std::make_unique<ItemTable>(*this); }
};

} // namespace Talvor::Data
