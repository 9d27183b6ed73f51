/*
 * Checks where a field comes from: a level text, the editor's test text or the maze generator, and
 * which seed the generator uses. Replacing the tick source or fixing the seed makes the results
 * repeatable. The tick source is set on the class and not on one builder. The builder renames its
 * scene object after the source it used, so many of the tests read that name to learn which path
 * was taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "tile_maze/grid/GridBuilder.h"

using namespace Platform;

namespace
{
GridBuilder& Builder()
{
    return *SceneObject::Create("Builder")->AddComponent<GridBuilder>();
}

// Plain functions, because the tick source is passed as a function pointer.
int Ticks12345()
{
    return 12345;
}
int TicksNegative()
{
    return -12345;
}

TextAssetRef Level(const std::string& name, const std::string& text)
{
    return std::make_shared<const TextAsset>(TextAsset{name, text});
}

const char* SMALL_LEVEL = "<map width=\"3\" height=\"2\"><layer><data>\n1,1,1\n1,0,1\n</data></layer></map>";
} // namespace

TEST(GridBuilder, WithoutALevelTextItGeneratesATwentyByFifteenField)
{
    GridBuilder::SetTickSource(&Ticks12345);
    GridBuilder& builder = Builder();
    const TileDataArray tiles = builder.GenerateTileData(nullptr);
    EXPECT_EQ(tiles.Width(), 20);
    EXPECT_EQ(tiles.Height(), 15);
    EXPECT_TRUE(tiles.At(1, 1).IsFree);
    // 12345 leaves 345 under a limit of 1000. The seed is also written to PredefinedSeed, so the
    // same field can be built again.
    EXPECT_EQ(builder.UsedSeed, 345);
    EXPECT_EQ(builder.PredefinedSeed, 345);
    EXPECT_EQ(builder.GetSceneObject().GetName(), "Grid generated 345");
}

TEST(GridBuilder, SeedRules)
{
    // The seed is the size of the tick count, without its sign, modulo the limit. Limits up to 100
    // are reported and 100 is used instead: 12345 gives 45 for both 50 and 100. 101 is accepted
    // and gives 12345 - 122 * 101 = 23. A predefined seed ignores the ticks.
    const struct
    {
        int (*ticks)();
        int limit;
        bool predefined;
        int predefinedSeed;
        int seed;
        bool tooSmall;
    } cases[] = {
        {&Ticks12345, 1000, false, 0, 345, false}, {&TicksNegative, 1000, false, 0, 345, false},
        {&Ticks12345, 50, false, 0, 45, true},     {&Ticks12345, 100, false, 0, 45, true},
        {&Ticks12345, 101, false, 0, 23, false},   {&Ticks12345, 1000, true, 77, 77, false},
    };
    for (const auto& c : cases)
    {
        GridBuilder::SetTickSource(c.ticks);
        GridBuilder& builder = Builder();
        builder.MAX_SEED = c.limit;
        builder.UsePredefinedSeed = c.predefined;
        builder.PredefinedSeed = c.predefinedSeed;
        // A new capture in each round, so an error from an earlier row is not counted again.
        LogCapture log;
        builder.GenerateTileDataFromAlgorithm();
        EXPECT_EQ(builder.UsedSeed, c.seed) << c.limit;
        EXPECT_EQ(log.Contains(LogLevel::Error, "Max seed too small!!!"), c.tooSmall) << c.limit;
        EXPECT_EQ(builder.GetSceneObject().GetName(), "Grid generated " + std::to_string(c.seed));
    }
}

TEST(GridBuilder, TheSystemTickSeedStaysWithinTheLimit)
{
    GridBuilder::SetTickSource(nullptr);
    GridBuilder& builder = Builder();
    builder.MAX_SEED = 50;
    for (int i = 0; i < 20; ++i)
    {
        // Each run stores its seed in PredefinedSeed; with the switch off, the next run takes a
        // new one from the ticks. The bound below is 100 because the limit of 50 is too small and
        // gets replaced.
        builder.UsePredefinedSeed = false;
        builder.GenerateTileDataFromAlgorithm();
        EXPECT_GE(builder.UsedSeed, 0);
        EXPECT_LT(builder.UsedSeed, 100);
    }
}

TEST(GridBuilder, TheSameSeedBuildsTheSameField)
{
    GridBuilder& builder = Builder();
    builder.UsePredefinedSeed = true;
    builder.PredefinedSeed = 611;
    const TileDataArray first = builder.GenerateTileDataFromAlgorithm();
    // Uses the same builder again, so this also shows that the first run leaves nothing behind
    // that changes the second.
    const TileDataArray second = builder.GenerateTileDataFromAlgorithm();
    for (int x = 0; x < 20; ++x)
    {
        for (int y = 0; y < 15; ++y)
        {
            EXPECT_EQ(first.At(x, y), second.At(x, y));
        }
    }
}

TEST(GridBuilder, ALevelTextIsReadAndNamesTheBuilder)
{
    GridBuilder& builder = Builder();
    const TileDataArray tiles = builder.GenerateTileData(Level("tutorial", SMALL_LEVEL));
    EXPECT_EQ(tiles.Width(), 3);
    EXPECT_EQ(tiles.Height(), 2);
    EXPECT_FALSE(tiles.At(1, 0).IsFree);
    EXPECT_EQ(builder.GetSceneObject().GetName(), "Grid tutorial");

    // Outside the editor the editor's switches do not count.
    builder.UseGenerationAlgorithm = true;
    builder.UseTestTmx = true;
    builder.tmxFile = Level("test level", SMALL_LEVEL);
    builder.GenerateTileData(Level("second", SMALL_LEVEL));
    EXPECT_EQ(builder.GetSceneObject().GetName(), "Grid second");
}

TEST(GridBuilder, InTheEditorTheChosenTestSourceWins)
{
    // The platform has to be set before generating, because the test switches count only in the
    // editor.
    Application::SetPlatform(RuntimePlatform::Editor);
    GridBuilder& builder = Builder();
    builder.UseTestTmx = true;
    builder.tmxFile = Level("test level", SMALL_LEVEL);
    builder.GenerateTileData(Level("level", SMALL_LEVEL));
    EXPECT_EQ(builder.GetSceneObject().GetName(), "Grid test level");

    // One switch is on at a time, so nothing here says which of the two wins when both are set.
    builder.UseTestTmx = false;
    builder.UseGenerationAlgorithm = true;
    builder.UsePredefinedSeed = true;
    builder.PredefinedSeed = 5;
    builder.GenerateTileData(Level("level", SMALL_LEVEL));
    EXPECT_EQ(builder.GetSceneObject().GetName(), "Grid generated 5");
}

TEST(GridBuilder, ARefusedLevelTextFallsBackToAGeneratedMaze)
{
    GridBuilder& builder = Builder();
    builder.UsePredefinedSeed = true;
    builder.PredefinedSeed = 9;
    LogCapture log;
    // The text breaks off inside the map tag and cannot be read as a level.
    const TileDataArray tiles = builder.GenerateTileData(Level("broken", "<map width=\"3\""));
    EXPECT_EQ(tiles.Width(), 20);
    EXPECT_EQ(builder.GetSceneObject().GetName(), "Grid generated 9");
    // Stops the test if nothing was logged, as calling back() on an empty list is undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().text.find("\"broken\""), std::string::npos);
    EXPECT_NE(log.Lines().back().text.find("a generated maze is played instead"), std::string::npos);
}

TEST(GridBuilder, TestMazeOpensTheInsideButOneCell)
{
    GridBuilder& builder = Builder();
    TileDataArray tiles(20, 15);
    // Marked beforehand to show that opening the field leaves the gem flag alone.
    tiles.At(3, 3).SpawnWithGem = true;
    builder.GenerateTestMaze(tiles);
    int floor = 0;
    for (int x = 0; x < 20; ++x)
    {
        for (int y = 0; y < 15; ++y)
        {
            floor += tiles.At(x, y).IsFree ? 1 : 0;
        }
    }
    // The 20 by 15 field without its border is 18 by 13, or 234 cells; the cell at (10, 10) stays
    // closed, which leaves 233.
    EXPECT_EQ(floor, 18 * 13 - 1);
    EXPECT_FALSE(tiles.At(10, 10).IsFree);
    EXPECT_FALSE(tiles.At(0, 5).IsFree);
    EXPECT_TRUE(tiles.At(3, 3).SpawnWithGem);
}
