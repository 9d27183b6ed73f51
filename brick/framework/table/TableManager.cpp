/*
 * Turns the listed assets into loaded tables: Initialize clones each one, indexes the clone and
 * files it under its run-time type, the key GetInstance searches by. Until then every lookup finds
 * nothing.
 */
#include "brick/framework/table/TableManager.h"

#include <string>

#include "brick/framework/Log.h"

namespace Qel::Table
{

namespace
{
constexpr std::string_view MISSING_ASSET_ERROR = "TableManager: an empty entry in the table list is skipped.";
constexpr std::string_view DUPLICATE_TYPE_ERROR = "TableManager: a second table of one type is skipped: ";
} // namespace

void TableManager::Initialize(std::function<void(bool)> /*callback*/)
{
    if (m_initialized)
    {
        return;
    }
    for (const std::shared_ptr<const Table<>>& asset : m_tables)
    {
        if (!asset)
        {
            Log::Error(MISSING_ASSET_ERROR);
            continue;
        }
        const Table<>& table = *asset;
        // Taken from the table itself, not from the pointer, since only a polymorphic object gives
        // its derived type; the pointer's type is the same for every entry.
        const std::type_index type(typeid(table));
        if (m_tableDict.contains(type))
        {
            Log::Error(std::string(DUPLICATE_TYPE_ERROR) + std::string(asset->TypeName()));
            continue;
        }
        std::shared_ptr<Table<>> copy = asset->Clone();
        // Runs before the copy is entered, so a lookup made from here finds tables earlier in the
        // list but not this one.
        copy->Initialize();
        m_tableDict.emplace(type, std::move(copy));
    }
    m_initialized = true;
}

std::shared_ptr<Table<>> TableManager::GetInstance(std::type_index type) const
{
    const auto found = m_tableDict.find(type);
    return found == m_tableDict.end() ? nullptr : found->second;
}

} // namespace Qel::Table
