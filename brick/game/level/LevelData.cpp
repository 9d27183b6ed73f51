/*
 * Keeps the slot grid consistent while cells are placed, erased and looked up. SetBrick grows the
 * rows, erases whatever its footprint touches, then writes one owner slot and marks the rest as
 * covered. Clear and FindSlot follow the point kept in a covered slot back to its owner, so those
 * links must match the footprint at all times. Changes that touch a cell larger than one slot
 * should therefore go through SetBrick and Clear, not through single Row calls.
 */
#include "brick/game/level/LevelData.h"

#include <algorithm>
#include <array>

#include "brick/game/cells/Cell.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/level/Level.h"
#include "platform/core/Format.h"

namespace Mirtle::Ovindo::Tarsk
{

using Talvor::Math::Point;

namespace
{
constexpr std::string_view FILE_NAME_FORMAT = "level_{0:0000000}";
constexpr std::array<std::string_view, 4> MODE_NAMES = {"Stage", "Classic", "Ball100", "Multi"};

constexpr int BRICK_DURABILITY = 5;
constexpr int OTHER_DURABILITY = 1;
} // namespace

// A negative value turns into a huge index in the cast, so the one upper check covers both ends.
std::string_view EnumName(LevelData::Mode mode)
{
    const auto index = static_cast<std::size_t>(mode);
    return index < MODE_NAMES.size() ? MODE_NAMES[index] : std::string_view{};
}

int LevelData::ColorBandCount(int colorCount)
{
    // A table of 6 colours gives 6 bands, 12 gives 9, and a negative count gives 0.
    return std::clamp(colorCount, 0, static_cast<int>(ColorDivideRates.size()));
}

void LevelData::Slot::CopyFrom(const Slot& slot)
{
    m_type = slot.m_type;
    m_durability = slot.m_durability;
    m_param = slot.m_param;
}

LevelData::Row::Row(int row) : m_row(row), m_slots(MAX_COLUMN)
{
    for (int column = 0; column < MAX_COLUMN; ++column)
    {
        (*this)[column].m_point = {column, row};
    }
}

// A negative count is raised to 0 before the cast, which would otherwise ask for an enormous
// vector. Unlike the one-argument form, the slots keep the point (-1, -1).
LevelData::Row::Row(int row, int count) : m_row(row), m_slots(static_cast<std::size_t>(std::max(count, 0))) {}

bool LevelData::Row::IsEmpty() const
{
    return std::all_of(m_slots.begin(), m_slots.end(), [](const Slot& s) { return s.m_type == 0; });
}

void LevelData::Row::Set(int column, int cellId, int durability)
{
    Slot& slot = (*this)[column];
    slot.m_type = cellId;
    slot.m_durability = durability;
    slot.m_point = {column, m_row};
}

// The negative id marks the slot as taken while keeping it out of searches for the owner's
// positive id.
void LevelData::Row::Reserve(int column, int cellId, Point point)
{
    Slot& slot = (*this)[column];
    slot.m_type = -cellId;
    slot.m_point = point;
}

void LevelData::Row::Clear(int column)
{
    Slot& slot = (*this)[column];
    slot.m_type = 0;
    slot.m_durability = 0;
    slot.m_point = {-1, -1};
}

// The point is taken by value, so it stays intact while Clear(column) overwrites the points stored
// in the slots. Owner slots are skipped even when their own point matches.
void LevelData::Row::Clear(Point point)
{
    for (int column = 0; column < Count(); ++column)
    {
        const Slot& slot = (*this)[column];
        if (slot.m_type < 0 && slot.m_point == point)
        {
            Clear(column);
        }
    }
}

LevelData::LevelData()
{
    Clear();
}

std::string LevelData::MakeFileName(int level)
{
    return Platform::Format(FILE_NAME_FORMAT, level);
}

int LevelData::GetTopRow() const
{
    // Scans downwards, so the first row in use is the highest.
    for (int row = MaxRow() - 1; row >= 0; --row)
    {
        if (!(*this)[row].IsEmpty())
        {
            return row;
        }
    }
    return MaxRow() - 1;
}

int LevelData::GetBottomRow() const
{
    for (int row = 0; row < MaxRow(); ++row)
    {
        if (!(*this)[row].IsEmpty())
        {
            return row;
        }
    }
    return 0;
}

std::shared_ptr<Level> LevelData::Instantiate() const
{
    return std::make_shared<Level>(*this);
}

// The pointers lead into this level's rows and must not outlive them. For a 2x2 cell of id 5, type
// 5 finds its one owner and type -5 its three covered slots.
std::vector<const LevelData::Slot*> LevelData::GetSlotListWithType(int type) const
{
    std::vector<const Slot*> out;
    for (const Row& row : m_rows)
    {
        for (const Slot& slot : row.m_slots)
        {
            if (slot.m_type == type)
            {
                out.push_back(&slot);
            }
        }
    }
    return out;
}

LevelData::Slot* LevelData::SlotAt(Point point)
{
    // The row is checked first because the column check reads that row's own slot count.
    if (point.y < 0 || point.y >= MaxRow() || point.x < 0 || point.x >= (*this)[point.y].Count())
    {
        return nullptr;
    }
    return &(*this)[point.y][point.x];
}

const LevelData::Slot* LevelData::SlotAt(Point point) const
{
    // The shared lookup only reads, and its result becomes const again on return.
    return const_cast<LevelData*>(this)->SlotAt(point);
}

const LevelData::Slot* LevelData::FindSlot(Point point) const
{
    const Slot* slot = SlotAt(point);
    if (!slot || slot->m_type == 0)
    {
        return nullptr;
    }
    if (slot->m_type > 0)
    {
        return slot;
    }
    // A covered slot leads to its owner through SlotAt, so a stored point outside the grid gives
    // null rather than a bad access.
    return SlotAt(slot->m_point);
}

// Growing may move the row objects, so a reference obtained earlier must not be used after a later
// call.
LevelData::Row& LevelData::GetValidRow(int row)
{
    if (row >= MaxRow())
    {
        ResizeRows(row);
    }
    return (*this)[row];
}

void LevelData::ResizeRows(int n)
{
    // The extra one makes row n itself a valid index: n = 15 gives 16 rows, and n = 3 gives 12.
    const int count = std::max(n, FIELD_ROW) + 1;
    for (int row = MaxRow(); row < count; ++row)
    {
        m_rows.emplace_back(row);
    }
}

void LevelData::SetBrick(Point point, const Talvor::Cell& cell)
{
    // The cast yields a pointer whose conversion to bool tells whether the cell is a Destroyable,
    // which picks the durability.
    SetBrick(point, cell.m_id, cell.m_width, cell.m_height, dynamic_cast<const Talvor::Destroyable*>(&cell));
}

void LevelData::SetBrick(Point point, int cellId, int width, int height, bool isBrick)
{
    // Refusal comes before any change, so the grid stays as it was. Column 8 with width 2 reaches
    // 10 and is refused. Height has no upper limit because rows are added as needed.
    if (point.x < 0 || point.y < 0 || width < 1 || height < 1 || point.x + width > MAX_COLUMN)
    {
        return;
    }
    for (int row = point.y; row < point.y + height; ++row)
    {
        Row& footprintRow = GetValidRow(row);
        for (int column = point.x; column < point.x + width; ++column)
        {
            if (!footprintRow.IsEmpty(column))
            {
                // Erases the whole old cell, including parts outside the new footprint, so no
                // covered slot is left pointing at a replaced owner.
                Clear(Point{column, row});
            }
        }
    }
    if (point.y >= MaxRow())
    {
        ResizeRows(point.y + height);
    }
    (*this)[point.y].Set(point.x, cellId, isBrick ? BRICK_DURABILITY : OTHER_DURABILITY);
    for (int row = point.y; row < point.y + height; ++row)
    {
        for (int column = point.x; column < point.x + width; ++column)
        {
            if (row != point.y || column != point.x)
            {
                (*this)[row].Reserve(column, cellId, point);
            }
        }
    }
}

void LevelData::Clear(Point point)
{
    Slot* slot = SlotAt(point);
    if (!slot || slot->m_type == 0)
    {
        return;
    }
    // The owner's point is copied before the slot is wiped, since wiping resets the stored point
    // to (-1, -1).
    Point owner = point;
    if (slot->m_type < 0 && slot->m_point.x >= 0 && slot->m_point.y >= 0)
    {
        owner = slot->m_point;
        (*this)[point.y].Clear(point.x);
    }
    if (SlotAt(owner))
    {
        (*this)[owner.y].Clear(owner.x);
    }
    // Covered slots are found by their stored point, not by size. Erasing (4, 5) of a 2x2 cell at
    // (3, 4) thus also empties (3, 4), (4, 4) and (3, 5).
    for (Row& row : m_rows)
    {
        row.Clear(owner);
    }
}

void LevelData::Clear()
{
    m_rows.clear();
    for (int row = 0; row < FIELD_ROW; ++row)
    {
        m_rows.emplace_back(row);
    }
}

void LevelData::ClearEmptyRows()
{
    // With row 6 as the highest in use, 7 rows remain. When every row is empty nothing is cut,
    // because GetTopRow then returns the last row.
    m_rows.resize(static_cast<std::size_t>(GetTopRow() + 1));
}

} // namespace Mirtle::Ovindo::Tarsk
