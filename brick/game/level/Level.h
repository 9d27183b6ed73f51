#pragma once
// The level in play: rows of slots made from a level asset, each slot linked to the board object
// built for it, with the play's scroll position, phase (turn number), score and extra balls. The
// one object of a play that can be stored (under "stored_level").
//
// Its static side is also the registry of cell templates by id.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brick/game/level/LevelData.h"
#include "brick/game/math/Point.h"
#include "platform/core/Object.h"

namespace Talvor
{
class Cell;
class Entity;
} // namespace Talvor

namespace Mirtle::Ovindo::Tarsk
{

class Level
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Mirtle.Ovindo.Tarsk.Level";
    static constexpr std::string_view FILE_NAME = "stored_level";
    static constexpr std::string_view CELL_NOT_FOUND = "Could not find cell - id: ";
    static constexpr std::string_view CELL_ALREADY_REGISTERED = "Already registered cell - id: ";

    struct Slot
    {
        // Template id, 0 when empty (covered slots of the asset too), -1 once the board found no
        // template for it.
        std::int32_t m_cell{0};
        std::int32_t m_durability{0};
        ParamText m_param;
        // Not stored.
        Platform::Handle<Talvor::Entity> m_entity;

        Slot() = default;
        explicit Slot(const LevelData::Slot& slot);
        void Clear();
    };

    struct Row
    {
        std::vector<Slot> m_columns;

        Row() = default;
        explicit Row(const LevelData::Row& row);

        Slot& operator[](int column) { return m_columns[static_cast<std::size_t>(column)]; }
        const Slot& operator[](int column) const { return m_columns[static_cast<std::size_t>(column)]; }
        int Count() const { return static_cast<int>(m_columns.size()); }
        void SetEntity(int column, Platform::Handle<Talvor::Entity> entity);
        // Not clear while a slot holds a cell with durability that is either not built yet or a
        // brick; other built cells (supporters) do not count.
        bool IsClear() const;
        void Clear(int column);
        void Clear();
        void Destroy();
    };

    // A growable list that counts its capacity and modifications as the stored form records them.
    class RowList
    {
    public:
        void Add(Row row);
        void Clear();
        int Count() const { return static_cast<int>(m_items.size()); }
        int Capacity() const { return m_capacity; }
        int Version() const { return m_version; }
        Row& operator[](int index) { return m_items[static_cast<std::size_t>(index)]; }
        const Row& operator[](int index) const { return m_items[static_cast<std::size_t>(index)]; }
        std::vector<Row>& Items() { return m_items; }
        const std::vector<Row>& Items() const { return m_items; }
        // As read back from a stored level.
        void Restore(std::vector<Row> items, int capacity, int version);

    private:
        std::vector<Row> m_items;
        int m_capacity{0};
        int m_version{0};
    };

    RowList m_rows;
    // Extra balls on top of the asset's initial count; no operation changes it.
    std::int32_t m_additionalBalls{0};
    // Row shown in the lowest board row; may be negative.
    std::int32_t m_scrollPos{0};
    // Turn number.
    std::int32_t m_phase{1};
    std::int32_t m_score{0};
    // Restored from the stored text; the board skips row verification while building its first rows.
    bool IsStored{false};

    Level() = default;
    // Rows 0 to the asset's top row, phase 1, scroll position 0, no extra balls, score 0.
    explicit Level(const LevelData& levelData);

    int MaxRow() const { return m_rows.Count(); }
    Row& operator[](int row) { return m_rows[row]; }
    const Row& operator[](int row) const { return m_rows[row]; }
    // None outside the rows (and for a column outside the row).
    Row* GetRow(int row);
    Slot* GetSlot(int row, int column);
    Slot* GetSlot(Talvor::Math::Point point) { return GetSlot(point.y, point.x); }
    void SetEntity(int row, int column, Platform::Handle<Talvor::Entity> entity);

    // Every row is clear, those below the scroll position included.
    bool IsClear() const;
    // True outside the rows.
    bool IsClear(int row) const;
    // Lowest row at or above both the scroll position and 0 that is not clear; -1 when none.
    int GetLastRowIndex() const;
    void Clear(int column, int row);
    void Clear(Talvor::Math::Point point) { Clear(point.x, point.y); }
    // Empties a whole row; rows outside the list are ignored.
    void Clear(int row);
    // Appends copies of the asset's rows from its bottom row to its top row.
    void Append(const LevelData& levelData);
    // Unlinks every entity and empties the rows.
    void Destroy();

    // Cell templates, registered by id when the main scene starts.
    static void Initialize();
    // Registers one template; a taken id is logged and the first kept. Returns whether it was added.
    static bool RegisterCell(Talvor::Cell& cell);
    // The template, or none after the error line.
    static Talvor::Cell* GetCellPrefab(int cellId);
    static void ClearCellRegistry();

    // The stored text: Base64 of the binary records of the level. A save that fails keeps the
    // previous text; a text that cannot be read gives none, with an error line.
    static void Save(const Level& level);
    static std::shared_ptr<Level> Load();
    static bool HasSavedLevel();
    static void ClearSavedLevel();

    // The stored text of a level, and a level read back from one (none, with the reason in
    // `error`, for a damaged text).
    static std::string Encode(const Level& level, bool* ok = nullptr);
    static std::shared_ptr<Level> Decode(std::string_view text, std::string* error = nullptr);
};

} // namespace Mirtle::Ovindo::Tarsk
