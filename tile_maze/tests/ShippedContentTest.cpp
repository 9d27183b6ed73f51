#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "tile_maze/data/LevelCatalog.h"
#include "tile_maze/leveltext/GridTMXReader.h"
#include "tile_maze/themes/ThemeCatalog.h"

using namespace Platform;

namespace
{
std::pair<int, int> SizeOf(const TextAssetRef& level)
{
    const auto read = GridTMXReader::GenerateTileDataFromTMX(*level);
    EXPECT_TRUE(read.Ok()) << level->name << ": " << read.Error();
    return {read.Get().Width(), read.Get().Height()};
}
} // namespace

TEST(ShippedContent, EveryLevelLoads)
{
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
        ASSERT_NE(level, nullptr);
        const auto [w, h] = SizeOf(level);
        nonSquare = nonSquare || w != h;
    }
    EXPECT_TRUE(nonSquare);
    for (const DataManager::PredefinedLevel& level : catalog.predefinedLevels)
    {
        ASSERT_NE(level.textAsset, nullptr);
        SizeOf(level.textAsset);
    }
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
    const ThemeCatalog themes = ThemeCatalog::Parse(
        R"({"themes": [{"id": "plain", "VictoryColorAnimation": "yes",
                         "loopColorSchemes": [{"name": "grey", "paintedColors": ["#808080", "nope"]}]},
                        {"tilePrefab": "x"}]})",
        "themes-test.json");
    ASSERT_EQ(themes.themes.size(), 1u);
    EXPECT_FALSE(themes.themes[0]->VictoryColorAnimation);
    EXPECT_EQ(themes.themes[0]->ColorSchemeManager->loopColorSchemes[0]->paintedColors.size(), 1u);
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
