/*
 * Checks a level built from asset data: which rows it takes over, when a row or the whole level
 * counts as clear, how rows are appended or emptied, and how cell templates are registered. Most
 * tests make an asset with AssetWithBricksIn, construct a Level from it, then change its scroll
 * position, slots or linked entities directly and ask again. The cell registry is reached through
 * static functions and shared by all levels, so its test empties it first.
 */
#include <gtest/gtest.h>

#include "brick/game/cells/Destroyable.h"
#include "brick/game/cells/Supporter.h"
#include "brick/game/level/Level.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace
{
using Mirtle::Ovindo::Tarsk::Level;
using Mirtle::Ovindo::Tarsk::LevelData;

template <class T> T* Made(const char* name)
{
    return Platform::SceneObject::Create(name)->AddComponent<T>();
}

// Gives an asset of exactly rowCount rows, or one row if rowCount is below 1, with a single 1 by 1
// brick of cell 1 in each listed row.
LevelData AssetWithBricksIn(std::initializer_list<int> rows, int rowCount = 11)
{
    LevelData data;
    data.ResizeRows(rowCount - 1);
    data.m_rows.resize(static_cast<std::size_t>(std::max(rowCount, 1)));
    for (int row : rows)
    {
        // The column follows from the row, so row 14 gets its brick at column 14 % 9 = 5, and a
        // test can find it again with the same formula.
        data.SetBrick({row % 9, row}, 1, 1, 1, true);
    }
    return data;
}

TEST(Level, AFreshLevelCopiesTheRowsUpToTheTopRow)
{
    const LevelData data = AssetWithBricksIn({3, 14}, 20);
    const Level level(data);
    // MaxRow is a count, not an index: the top brick is in row 14, so rows 0 to 14 are copied and
    // the asset's empty rows 15 to 19 are dropped.
    EXPECT_EQ(level.MaxRow(), 15);
    EXPECT_EQ(level.m_phase, 1);
    EXPECT_EQ(level.m_scrollPos, 0);
    EXPECT_EQ(level.m_score, 0);
    EXPECT_EQ(level.m_additionalBalls, 0);
    EXPECT_FALSE(level.IsStored);
    EXPECT_EQ(level[14][14 % 9].m_cell, 1);
    EXPECT_EQ(level[14][14 % 9].m_durability, 5);
    // An asset of empty rows gives all of its rows.
    const Level empty{LevelData()};
    EXPECT_EQ(empty.MaxRow(), 11);
    EXPECT_TRUE(empty.IsClear());
}

TEST(Level, CoveredSlotsBecomeEmptyInPlay)
{
    LevelData data;
    // A 2 by 2 brick anchored at column 3 of row 0 covers columns 3 and 4 of rows 0 and 1. In the
    // level only the anchor slot keeps id 7.
    data.SetBrick({3, 0}, 7, 2, 2, true);
    const Level level(data);
    EXPECT_EQ(level[0][3].m_cell, 7);
    EXPECT_EQ(level[0][4].m_cell, 0);
    EXPECT_EQ(level[1][3].m_cell, 0);
}

TEST(Level, ARowIsClearUnlessABrickOrAnUnbuiltCellHoldsIt)
{
    LevelData data;
    data.SetBrick({2, 0}, 1, 1, 1, true);
    Level level(data);
    // Not built yet: the row holds a cell.
    EXPECT_FALSE(level.IsClear(0));
    // Built as a supporter: it does not keep the row.
    level.SetEntity(0, 2, Made<Talvor::Supporter>("Supporter"));
    EXPECT_TRUE(level.IsClear(0));
    // Built as a brick: it does.
    auto* brick = Made<Talvor::Destroyable>("Brick");
    level.SetEntity(0, 2, brick);
    EXPECT_FALSE(level.IsClear(0));
    // A destroyed entity reads as gone: the slot's cell counts as unbuilt.
    Platform::Object::DestroyImmediate(brick->Owner());
    EXPECT_FALSE(level.IsClear(0));
    // No durability left: clear whatever the link.
    level[0][2].m_durability = 0;
    EXPECT_TRUE(level.IsClear(0));
    // Rows outside the level are clear.
    EXPECT_TRUE(level.IsClear(-1));
    EXPECT_TRUE(level.IsClear(level.MaxRow()));
}

TEST(Level, TheLastRowIndexStartsAtTheScrollPositionAndNeverBelowZero)
{
    const LevelData data = AssetWithBricksIn({0, 4, 6});
    Level level(data);
    // The search goes upwards from the scroll position. From -5 it starts at row 0, from 1 it
    // passes row 0 and finds 4, from 5 it finds 6, and from 7 no row is left, which gives -1.
    level.m_scrollPos = -5;
    EXPECT_EQ(level.GetLastRowIndex(), 0);
    level.m_scrollPos = 1;
    EXPECT_EQ(level.GetLastRowIndex(), 4);
    level.m_scrollPos = 5;
    EXPECT_EQ(level.GetLastRowIndex(), 6);
    level.m_scrollPos = 7;
    EXPECT_EQ(level.GetLastRowIndex(), -1);
}

TEST(Level, BricksLeftBelowTheScrollPositionKeepTheLevelFromBeingClear)
{
    Level level(AssetWithBricksIn({2, 6}));
    level.m_scrollPos = 5;
    // Unlike GetLastRowIndex, this check does not start at the scroll position: with row 6
    // emptied, the brick in row 2 still counts although the scroll position is 5.
    EXPECT_FALSE(level.IsClear());
    level.Clear(6);
    EXPECT_FALSE(level.IsClear());
    level.Clear(2);
    EXPECT_TRUE(level.IsClear());
    level.m_scrollPos = -4;
    EXPECT_TRUE(level.IsClear());
}

TEST(Level, AppendAddsTheAssetFromItsBottomRowToItsTopRow)
{
    Level level(AssetWithBricksIn({2}));
    EXPECT_EQ(level.MaxRow(), 3);
    const LevelData more = AssetWithBricksIn({4, 7});
    level.Append(more);
    // The asset's empty rows 0 to 3 are skipped and rows 4 to 7 land on top of the three existing
    // ones, so asset row r becomes 3 + (r - 4): row 4 goes to 3 and row 7 to 6.
    EXPECT_EQ(level.MaxRow(), 3 + 4);
    EXPECT_EQ(level[3][4].m_cell, 1);
    EXPECT_EQ(level[6][7].m_cell, 1);
    EXPECT_EQ(level[4][0].m_cell, 0);
}

TEST(Level, ClearingSlotsAndRows)
{
    Level level(AssetWithBricksIn({1, 2}));
    level.SetEntity(1, 1, Made<Talvor::Destroyable>("Brick"));
    level.Clear(1, 1);
    EXPECT_EQ(level[1][1].m_cell, 0);
    EXPECT_EQ(level[1][1].m_durability, 0);
    EXPECT_FALSE(level[1][1].m_entity.IsAlive());
    level.Clear(2);
    EXPECT_TRUE(level.IsClear(2));
    // Rows and slots outside the level are ignored.
    level.Clear(-1);
    level.Clear(level.MaxRow());
    level.Clear(4, -3);
    level.Clear(40, 1);
    EXPECT_EQ(level.GetSlot(-1, 0), nullptr);
    EXPECT_EQ(level.GetSlot(0, 9), nullptr);
    EXPECT_EQ(level.GetRow(level.MaxRow()), nullptr);
}

TEST(Level, DestroyUnlinksAndEmptiesTheRows)
{
    Level level(AssetWithBricksIn({1}));
    level.SetEntity(1, 1, Made<Talvor::Destroyable>("Brick"));
    level.Destroy();
    EXPECT_EQ(level.MaxRow(), 0);
    EXPECT_TRUE(level.IsClear());
    EXPECT_EQ(level.GetLastRowIndex(), -1);
}

TEST(LevelRegistry, DuplicateAndMissingTemplates)
{
    Level::ClearCellRegistry();
    auto* first = Made<Talvor::Destroyable>("First");
    first->m_id = 5;
    auto* second = Made<Talvor::Destroyable>("Second");
    second->m_id = 5;
    Platform::LogCapture log;
    // The first template keeps the id; the refused one does not replace it, as the lookup of id 5
    // shows.
    EXPECT_TRUE(Level::RegisterCell(*first));
    EXPECT_FALSE(Level::RegisterCell(*second));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Already registered cell - id: 5"));
    EXPECT_EQ(Level::GetCellPrefab(5), first);
    EXPECT_EQ(Level::GetCellPrefab(6), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Could not find cell - id: 6"));
    EXPECT_EQ(Level::GetCellPrefab(-1), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Could not find cell - id: -1"));
}

} // namespace
