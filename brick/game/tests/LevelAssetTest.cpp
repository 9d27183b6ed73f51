/*
 * Checks the reading of level files from JSON text and then the level files that ship with the
 * game. The first tests pass small texts to LevelAsset::Read, which returns the data or null with
 * an error text. Later ones load by resource path, where a missing level gives null. The last two
 * walk the FOLDERS table, one loading every listed level and looking up its cells, the other
 * counting the files on disk, so the table and the folders must be changed together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "brick/game/cells/CellCatalog.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelAsset.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace
{
using Mirtle::Ovindo::Tarsk::Level;
using Mirtle::Ovindo::Tarsk::LevelAsset;
using Mirtle::Ovindo::Tarsk::LevelData;
using Talvor::Math::Point;

// Pastes rows unescaped between the list brackets, so callers bring their own quotes and can also
// pass a bare 7 or nothing. The extra text must begin with a comma, because it follows a finished
// field.
std::string Asset(const std::string& rows, const std::string& extra = "")
{
    return "{\"m_mode\": \"Stage\", \"m_levelIndex\": 3, \"m_initialBallCount\": 12" + extra +
           ", \"m_rows\": [" + rows + "]}";
}

TEST(LevelAsset, RowsAreWrittenTopFirstWithNineSlotsEach)
{
    // A slot is written as type, durability and parameter with colons between them. The first text
    // is the top row and lands at index 2 of three, and the last one, with the 2:30 cell, becomes
    // row 0.
    const std::string text =
        Asset("\"1:4 . . . . . . . 7\", \"-2 -2 . . . . . . 5:1:A\", \"2:30 -2 . . . . . . .\"",
              ", \"m_baseScore\": 900, \"m_helperPosition\": [1, 2]");
    std::string error;
    std::shared_ptr<LevelData> data = LevelAsset::Read(text, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->m_mode, LevelData::Mode::Stage);
    EXPECT_EQ(data->m_levelIndex, 3);
    EXPECT_EQ(data->m_initialBallCount, 12);
    EXPECT_EQ(data->m_baseScore, 900);
    EXPECT_EQ(data->m_helperPosition, Platform::Vector2(1, 2));
    ASSERT_EQ(data->MaxRow(), 3);
    EXPECT_EQ((*data)[2][0].m_type, 1);
    EXPECT_EQ((*data)[2][0].m_durability, 4);
    EXPECT_EQ((*data)[2][8].m_type, 7);
    // The slot was written as a plain 7, and a missing durability reads as 1.
    EXPECT_EQ((*data)[2][8].m_durability, 1);
    EXPECT_EQ((*data)[0][0].m_type, 2);
    EXPECT_EQ((*data)[0][0].m_durability, 30);
    // A covered slot holds the negated type of its cell, and its m_point names the slot that owns
    // it. Here a 2 by 2 cell of type 2 sits at (0, 0) and covers the other three.
    for (Point covered : {Point(1, 0), Point(0, 1), Point(1, 1)})
    {
        EXPECT_EQ((*data)[covered.y][covered.x].m_type, -2);
        EXPECT_EQ((*data)[covered.y][covered.x].m_point, Point(0, 0));
    }
    EXPECT_EQ(*(*data)[1][8].m_param, "A");
    // This is an empty slot, and it still has a parameter text that can be dereferenced.
    EXPECT_EQ(*(*data)[1][7].m_param, "");
    // FindSlot takes a point with the column first, while indexing the data takes the row first.
    // Covered slot (1, 1) leads to its owner.
    EXPECT_EQ(data->FindSlot({1, 1}), &(*data)[0][0]);
}

TEST(LevelAsset, BadShapesAreRefusedWithTheirPlace)
{
    struct Case
    {
        std::string text;
        // Only a part of the message, searched for within the full error, so a case can pin the
        // place, the reason or both.
        const char* error;
    };
    // Row texts must have exactly nine slots. In the covered slot case, -3 stands at column 3 with
    // no cell of type 3 that reaches it. Some texts have a second fault, an empty or absent
    // m_rows, yet the error must still name the field given here.
    const Case cases[] = {
        {Asset("\"1 1 1 1 1 1 1 1\""), "m_rows[0] (row 0): 8 slots instead of 9"},
        {Asset("\"1 1 1 1 1 1 1 1 1 1\""), "10 slots instead of 9"},
        {Asset("\". . . . x . . . .\""), "column 4: \"x\" is not a slot"},
        {Asset("\". . . . 1:0 . . . .\""), "the durability must be a whole number of at least 1"},
        {Asset("\". . . -3 . . . . .\""), "row 0 column 3: covered slot without its cell"},
        {Asset("\". . . -3:4 . . . . .\""), "a covered slot takes no durability"},
        {Asset("\". . . 1:2:a:b . . . . .\""), "bad parameter text"},
        {Asset("7"), "m_rows[0] (row 0): expected a text of 9 slots"},
        {Asset(""), "m_rows: expected a list"},
        {"{\"m_mode\": \"Arcade\", \"m_levelIndex\": 1, \"m_initialBallCount\": 1, \"m_rows\": []}",
         "m_mode: unknown value \"Arcade\""},
        {"{\"m_mode\": \"Stage\", \"m_initialBallCount\": 1}", "m_levelIndex: missing"},
        {"{\"m_mode\": \"Stage\", \"m_levelIndex\": 1, \"m_initialBallCount\": -1}",
         "m_initialBallCount: -1 is out of range"},
        {Asset("\". . . . . . . . .\"", ", \"m_helperPosition\": [1]"), "m_helperPosition"},
        {"[]", "expected an object"},
        {"{", "not valid JSON"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_EQ(LevelAsset::Read(c.text, error), nullptr) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

TEST(LevelAsset, AnUnknownCellIdIsTheBoardsToReport)
{
    // The reader does not know the templates: an id without a template reads, and the registry
    // reports it when the board asks.
    std::string error;
    std::shared_ptr<LevelData> data = LevelAsset::Read(Asset("\". 99:3 . . . . . . .\""), error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ((*data)[0][1].m_type, 99);
    // The templates must be set up before one is asked for. The capture starts after that, so it
    // records just the lookup.
    Level::Initialize();
    Platform::LogCapture log;
    EXPECT_EQ(Level::GetCellPrefab(99), nullptr);
    EXPECT_TRUE(log.Contains("Could not find cell - id: 99"));
}

TEST(LevelAsset, LoadingByResourcePathKeepsTheAsset)
{
    std::shared_ptr<const LevelData> first = LevelAsset::Load("Level/Stage/level_0000001");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_levelIndex, 1);
    // Compares pointers, not contents: a second load hands out the same object while the first is
    // held. It is shared, which is why callers get it as const.
    EXPECT_EQ(LevelAsset::Load("Level/Stage/level_0000001"), first);
    Platform::LogCapture log;
    EXPECT_EQ(LevelAsset::Load("Level/Stage/level_0000000"), nullptr);
    EXPECT_EQ(LevelAsset::Load("Level/Stage/level_9999999"), nullptr);
    // A missing level is a quiet null at this layer, so reporting it is left to the caller.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(LevelAsset::Exists("Level/Classic/level_0000020"));
    EXPECT_FALSE(LevelAsset::Exists("Level/Classic/level_0000021"));
}

struct Folder
{
    // The name is the folder below Level, the mode is what each of its files must declare, and the
    // count is the number of the last level, starting from 1.
    const char* name;
    LevelData::Mode mode;
    int count;
};
// A level added to a folder needs its count raised here. Otherwise the check for a level beyond
// the count and the file count both fail.
const Folder FOLDERS[] = {
    {"Stage", LevelData::Mode::Stage, 20},
    {"Classic", LevelData::Mode::Classic, 20},
    {"Ball100", LevelData::Mode::Ball100, 2},
};

TEST(ShippedContent, EveryLevelLoadsWithKnownCells)
{
    // Opened before the templates are set up, so that a message from the setup, a load or a cell
    // lookup fails the test at the end.
    Platform::LogCapture log;
    Level::Initialize();
    for (const Folder& folder : FOLDERS)
    {
        for (int n = 1; n <= folder.count; ++n)
        {
            const std::string path = std::string("Level/") + folder.name + "/" + LevelData::MakeFileName(n);
            std::shared_ptr<const LevelData> data = LevelAsset::Load(path);
            ASSERT_TRUE(data) << path;
            EXPECT_EQ(data->m_mode, folder.mode) << path;
            EXPECT_EQ(data->m_levelIndex, n) << path;
            EXPECT_GE(data->m_initialBallCount, 1) << path;
            int bricks = 0;
            for (int r = 0; r < data->MaxRow(); ++r)
            {
                for (int c = 0; c < 9; ++c)
                {
                    const LevelData::Slot& slot = (*data)[r][c];
                    // Positive types are cells with a template of their own. Empty slots are 0 and
                    // covered slots are negative, so neither is looked up.
                    if (slot.m_type > 0)
                    {
                        Talvor::Cell* cell = Level::GetCellPrefab(slot.m_type);
                        ASSERT_NE(cell, nullptr) << path << " row " << r << " column " << c;
                        // A cell extends to the right from its slot: one of width 2 fits at column
                        // 7, since 7 + 2 = 9, but not at column 8.
                        EXPECT_LE(c + cell->m_width, 9) << path;
                        // Counts only cells whose template derives from Destroyable, so a level
                        // made up of other items fails the check below.
                        bricks += dynamic_cast<Talvor::Destroyable*>(cell) ? 1 : 0;
                    }
                }
            }
            EXPECT_GT(bricks, 0) << path;
            if (folder.mode == LevelData::Mode::Stage)
            {
                // The rows nearest the launcher are empty when a stage starts.
                for (int r = 0; r < LevelData::MIN_DEPLOYABLE_ROW; ++r)
                {
                    EXPECT_TRUE((*data)[r].IsEmpty()) << path << " row " << r;
                }
                EXPECT_GT(data->m_baseScore, 0) << path;
            }
        }
        // Nothing beyond the catalogue.
        EXPECT_FALSE(LevelAsset::Exists(std::string("Level/") + folder.name + "/" +
                                        LevelData::MakeFileName(folder.count + 1)));
    }
    // GoogleTest evaluates the streamed message only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST(ShippedContent, TheLevelFoldersHoldOnlyTheCatalogue)
{
    for (const Folder& folder : FOLDERS)
    {
        // Reads the directory itself, which also finds files that no level number would lead to,
        // such as a leftover copy.
        const std::string dir = Platform::Resources::AssetRoot() + "/brick/Level/" + folder.name;
        int files = 0;
        // The iterator throws if the folder doesn't exist, which fails the test too. It doesn't
        // descend into subfolders, but it would count one as an entry.
        for (const auto& entry : std::filesystem::directory_iterator(dir))
        {
            EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
            ++files;
        }
        EXPECT_EQ(files, folder.count) << folder.name;
    }
}

} // namespace
