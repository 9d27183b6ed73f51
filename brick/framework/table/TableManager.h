#pragma once
// The persistent service that loads every listed table once and hands the loaded copies out by
// their type. The listed assets are never changed.

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "brick/framework/SystemBehaviour.h"
#include "brick/framework/table/Table.h"

namespace Qel::Table
{

struct TableManagerValues
{
    // Designer value: the table assets, at most one of each type.
    std::vector<std::shared_ptr<const Table<>>> m_tables;

    friend bool operator==(const TableManagerValues&, const TableManagerValues&) = default;
};

class TableManager : public Generic::SystemBehaviour<TableManager>, public TableManagerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Table.TableManager";
    static constexpr std::string_view TYPE_NAME = "TableManager";

    TableManager() = default;
    // A copy lists the same assets and has loaded nothing.
    TableManager(const TableManager& other)
        : Generic::SystemBehaviour<TableManager>(other), TableManagerValues(other)
    {
    }

    // Loads the tables the first time; later calls do nothing. The callback is never called.
    // A second table of a type already loaded is reported and skipped.
    void Initialize(std::function<void(bool)> callback) override;
    bool IsInitialized() const { return m_initialized; }

    // The loaded table of exactly that type; none when there is none.
    std::shared_ptr<Table<>> GetInstance(std::type_index type) const;
    template <class T> std::shared_ptr<T> GetInstance() const
    {
        return std::dynamic_pointer_cast<T>(GetInstance(std::type_index(typeid(T))));
    }

private:
    std::map<std::type_index, std::shared_ptr<Table<>>> m_tableDict;
    bool m_initialized{false};
};

} // namespace Qel::Table
