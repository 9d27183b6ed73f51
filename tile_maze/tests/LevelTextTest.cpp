/*
 * Feeds small map texts to the level reader and checks the cells or the error that comes back. A
 * document is put together from a cell table and a size, read into a tile array and drawn as text,
 * so that the expected level can be compared at a glance. The first text row becomes the highest
 * y, zero is a wall and any other number tested is floor. Faulty texts must come back as an error
 * with a reason, not as a partly filled level.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "tile_maze/leveltext/GridTMXReader.h"

using namespace Platform;

namespace
{
// The size is passed apart from the table, so a test can make the two disagree on purpose.
std::string Document(const std::string& table, int width, int height)
{
    return "<?xml version=\"1.0\"?>\n<map width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\">\n <layer name=\"Field\">\n  <data encoding=\"csv\">" + table +
           "</data>\n </layer>\n</map>\n";
}

// The field drawn top row first: '#' wall, '.' floor.
std::string Picture(const TileDataArray& tiles)
{
    std::string out;
    for (int y = tiles.Height() - 1; y >= 0; --y)
    {
        for (int x = 0; x < tiles.Width(); ++x)
        {
            out += tiles.At(x, y).IsFree ? '.' : '#';
        }
        out += '\n';
    }
    return out;
}

TileDataArray Read(const std::string& text)
{
    auto read = GridTMXReader::GenerateTileDataFromTMX(text);
    // gtest's ASSERT macros need a function that returns void, so this check reports the reader's
    // reason and then carries on.
    EXPECT_TRUE(read.Ok()) << read.Error();
    return read.Get();
}
} // namespace

TEST(LevelText, ThreeByThreeExampleReadsTopRowFirst)
{
    // The text line "1,1,1" comes last and so becomes y = 0, while the lone 1 of the first line
    // ends up at (1, 2).
    const TileDataArray tiles = Read(Document("\n0,1,0\n0,1,0\n1,1,1\n", 3, 3));
    ASSERT_EQ(tiles.Width(), 3);
    ASSERT_EQ(tiles.Height(), 3);
    EXPECT_EQ(Picture(tiles), "#.#\n#.#\n...\n");
    for (const auto& [x, y] : {std::pair{1, 2}, {1, 1}, {0, 0}, {1, 0}, {2, 0}})
    {
        EXPECT_TRUE(tiles.At(x, y).IsFree) << x << "," << y;
        EXPECT_EQ(tiles.At(x, y).xPos, x);
        EXPECT_EQ(tiles.At(x, y).yPos, y);
        EXPECT_FALSE(tiles.At(x, y).SpawnWithGem);
    }
}

TEST(LevelText, CellTablesReadTheSameWhateverTheirSpacing)
{
    // The tables differ in trailing commas, line endings, blank lines, spaces and tabs. One of
    // them uses 7, -1 and +3 for floor, so a cell is free when its number is not zero.
    const std::string expected = "...\n#.#\n.#.\n";
    const char* tables[] = {
        "\n1,1,1\n0,1,0\n1,0,1\n", "\n1,1,1,\n0,1,0,\n1,0,1\n",          "\r\n1,1,1,\r\n0,1,0,\r\n1,0,1\r\n",
        "1,1,1\n0,1,0\n1,0,1",     "\n 7 , -1 ,  1\n0,\t1 ,0\n+3,0,1\n", "\n1,1,1\n\n0,1,0\n\n\n1,0,1\n\n",
    };
    for (const char* table : tables)
    {
        LogCapture log;
        EXPECT_EQ(Picture(Read(Document(table, 3, 3))), expected) << table;
        EXPECT_EQ(log.Count(GridTMXReader::BAD_CELL_ERROR), 0) << table;
    }
}

TEST(LevelText, ALetterIsLoggedAndShiftsTheRestOfItsRowLeft)
{
    LogCapture log;
    // The letter is dropped, which leaves 1,0,1 for the top row. If it kept its place, the line
    // would hold four cells and be refused as wider than 3.
    const TileDataArray tiles = Read(Document("\n1,x,0,1\n0,0,0\n1,1,1\n", 3, 3));
    EXPECT_EQ(log.Count("WTF"), 1);
    EXPECT_EQ(Picture(tiles), ".#.\n###\n...\n");
}

TEST(LevelText, ShortTablesLeaveWallsWithTheirOwnCoordinates)
{
    // The second line has too few cells and is not a row; only two rows are counted.
    const TileDataArray tiles = Read(Document("\n1,1,1\n1,1\n1,0,1\n", 3, 4));
    // Rows fill from the top: 1,1,1 goes to y = 3, and 1,0,1 follows directly at y = 2 because the
    // skipped line uses up no row. Rows 1 and 0 are left as walls.
    EXPECT_EQ(Picture(tiles), "...\n.#.\n###\n###\n");
    for (int x = 0; x < 3; ++x)
    {
        // The rows that were never filled must still carry their own positions.
        for (int y = 0; y < 2; ++y)
        {
            EXPECT_EQ(tiles.At(x, y).xPos, x);
            EXPECT_EQ(tiles.At(x, y).yPos, y);
        }
    }
}

TEST(LevelText, WidthOneLevelsSkipBlankLines)
{
    // If the blank lines counted as rows, there would be more than the height of 3 and the text
    // would be refused.
    const TileDataArray tiles = Read(Document("\n1\n0\n\n1\n", 1, 3));
    EXPECT_EQ(Picture(tiles), ".\n#\n.\n");
}

TEST(LevelText, TheFirstMapGivesTheSize)
{
    // The first map is empty and gives the size 2 x 1, while the data is found inside the second.
    // The 9 x 9 size must have no effect.
    const std::string text = "<root><map width=\"2\" height=\"1\"/><map width=\"9\" height=\"9\">"
                             "<layer/><data>1,0</data></map></root>";
    const TileDataArray tiles = Read(text);
    EXPECT_EQ(tiles.Width(), 2);
    EXPECT_EQ(tiles.Height(), 1);
    EXPECT_EQ(Picture(tiles), ".#\n");
}

TEST(LevelText, FaultyTextsAreRefusedWithTheirReason)
{
    const struct
    {
        std::string text;
        const char* reason;
    } cases[] = {
        {Document("\n1,1,1,1\n1,1,1\n1,1,1\n", 3, 3), "more numbers than the width in line 2"},
        {Document("\n1,1,1\n1,1,1\n1,1,1\n1,1,1\n", 3, 3), "more rows than the height"},
        {"<map width=\"3\" height=\"3\"><layer><data>1,1,1", "XML"},
        {"<map width=\"3\" height=\"3\"><data>1,1,1</data></map>", "no \"layer\" element"},
        {"<map width=\"3\" height=\"3\"><layer/></map>", "no \"data\" element"},
        {"<level><layer/><data>1</data></level>", "no \"map\" element"},
        {"<map width=\"three\" height=\"3\"><layer/><data>1</data></map>", "\"width\" and \"height\""},
        {"<map width=\"0\" height=\"3\"><layer/><data>1</data></map>", "\"width\" and \"height\""},
        {"<map width=\"600\" height=\"3\"><layer/><data>1</data></map>", "\"width\" and \"height\""},
        {"<map height=\"3\"><layer/><data>1</data></map>", "\"width\" and \"height\""},
    };
    for (const auto& c : cases)
    {
        const auto read = GridTMXReader::GenerateTileDataFromTMX(c.text);
        EXPECT_FALSE(read.Ok()) << c.text;
        EXPECT_NE(read.Error().find(c.reason), std::string::npos) << read.Error();
    }
    // When the text comes as an asset, the error also gives the asset's name, which tells which
    // level is broken.
    const auto named = GridTMXReader::GenerateTileDataFromTMX(TextAsset{"broken", "<map>"});
    EXPECT_NE(named.Error().find("\"broken\""), std::string::npos) << named.Error();
}

TEST(LevelText, OnlyTheFirstDataElementIsRead)
{
    // The two layers differ in their first cell, so the picture shows which of them was read.
    const std::string text = "<map width=\"2\" height=\"1\"><layer><data>0,1</data></layer>"
                             "<layer><data>1,1</data></layer></map>";
    EXPECT_EQ(Picture(Read(text)), "#.\n");
}
