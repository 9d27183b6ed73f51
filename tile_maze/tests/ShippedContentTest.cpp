/*
 * Checks that the levels and themes shipped with the game load and can be played. The loading
 * tests walk the shared catalogues from LevelCatalog::Shipped and ThemeCatalog::Shipped and expect
 * an empty log at the end, so a message logged meanwhile fails them too. Another test feeds small
 * broken JSON texts to Parse and compares what survives with what was reported. The last test is a
 * solver: it lays out each level in four transforms and searches the possible slides until the
 * whole floor is painted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "tile_maze/data/LevelCatalog.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/leveltext/GridTMXReader.h"
#include "tile_maze/themes/ThemeCatalog.h"

using namespace Platform;

namespace
{
// Width comes first, then height. The success check sits in here, so a caller that only wants to
// know whether a level loads can drop the result.
std::pair<int, int> SizeOf(const TextAssetRef& level)
{
    const auto read = GridTMXReader::GenerateTileDataFromTMX(*level);
    EXPECT_TRUE(read.Ok()) << level->name << ": " << read.Error();
    return {read.Get().Width(), read.Get().Height()};
}
} // namespace

TEST(ShippedContent, EveryLevelLoads)
{
    // The capture has to exist before Shipped() is called, or messages logged by a first read at
    // that point would be missed.
    LogCapture log;
    const LevelCatalog& catalog = LevelCatalog::Shipped();
    ASSERT_EQ(catalog.firstLevels.size(), 3u);
    const std::pair<int, int> firstSizes[] = {{3, 3}, {5, 5}, {7, 7}};
    for (std::size_t i = 0; i < 3; ++i)
    {
        ASSERT_NE(catalog.firstLevels[i], nullptr);
        EXPECT_EQ(SizeOf(catalog.firstLevels[i]), firstSizes[i]);
    }
    ASSERT_GE(catalog.loopLevels.size(), 4u);
    bool nonSquare = false;
    for (const TextAssetRef& level : catalog.loopLevels)
    {
        // A fatal check, because SizeOf dereferences the reference.
        ASSERT_NE(level, nullptr);
        const auto [w, h] = SizeOf(level);
        // One oblong level in the list is enough. With square levels alone, mixing up width and
        // height would go unnoticed.
        nonSquare = nonSquare || w != h;
    }
    EXPECT_TRUE(nonSquare);
    for (const DataManager::PredefinedLevel& level : catalog.predefinedLevels)
    {
        ASSERT_NE(level.textAsset, nullptr);
        SizeOf(level.textAsset);
    }
    // The message part of a gtest check is evaluated only on failure, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(&LevelCatalog::Shipped(), &catalog) << "read once";
}

TEST(ShippedContent, EveryThemeLoads)
{
    LogCapture log;
    const ThemeCatalog& catalog = ThemeCatalog::Shipped();
    std::set<std::string> ids;
    for (const ThemeRef& theme : catalog.themes)
    {
        ids.insert(theme->id);
        ASSERT_NE(theme->ColorSchemeManager, nullptr);
        EXPECT_FALSE(theme->ColorSchemeManager->loopColorSchemes.empty()) << theme->id;
    }
    // Collecting the ids in a set makes the comparison independent of the order of the themes.
    EXPECT_EQ(ids, (std::set<std::string>{"original", "new_default", "disco", "worm"}));
    ASSERT_NE(catalog.originalThemeData, nullptr);
    ASSERT_NE(catalog.newDefaultThemeData, nullptr);
    EXPECT_EQ(catalog.originalThemeData->id, "original");
    EXPECT_EQ(catalog.newDefaultThemeData->id, "new_default");
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST(ShippedContent, BadListsAreReportedAndKeepTheirPlaces)
{
    LogCapture log;
    // Three entries go in: a good path, a number and a path with no file behind it. The two bad
    // ones become null instead of being dropped, so the later levels keep their index. A
    // predefined level is dropped as a whole, here for its target level 0.
    const LevelCatalog levels = LevelCatalog::Parse(
        R"({"firstLevels": ["levels/first_01_tutorial.tmx", 3, "levels/nowhere.tmx"], "loopLevels": [],
            "predefinedLevels": [{"targetLevel": 0, "textAsset": "levels/first_01_tutorial.tmx"}]})",
        "test.json");
    ASSERT_EQ(levels.firstLevels.size(), 3u);
    EXPECT_NE(levels.firstLevels[0], nullptr);
    EXPECT_EQ(levels.firstLevels[1], nullptr);
    EXPECT_EQ(levels.firstLevels[2], nullptr);
    EXPECT_TRUE(levels.predefinedLevels.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.json: an entry of \"firstLevels\" is not a path"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing level text tile_maze/levels/nowhere.tmx"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.json: the loop level list is empty"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.json: an entry of \"predefinedLevels\""));

    log.Clear();
    // Each fault has its own outcome: a string where a bool belongs leaves the default false,
    // "nope" is skipped so one of two colours remains, and the theme without an id is left out.
    const ThemeCatalog themes = ThemeCatalog::Parse(
        R"({"themes": [{"id": "plain", "VictoryColorAnimation": "yes",
                         "loopColorSchemes": [{"name": "grey", "paintedColors": ["#808080", "nope"]}]},
                        {"tilePrefab": "x"}]})",
        "themes-test.json");
    ASSERT_EQ(themes.themes.size(), 1u);
    EXPECT_FALSE(themes.themes[0]->VictoryColorAnimation);
    EXPECT_EQ(themes.themes[0]->ColorSchemeManager->loopColorSchemes[0]->paintedColors.size(), 1u);
    // No theme here is called "original", so the only one left stands in for it.
    EXPECT_EQ(themes.originalThemeData, themes.themes[0]);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "themes-test.json: a theme without an \"id\" is left out"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "keeps its default for \"VictoryColorAnimation\""));

    log.Clear();
    const ThemeCatalog none = ThemeCatalog::Parse(R"({"themes": []})", "empty.json");
    EXPECT_TRUE(none.themes.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "empty.json: no themes"));
    const ThemeCatalog noLoop = ThemeCatalog::Parse(R"({"themes": [{"id": "bare"}]})", "bare.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bare.json theme \"bare\" has no loop colour schemes"));
}

namespace
{
// Whether sliding from the start cell can paint every floor cell of the field (each slide paints the
// cells it passes), searched breadth first over the ball's cell and the painted set.
bool CanPaintEverything(const TileDataArray& data, EFieldRotation rotation)
{
    const OrvnGrid::Cell size = OrvnGrid::TransformedSize(data.Width(), data.Height(), rotation);
    const int cells = size.x * size.y;
    // The painted set is two 64-bit words, one bit for each cell, so 128 cells is the most it can
    // tell apart. Index 130 would share its bit with 66.
    EXPECT_LE(cells, 128);
    std::vector<bool> floor(static_cast<std::size_t>(cells), false);
    for (int x = 0; x < data.Width(); ++x)
    {
        for (int y = 0; y < data.Height(); ++y)
        {
            const OrvnGrid::Cell at = OrvnGrid::TransformCell(x, y, data.Width(), data.Height(), rotation);
            // Cells are numbered column by column in the transformed field: with a height of 5,
            // cell (2, 1) has index 2 * 5 + 1 = 11. The search below turns an index back with /
            // and % of the same size.y.
            floor[static_cast<std::size_t>(at.x * size.y + at.y)] = data.At(x, y).IsFree;
        }
    }
    using Painted = std::pair<std::uint64_t, std::uint64_t>;
    // Works on a copy, so the caller's set stays as it was. Index 70 sets bit 6 of the second
    // word. The one being shifted must be 64 bits wide, since a plain int cannot hold the higher
    // bits.
    const auto paint = [](Painted p, int index)
    {
        (index < 64 ? p.first : p.second) |= std::uint64_t{1} << (index % 64);
        return p;
    };
    Painted all{};
    int start = -1;
    // Builds the goal, a set with every floor cell in it, and takes the floor cell with the lowest
    // index as the start: the smallest x, then the smallest y.
    for (int i = 0; i < cells; ++i)
    {
        if (floor[static_cast<std::size_t>(i)])
        {
            all = paint(all, i);
            start = start < 0 ? i : start;
        }
    }
    // A state is the ball's cell together with what is painted. The cell alone would not do,
    // because coming back to it with more painted can open the way to the goal.
    std::set<std::pair<int, Painted>> seen;
    std::vector<std::pair<int, Painted>> queue{{start, paint({}, start)}};
    seen.insert(queue.front());
    const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (std::size_t next = 0; next < queue.size(); ++next)
    {
        // Taken by value: push_back below may move the vector's storage, which would leave a
        // reference into it dangling. The loop counts by index for the same reason.
        const auto [at, painted] = queue[next];
        if (painted == all)
        {
            return true;
        }
        for (const auto& step : steps)
        {
            int x = at / size.y;
            int y = at % size.y;
            Painted now = painted;
            // The ball rolls on until the next cell is a wall or outside the field. The bounds are
            // tested first, so the floor lookup never gets an index from beyond the edge.
            while (x + step[0] >= 0 && x + step[0] < size.x && y + step[1] >= 0 && y + step[1] < size.y &&
                   floor[static_cast<std::size_t>((x + step[0]) * size.y + y + step[1])])
            {
                x += step[0];
                y += step[1];
                now = paint(now, x * size.y + y);
            }
            const std::pair<int, Painted> state{x * size.y + y, now};
            // A slide blocked at once gives the state it came from, which is already in the set
            // and is not queued again. As the states are finite, the search ends.
            if (seen.insert(state).second)
            {
                queue.push_back(state);
            }
        }
    }
    return false;
}
} // namespace

TEST(ShippedContent, EveryLevelCanBePaintedInEveryFieldTransform)
{
    const LevelCatalog& catalog = LevelCatalog::Shipped();
    // A copy, because the loop and predefined levels are appended and the shared catalogue must
    // not change.
    std::vector<TextAssetRef> levels = catalog.firstLevels;
    levels.insert(levels.end(), catalog.loopLevels.begin(), catalog.loopLevels.end());
    for (const auto& predefined : catalog.predefinedLevels)
    {
        levels.push_back(predefined.textAsset);
    }
    for (const TextAssetRef& level : levels)
    {
        const auto read = GridTMXReader::GenerateTileDataFromTMX(*level);
        ASSERT_TRUE(read.Ok()) << level->name;
        for (EFieldRotation rotation :
             {EFieldRotation::_360, EFieldRotation::_90, EFieldRotation::_180, EFieldRotation::_270})
        {
            EXPECT_TRUE(CanPaintEverything(read.Get(), rotation))
                << level->name << " transform " << static_cast<int>(rotation);
        }
    }
}
