/*
 * Checks the grid that holds a level: rows counted from the bottom, nine columns, and cells that
 * may take up several slots. Cells are placed with SetBrick and removed with Clear, and the tests
 * then read the slots back. The slot at a cell's origin holds its type, the other slots of its
 * footprint hold the negated type, and all of them point to the origin. Placing, erasing and
 * searching depend on that link.
 */
#include <gtest/gtest.h>

#include "brick/game/level/Level.h"
#include "brick/game/level/LevelData.h"

namespace
{
using Mirtle::Ovindo::Tarsk::LevelData;
using Talvor::Math::Point;

// The type id used for cells of several slots. Their size comes from the arguments of SetBrick,
// and covered slots read as -7.
constexpr int BIG = 7;

// Takes the column first, as Point does, and swaps the two for the data, which is indexed by row
// first.
int TypeAt(const LevelData& data, int column, int row)
{
    return data[row][column].m_type;
}

TEST(LevelData, FileNamesPadTheNumberToSevenDigits)
{
    EXPECT_EQ(LevelData::MakeFileName(12), "level_0000012");
    EXPECT_EQ(LevelData::MakeFileName(1), "level_0000001");
    EXPECT_EQ(LevelData::MakeFileName(1234567), "level_1234567");
    EXPECT_EQ(LevelData::MakeFileName(0), "level_0000000");
}

TEST(LevelData, ANewAssetHasElevenEmptyRows)
{
    LevelData data;
    EXPECT_EQ(data.MaxRow(), 11);
    // With no bricks at all, top and bottom give the whole range of rows, 10 and 0.
    EXPECT_EQ(data.GetTopRow(), 10);
    EXPECT_EQ(data.GetBottomRow(), 0);
    EXPECT_EQ(data.m_initialBallCount, 10);
    EXPECT_EQ(data.m_helperPosition, Platform::Vector2(-100, -100));
    EXPECT_EQ(data[3][5].m_point, Point(5, 3));
}

TEST(LevelData, TopAndBottomRows)
{
    LevelData data;
    data.SetBrick({2, 3}, 1, 1, 1, true);
    data.SetBrick({6, 8}, 1, 1, 1, true);
    EXPECT_EQ(data.GetTopRow(), 8);
    EXPECT_EQ(data.GetBottomRow(), 3);
    data.ClearEmptyRows();
    // Only the empty rows above the highest brick go. Rows 0 to 8 stay, which makes 9, including
    // the empty ones below row 3.
    EXPECT_EQ(data.MaxRow(), 9);
}

TEST(LevelData, PlacingAMultiSlotCellCoversItsFootprint)
{
    LevelData data;
    data.SetBrick({3, 0}, BIG, 2, 2, true);
    EXPECT_EQ(TypeAt(data, 3, 0), BIG);
    // A brick, marked by the last argument, starts with durability 5.
    EXPECT_EQ(data[0][3].m_durability, 5);
    EXPECT_EQ(data[0][3].m_point, Point(3, 0));
    for (Point covered : {Point(4, 0), Point(3, 1), Point(4, 1)})
    {
        EXPECT_EQ(TypeAt(data, covered.x, covered.y), -BIG);
        EXPECT_EQ(data[covered.y][covered.x].m_point, Point(3, 0));
    }
    // Non-bricks are placed with durability 1.
    data.SetBrick({0, 5}, 9, 1, 1, false);
    EXPECT_EQ(data[5][0].m_durability, 1);

    // FindSlot: the owner for a covered slot, none for an empty one or beyond the rows.
    EXPECT_EQ(data.FindSlot({4, 1}), &data[0][3]);
    EXPECT_EQ(data.FindSlot({3, 0}), &data[0][3]);
    EXPECT_EQ(data.FindSlot({5, 0}), nullptr);
    EXPECT_EQ(data.FindSlot({4, 40}), nullptr);
    // A 2 by 2 cell has four slots: one owner and three covered.
    EXPECT_EQ(data.GetSlotListWithType(-BIG).size(), 3u);
}

TEST(LevelData, PlacementThatLeavesTheColumnsIsRefused)
{
    LevelData data;
    // Column 8 plus width 2 makes 10, beyond the nine columns. At column 7 below, the same cell
    // just fits.
    data.SetBrick({8, 2}, BIG, 2, 1, true);
    EXPECT_EQ(TypeAt(data, 8, 2), 0);
    data.SetBrick({-1, 2}, 1, 1, 1, true);
    data.SetBrick({0, -1}, 1, 1, 1, true);
    // Searches the whole grid, so a refused brick that was moved to a valid slot instead would
    // also be found.
    EXPECT_EQ(data.GetSlotListWithType(1).size(), 0u);
    data.SetBrick({7, 2}, BIG, 2, 1, true);
    EXPECT_EQ(TypeAt(data, 7, 2), BIG);
}

TEST(LevelData, ErasingAnySlotOfACellEmptiesAllOfIt)
{
    // The first point is a covered slot diagonal to the owner, the second the owner itself.
    // Erasing has to find the owner first and then empty the full footprint.
    for (Point erased : {Point(4, 1), Point(3, 0), Point(3, 1)})
    {
        LevelData data;
        data.SetBrick({3, 0}, BIG, 2, 2, true);
        data.Clear(erased);
        for (Point p : {Point(3, 0), Point(4, 0), Point(3, 1), Point(4, 1)})
        {
            EXPECT_EQ(TypeAt(data, p.x, p.y), 0) << erased.ToString() << " -> " << p.ToString();
            // An erased slot points to (-1, -1), unlike a slot of a new asset, which carries its
            // own position.
            EXPECT_EQ(data[p.y][p.x].m_point, Point(-1, -1));
        }
    }
}

TEST(LevelData, PlacingOverACellErasesIt)
{
    LevelData data;
    data.SetBrick({3, 0}, BIG, 2, 2, true);
    // Hits a covered slot of the larger cell. All of that cell must go, or its other slots would
    // refer to an owner that is partly overwritten.
    data.SetBrick({4, 1}, 1, 1, 1, true);
    EXPECT_EQ(TypeAt(data, 4, 1), 1);
    for (Point p : {Point(3, 0), Point(4, 0), Point(3, 1)})
    {
        EXPECT_EQ(TypeAt(data, p.x, p.y), 0) << p.ToString();
    }
}

TEST(LevelData, PlacingAboveTheRowsGrowsThem)
{
    LevelData data;
    data.SetBrick({0, 14}, BIG, 2, 2, true);
    // A cell of height 2 at row 14 also needs row 15, so at least 16 rows.
    EXPECT_GE(data.MaxRow(), 16);
    EXPECT_EQ(data[15][1].m_type, -BIG);
    EXPECT_EQ(data[13].m_row, 13);
    // Asking for fewer rows never cuts rows off.
    data.ResizeRows(3);
    EXPECT_GE(data.MaxRow(), 16);
    LevelData fresh;
    fresh.ResizeRows(20);
    // The argument is the highest row index and not a count, so 20 gives 21 rows.
    EXPECT_EQ(fresh.MaxRow(), 21);
    // Asking for a row beyond the end creates it, with its number set.
    EXPECT_EQ(fresh.GetValidRow(30).m_row, 30);
}

TEST(LevelData, ColourBandsAreLimitedToTheNineRates)
{
    EXPECT_EQ(LevelData::ColorBandCount(6), 6);
    EXPECT_EQ(LevelData::ColorBandCount(9), 9);
    // There are nine divide rates, so more than nine bands would read past the end of the table.
    EXPECT_EQ(LevelData::ColorBandCount(12), 9);
    EXPECT_EQ(LevelData::ColorBandCount(0), 0);
    EXPECT_FLOAT_EQ(LevelData::ColorDivideRates[0], 0.1f);
    EXPECT_FLOAT_EQ(LevelData::ColorDivideRates[8], 0.975f);
}

TEST(LevelData, ModeNames)
{
    EXPECT_EQ(EnumName(LevelData::Mode::Stage), "Stage");
    EXPECT_EQ(EnumName(LevelData::Mode::Classic), "Classic");
    EXPECT_EQ(EnumName(LevelData::Mode::Ball100), "Ball100");
    EXPECT_EQ(EnumName(LevelData::Mode::Multi), "Multi");
    // Pins the number behind the name, so that a mode inserted before this one is noticed.
    EXPECT_EQ(static_cast<int>(LevelData::Mode::Ball100), 2);
}

} // namespace
