#pragma once
// A level as authored: rows of 9 slots, bottom row first. Each slot names a cell template by id,
// a durability and a parameter text. A cell larger than one slot is written once at its
// bottom-left slot; the other slots it covers hold the negative id and the owner's point.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brick/game/math/Point.h"
#include "platform/math/Vector2.h"

namespace Talvor
{
class Cell;
}

namespace Mirtle::Ovindo::Tarsk
{

class Level;

// A slot's parameter text; empty when the slot has none. Slots that share a text share the
// pointer, which the stored form keeps.
using ParamText = std::shared_ptr<const std::string>;

class LevelData
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Mirtle.Ovindo.Tarsk.LevelData";

    enum class Mode
    {
        Stage = 0,
        Classic = 1,
        Ball100 = 2,
        Multi = 3,
        _Max = 4,
    };

    static constexpr int FIELD_ROW = 11;
    static constexpr int MAX_COLUMN = 9;
    static constexpr int MIN_DEPLOYABLE_ROW = 4;
    static constexpr int MAX_COLOR_TYPE = 6;
    // The colour-band fractions of the board, one per band.
    static constexpr std::array<float, 9> ColorDivideRates = {0.1f,  0.25f, 0.45f, 0.6f,  0.7f,
                                                              0.83f, 0.91f, 0.95f, 0.975f};
    // Bands the board makes from a colour table: one per colour, at most one per rate.
    static int ColorBandCount(int colorCount);

    struct Slot
    {
        // > 0: owner of template id; 0: empty; < 0: covered by the cell of template id -m_type.
        std::int32_t m_type{0};
        std::int32_t m_durability{0};
        ParamText m_param;
        // Own point for an owner, the owner's point for a covered slot, (-1, -1) once erased.
        Talvor::Math::Point m_point{-1, -1};

        // Type, durability and parameter; not the point.
        void CopyFrom(const Slot& slot);
    };

    struct Row
    {
        std::int32_t m_row{0};
        std::vector<Slot> m_slots;

        // 9 empty slots.
        Row() : m_slots(MAX_COLUMN) {}
        // 9 empty slots whose points are (column, row).
        explicit Row(int row);
        Row(int row, int count);

        Slot& operator[](int column) { return m_slots[static_cast<std::size_t>(column)]; }
        const Slot& operator[](int column) const { return m_slots[static_cast<std::size_t>(column)]; }
        Slot& GetSafeColumn(int column) { return (*this)[column]; }
        int Count() const { return static_cast<int>(m_slots.size()); }

        bool IsEmpty(int column) const { return (*this)[column].m_type == 0; }
        bool IsEmpty() const;
        // Writes the owner slot.
        void Set(int column, int cellId, int durability);
        // Writes a covered slot; the durability stays.
        void Reserve(int column, int cellId, Talvor::Math::Point point);
        // Type 0, durability 0, point (-1, -1); the parameter stays.
        void Clear(int column);
        // Empties every covered slot of the row that refers to the point.
        void Clear(Talvor::Math::Point point);
    };

    Mode m_mode{Mode::Stage};
    std::int32_t m_levelIndex{0};
    std::int32_t m_initialBallCount{10};
    // Shown only when both coordinates are greater than -100.
    Platform::Vector2 m_helperPosition{-100.0f, -100.0f};
    // Authoring statistics the game does not read.
    std::int32_t m_totalCellCount{0};
    std::int32_t m_waves{0};
    std::int32_t m_baseCellCount{0};
    std::int32_t m_totalScore{0};
    // Score that the stage rating is measured against.
    std::int32_t m_baseScore{0};
    // Index = row number.
    std::vector<Row> m_rows;

    // FIELD_ROW empty rows.
    LevelData();

    Row& operator[](int row) { return m_rows[static_cast<std::size_t>(row)]; }
    const Row& operator[](int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    int MaxRow() const { return static_cast<int>(m_rows.size()); }

    // "level_0000012"
    static std::string MakeFileName(int level);

    // Highest row with a non-zero slot; the last row number when every row is empty.
    int GetTopRow() const;
    // Lowest row with a non-zero slot; 0 when every row is empty.
    int GetBottomRow() const;
    std::shared_ptr<Level> Instantiate() const;
    // Every slot of that type, by row then column.
    std::vector<const Slot*> GetSlotListWithType(int type) const;
    // The owning slot of the point; none for an empty slot or a point outside the rows.
    const Slot* FindSlot(Talvor::Math::Point point) const;
    // The row, growing the rows first when it lies beyond them.
    Row& GetValidRow(int row);
    // max(n, FIELD_ROW) + 1 rows; existing rows kept.
    void ResizeRows(int n);

    // Authoring placement of a template at its bottom-left slot; refused when it would leave the
    // 9 columns (or the point lies below row 0 or left of column 0).
    void SetBrick(Talvor::Math::Point point, const Talvor::Cell& cell);
    void SetBrick(Talvor::Math::Point point, int cellId, int width, int height, bool isBrick);
    // Authoring erase of the cell covering the point.
    void Clear(Talvor::Math::Point point);
    // FIELD_ROW empty rows.
    void Clear();
    // Cuts the rows to GetTopRow() + 1.
    void ClearEmptyRows();

private:
    Slot* SlotAt(Talvor::Math::Point point);
    const Slot* SlotAt(Talvor::Math::Point point) const;
};

// "Stage", "Classic", "Ball100", "Multi"; empty past the last.
std::string_view EnumName(LevelData::Mode mode);

} // namespace Mirtle::Ovindo::Tarsk
