/*
 * Keeps the rows of a running play and answers which of them still hold something to destroy. Rows
 * are copied from the level asset, slots are then linked to board objects through SetEntity(), and
 * the Clear() calls empty them again. A separate static map holds the cell templates by id;
 * Initialize() has to fill it before GetCellPrefab() can find any.
 */
#include "brick/game/level/Level.h"

#include <algorithm>

#include "brick/framework/Log.h"
#include "brick/game/cells/Cell.h"
#include "brick/game/cells/CellCatalog.h"
#include "brick/game/cells/Destroyable.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Resources.h"

namespace Mirtle::Ovindo::Tarsk
{

namespace
{
std::map<int, Platform::Handle<Talvor::Cell>>& CellDict()
{
    // Created on first use, and emptied by the reset hook so that templates of an earlier run do
    // not linger.
    static std::map<int, Platform::Handle<Talvor::Cell>> s_cellDict;
    static const Platform::ResetHook s_reset{[] { s_cellDict.clear(); }};
    return s_cellDict;
}
} // namespace

// Negative types mark slots covered by a larger cell. They become 0 here, so only the slot that
// owns the cell counts in IsClear().
Level::Slot::Slot(const LevelData::Slot& slot)
    : m_cell(slot.m_type > 0 ? slot.m_type : 0), m_durability(slot.m_durability), m_param(slot.m_param)
{
}

// m_param stays; with m_cell at 0 the slot already counts as empty.
void Level::Slot::Clear()
{
    m_cell = 0;
    m_durability = 0;
    m_entity.Reset();
}

Level::Row::Row(const LevelData::Row& row)
{
    m_columns.reserve(row.m_slots.size());
    for (const LevelData::Slot& slot : row.m_slots)
    {
        m_columns.emplace_back(slot);
    }
}

void Level::Row::SetEntity(int column, Platform::Handle<Talvor::Entity> entity)
{
    (*this)[column].m_entity = entity;
}

bool Level::Row::IsClear() const
{
    for (const Slot& slot : m_columns)
    {
        if (slot.m_cell > 0 && slot.m_durability > 0)
        {
            // An empty handle counts as a cell still to be built, so a slot whose brick is gone
            // blocks the row until Clear() sets its cell to 0.
            const Talvor::Entity* entity = slot.m_entity.Get();
            if (!entity || dynamic_cast<const Talvor::Destroyable*>(entity))
            {
                return false;
            }
        }
    }
    return true;
}

void Level::Row::Clear(int column)
{
    (*this)[column].Clear();
}

void Level::Row::Clear()
{
    for (Slot& slot : m_columns)
    {
        slot.Clear();
    }
}

// Unlike Clear(), this drops the columns as well, so the row has no slots left to index.
void Level::Row::Destroy()
{
    for (Slot& slot : m_columns)
    {
        slot.m_entity.Reset();
    }
    m_columns.clear();
}

void Level::RowList::Add(Row row)
{
    // This is the recorded capacity, not the vector's own: it goes 0, 4, 8, 16, so the fifth row
    // raises it from 4 to 8.
    if (Count() == m_capacity)
    {
        m_capacity = m_capacity == 0 ? 4 : m_capacity * 2;
    }
    m_items.push_back(std::move(row));
    ++m_version;
}

void Level::RowList::Clear()
{
    // The capacity stays as it was; only the version records the change.
    m_items.clear();
    ++m_version;
}

void Level::RowList::Restore(std::vector<Row> items, int capacity, int version)
{
    m_items = std::move(items);
    // Count() reads m_items, so the items must be in place first. Ten rows with a stored capacity
    // of 4 give 10.
    m_capacity = std::max(capacity, Count());
    m_version = version;
}

Level::Level(const LevelData& levelData)
{
    const int top = levelData.GetTopRow();
    for (int row = 0; row <= top && row < levelData.MaxRow(); ++row)
    {
        m_rows.Add(Row(levelData[row]));
    }
}

// The pointer leads into the row vector, so adding rows or clearing the list can invalidate it.
Level::Row* Level::GetRow(int row)
{
    return row >= 0 && row < MaxRow() ? &m_rows[row] : nullptr;
}

Level::Slot* Level::GetSlot(int row, int column)
{
    Row* r = GetRow(row);
    if (!r || column < 0 || column >= r->Count())
    {
        return nullptr;
    }
    return &(*r)[column];
}

void Level::SetEntity(int row, int column, Platform::Handle<Talvor::Entity> entity)
{
    if (Slot* slot = GetSlot(row, column))
    {
        slot->m_entity = entity;
    }
}

bool Level::IsClear() const
{
    // From row 0, not from the scroll position: a brick left below the window (the lower half of
    // a tall cell slides out of the bottom row unseen) keeps the level from being cleared.
    for (int row = 0; row < MaxRow(); ++row)
    {
        if (!m_rows[row].IsClear())
        {
            return false;
        }
    }
    return true;
}

bool Level::IsClear(int row) const
{
    return row < 0 || row >= MaxRow() || m_rows[row].IsClear();
}

int Level::GetLastRowIndex() const
{
    // A scroll position of -3 starts the search at row 0, as negative rows do not exist.
    for (int row = std::max(m_scrollPos, 0); row < MaxRow(); ++row)
    {
        if (!m_rows[row].IsClear())
        {
            return row;
        }
    }
    return -1;
}

// The column comes first here, the reverse of GetSlot() and SetEntity().
void Level::Clear(int column, int row)
{
    if (Slot* slot = GetSlot(row, column))
    {
        slot->Clear();
    }
}

void Level::Clear(int row)
{
    if (Row* r = GetRow(row))
    {
        r->Clear();
    }
}

void Level::Append(const LevelData& levelData)
{
    const int top = levelData.GetTopRow();
    for (int row = levelData.GetBottomRow(); row <= top && row < levelData.MaxRow(); ++row)
    {
        // The new rows go on top of the present ones: with 20 rows in play, the asset's bottom row
        // becomes row 20.
        m_rows.Add(Row(levelData[row]));
    }
}

void Level::Destroy()
{
    for (Row& row : m_rows.Items())
    {
        row.Destroy();
    }
    m_rows.Clear();
}

void Level::Initialize()
{
    // Emptied first, or a second call would report the ids of templates that are still alive as
    // taken.
    ClearCellRegistry();
    for (const std::string& path : Talvor::CellCatalog::TemplatePaths())
    {
        Platform::SceneObject* root = Platform::Resources::LoadTemplate(path);
        if (Talvor::Cell* cell = root ? root->GetComponent<Talvor::Cell>() : nullptr)
        {
            RegisterCell(*cell);
        }
    }
}

bool Level::RegisterCell(Talvor::Cell& cell)
{
    auto& dict = CellDict();
    // Only a live template holds its id; an entry whose handle has gone empty is overwritten
    // below.
    if (auto found = dict.find(cell.m_id); found != dict.end() && found->second)
    {
        Qel::Log::Error(std::string(CELL_ALREADY_REGISTERED) + std::to_string(cell.m_id));
        return false;
    }
    dict[cell.m_id] = &cell;
    return true;
}

Talvor::Cell* Level::GetCellPrefab(int cellId)
{
    auto& dict = CellDict();
    if (auto found = dict.find(cellId); found != dict.end())
    {
        // A template that is gone ends in the same error as an id that was not registered.
        if (Talvor::Cell* cell = found->second.Get())
        {
            return cell;
        }
    }
    Qel::Log::Error(std::string(CELL_NOT_FOUND) + std::to_string(cellId));
    return nullptr;
}

void Level::ClearCellRegistry()
{
    CellDict().clear();
}

} // namespace Mirtle::Ovindo::Tarsk
