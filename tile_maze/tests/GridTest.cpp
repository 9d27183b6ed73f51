/*
 * Builds small tile fields in memory and checks how the grid lays them out, how tiles react to
 * being covered, how slides and nearest-tile searches choose a tile, and how the field follows the
 * game's end and dark mode. Tests take a bare grid with its helper and tile root already wired,
 * fill it through Create with a cell array, then read tiles back by coordinates. Row y = 0 is the
 * bottom one, while the drawn fields list the top row first. A test that needs a second field
 * resets the scene and builds its objects again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/account/PlayerAccount.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/grid/Tile.h"

using namespace Platform;

namespace
{
// Plain pointers to two components of the same scene object. The struct owns neither, so a new one
// is needed after each scene reset.
struct Field
{
    OrvnGrid* grid;
    GridHelper* helper;
};

Field MakeField()
{
    SceneObject* object = SceneObject::Create("Grid");
    OrvnGrid* grid = object->AddComponent<OrvnGrid>();
    GridHelper* helper = object->AddComponent<GridHelper>();
    helper->grid = grid;
    // The tiles hang under a child of their own, so the grid can shift or empty this root without
    // touching the object that carries the components.
    grid->root = &SceneObject::Create("Tiles", &object->GetTransform())->GetTransform();
    return {grid, helper};
}

// Rows top first: '#' wall, anything else floor.
TileDataArray Cells(const std::vector<std::string>& rows)
{
    // The first row sets the width. There must be at least one row, and no later row may be
    // shorter than the first, because the inner loop indexes each row up to that width.
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    TileDataArray cells(width, height);
    for (int k = 0; k < height; ++k)
    {
        for (int x = 0; x < width; ++x)
        {
            // Turns the drawing upside down: with two rows, the first one (k = 0) becomes y = 1,
            // so the '#' in {"..#", "..."} ends up at (2, 1).
            cells.At(x, height - 1 - k).IsFree =
                rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)] != '#';
        }
    }
    return cells;
}

// A missing tile gives "none", which shows up as a readable mismatch in the test output instead of
// a null access.
std::string NameAt(const OrvnGrid& grid, int x, int y)
{
    const Tile* tile = grid.TileAt(x, y);
    return tile ? tile->GetSceneObject().GetName() : "none";
}
} // namespace

// The expected cells follow from simple moves of (x, y) in the 3 x 2 array. _90 swaps the axes, so
// (2, 1) lands on (1, 2). _180 mirrors both, so it lands on (0, 0). _270 swaps and mirrors, giving
// (1 - y, 2 - x), so (0, 0) lands on (1, 2). The value 7 must leave the cells where _360 leaves
// them.
TEST(Grid, FieldTransformsMoveTheDataCells)
{
    // A 3 x 2 data array; data cell (2, 1) is the only wall, so it can be found after the transform.
    const struct
    {
        EFieldRotation rotation;
        int sizeX, sizeY;
        int wallX, wallY;
        int originX, originY; // where data cell (0, 0) lands
    } cases[] = {
        {EFieldRotation::_360, 3, 2, 2, 1, 0, 0},           {EFieldRotation::_90, 2, 3, 1, 2, 0, 0},
        {EFieldRotation::_180, 3, 2, 0, 0, 2, 1},           {EFieldRotation::_270, 2, 3, 0, 0, 1, 2},
        {static_cast<EFieldRotation>(7), 3, 2, 2, 1, 0, 0},
    };
    for (const auto& c : cases)
    {
        Testing::ResetAll();
        Field field = MakeField();
        TileDataArray cells(3, 2);
        for (int x = 0; x < 3; ++x)
        {
            for (int y = 0; y < 2; ++y)
            {
                cells.At(x, y).IsFree = !(x == 2 && y == 1);
            }
        }
        // The gem flag has to travel with its cell, which marks where (0, 0) lands and shows that
        // the transform moves more than IsFree.
        cells.At(0, 0).SpawnWithGem = true;
        field.grid->Create(cells, c.rotation);
        const int rotation = static_cast<int>(c.rotation);
        ASSERT_EQ(field.grid->fieldSizeX, c.sizeX) << rotation;
        ASSERT_EQ(field.grid->fieldSizeY, c.sizeY) << rotation;
        // The wall is looked up at its place after the transform, and the tile must report that
        // place through X, Y and its name, not its place in the data array.
        const Tile* wall = field.grid->TileAt(c.wallX, c.wallY);
        ASSERT_NE(wall, nullptr);
        EXPECT_FALSE(wall->IsFree()) << rotation;
        EXPECT_EQ(wall->X(), c.wallX);
        EXPECT_EQ(wall->Y(), c.wallY);
        EXPECT_TRUE(field.grid->TileAt(c.originX, c.originY)->SpawnWithGem()) << rotation;
        EXPECT_EQ(NameAt(*field.grid, c.wallX, c.wallY),
                  "Tile x= " + std::to_string(c.wallX) + " y= " + std::to_string(c.wallY));
        EXPECT_EQ(field.grid->AllTiles().size(), 6u);
    }
}

// The root is shifted by 0.5 minus half the field size on each axis: 5 gives 0.5 - 2.5 = -2. Tiles
// sit 0.99 apart from there, so tile 2 is at 2 * 0.99 = 1.98. Grid y runs along scene z, and scene
// y stays 0.
TEST(Grid, TilesArePlacedAndNamedAndTheFieldCentred)
{
    Field field = MakeField();
    field.grid->Create(TileDataArray(5, 5), EFieldRotation::_360);
    const Vector3 root = field.grid->root->LocalPosition();
    EXPECT_FLOAT_EQ(root.x, -2.0f);
    EXPECT_FLOAT_EQ(root.y, 0.0f);
    EXPECT_FLOAT_EQ(root.z, -2.0f);
    const Vector3 cell = field.grid->TileAt(2, 2)->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(cell.x, 1.98f);
    EXPECT_FLOAT_EQ(cell.y, 0.0f);
    EXPECT_FLOAT_EQ(cell.z, 1.98f);
    EXPECT_EQ(NameAt(*field.grid, 2, 2), "Tile x= 2 y= 2");

    // Unequal sides tell the two axes apart: 11 columns shift x by -5, while 2 rows shift z by
    // -0.5. Column 10 also covers a two-digit number in the name.
    Testing::ResetAll();
    Field wide = MakeField();
    wide.grid->Create(TileDataArray(11, 2), EFieldRotation::_360);
    EXPECT_EQ(NameAt(*wide.grid, 10, 0), "Tile x= 10 y= 0");
    EXPECT_FLOAT_EQ(wide.grid->root->LocalPosition().x, 0.5f - 5.5f);
    EXPECT_FLOAT_EQ(wide.grid->root->LocalPosition().z, -0.5f);
}

TEST(Grid, ClearingRemovesEveryChildOfTheRootAtOnce)
{
    Field field = MakeField();
    field.grid->Create(TileDataArray(3, 3), EFieldRotation::_360);
    // A child the grid did not make. It has to go as well, so clearing must work on the root's
    // children and not just on the grid's own tile list.
    SceneObject::Create("Extra", field.grid->root.Get());
    field.grid->ClearGrid();
    // No frame is stepped before these checks, so the children must already be gone when ClearGrid
    // returns.
    EXPECT_EQ(field.grid->root->ChildCount(), 0);
    EXPECT_TRUE(field.grid->AllTiles().empty());
    EXPECT_EQ(SceneObject::Find("Grid/Tiles/Extra"), nullptr);
}

// An unforced cover counts only if enough real time has passed since the last accepted one. The
// start of the run acts as such a moment too, which is why the very first call is dropped.
TEST(Grid, CoversAreDebouncedOnRealTimeUnlessForced)
{
    Field field = MakeField();
    field.grid->Create(Cells({"..."}), EFieldRotation::_360);
    Tile& tile = *field.grid->TileAt(1, 0);
    int covers = 0;
    int paints = 0;
    tile.OnCoveredByPlayerEvent.Add([&covers] { ++covers; });
    tile.OnPaintedEvent.AddListener([&paints] { ++paints; });

    tile.CoverByPlayer(false);
    EXPECT_EQ(covers, 0) << "within 0.3 s of the start of the run";
    Testing::StepSeconds(0.5f);
    // Accepted 0.5 s into the run. The next call comes 0.1 s later and is dropped, so both
    // counters stay at 1.
    tile.CoverByPlayer(false);
    Testing::StepSeconds(0.1f);
    tile.CoverByPlayer(false);
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(tile.IsPainted());
    Testing::StepSeconds(0.3f);
    // Now 0.4 s after the accepted cover, so this one counts.
    tile.CoverByPlayer(false);
    EXPECT_EQ(covers, 2);

    Tile& other = *field.grid->TileAt(2, 0);
    int forcedCovers = 0;
    int forcedPaints = 0;
    other.OnCoveredByPlayerEvent.Add([&forcedCovers] { ++forcedCovers; });
    other.OnPaintedEvent.AddListener([&forcedPaints] { ++forcedPaints; });
    // Forced covers skip the time check: two calls 0.1 s apart both raise the cover event.
    // Painting happens once per tile, so the paint event still fires a single time.
    other.CoverByPlayer(true);
    Testing::StepSeconds(0.1f);
    other.CoverByPlayer(true);
    EXPECT_EQ(forcedCovers, 2);
    EXPECT_EQ(forcedPaints, 1);
}

TEST(Grid, CoveringAWallIsRefusedWithAnErrorLine)
{
    Field field = MakeField();
    field.grid->Create(Cells({".#"}), EFieldRotation::_360);
    Tile& wall = *field.grid->TileAt(1, 0);
    int covers = 0;
    wall.OnCoveredByPlayerEvent.Add([&covers] { ++covers; });
    LogCapture log;
    // Even a forced cover is refused on a wall. The tile keeps its state, raises no event and
    // names itself in the error.
    wall.CoverByPlayer(true);
    EXPECT_EQ(covers, 0);
    EXPECT_FALSE(wall.IsPainted());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A wall cannot be covered: Tile x= 1 y= 0"));
}

TEST(Grid, SlidesStopBeforeWallsAndEdges)
{
    Field field = MakeField();
    // Walls are at (4, 2), (1, 1) and (2, 1). Row y = 0 is all floor.
    field.grid->Create(Cells({"....#", ".##..", "....."}), EFieldRotation::_360);
    // A slide that cannot take its first step returns the tile it started from, not null, so the
    // result can be read without a check.
    const auto last = [&field](int x, int y, EDirection d)
    {
        const Tile* end = field.grid->TileAt(x, y)->GetLastFreeTile(d);
        return std::pair(end->X(), end->Y());
    };
    EXPECT_EQ(last(0, 0, EDirection::Right), std::pair(4, 0));
    EXPECT_EQ(last(0, 0, EDirection::Up), std::pair(0, 2));
    EXPECT_EQ(last(0, 2, EDirection::Right), std::pair(3, 2)) << "a wall ends the slide";
    EXPECT_EQ(last(4, 0, EDirection::Right), std::pair(4, 0)) << "the edge blocks the first step";
    EXPECT_EQ(last(1, 0, EDirection::Up), std::pair(1, 0)) << "a wall blocks the first step";
    EXPECT_EQ(last(3, 0, EDirection::Up), std::pair(3, 2));
    EXPECT_EQ(last(4, 1, EDirection::Left), std::pair(3, 1));
    LogCapture log;
    // Without a direction the slide also stays on its start tile, but it logs an error.
    EXPECT_EQ(last(2, 0, EDirection::None), std::pair(2, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A slide needs a direction"));
}

// The midpoint of two adjacent tiles is equally far from both, so the scan order decides. Keeping
// the first tile found means that a later one must be strictly closer to replace it.
TEST(Grid, ClosestTileTakesTheFirstInScanOrderOnATie)
{
    Field field = MakeField();
    field.grid->Create(Cells({"###", "#..", "..#"}), EFieldRotation::_360);
    const Vector3 a = field.grid->TileAt(1, 1)->GetTransform().Position();
    const Vector3 b = field.grid->TileAt(2, 1)->GetTransform().Position();
    const Vector3 c = field.grid->TileAt(1, 2)->GetTransform().Position();
    const Tile* between = field.helper->GetClosestTile((a + b) * 0.5f);
    EXPECT_EQ(between, field.grid->TileAt(1, 1)) << "smaller x first";
    const Tile* above = field.helper->GetClosestTile((a + c) * 0.5f);
    EXPECT_EQ(above, field.grid->TileAt(1, 1)) << "then smaller y";
    // (0, 2) is a wall in the top row. Callers that want a floor tile have to check the result
    // themselves.
    EXPECT_EQ(field.helper->GetClosestTile(field.grid->TileAt(0, 2)->GetTransform().Position()),
              field.grid->TileAt(0, 2))
        << "walls take part";
    EXPECT_EQ(field.helper->TryGetCell(3, 0), nullptr);
    EXPECT_EQ(field.helper->TryGetCell(-1, 0), nullptr);

    Testing::ResetAll();
    Field empty = MakeField();
    // With no tiles the search returns null, and the range keeps its starting bounds. The minimum
    // is then greater than the maximum, which marks an empty field.
    EXPECT_EQ(empty.helper->GetClosestTile({}), nullptr);
    EXPECT_FLOAT_EQ(empty.helper->MinTileZ(), 10000.0f);
    EXPECT_FLOAT_EQ(empty.helper->MaxTileZ(), -10000.0f);
}

TEST(Grid, TileZRangeSpansTheField)
{
    Field field = MakeField();
    // Four rows put the root at 0.5 - 2 = -1.5, and the last row lies three steps of 0.99 further
    // on.
    field.grid->Create(TileDataArray(3, 4), EFieldRotation::_360);
    EXPECT_FLOAT_EQ(field.helper->MinTileZ(), -1.5f);
    EXPECT_FLOAT_EQ(field.helper->MaxTileZ(), -1.5f + 3 * 0.99f);
}

TEST(Grid, NeighboursAndDirections)
{
    Field field = MakeField();
    field.grid->Create(TileDataArray(3, 3), EFieldRotation::_360);
    const OrvnGrid& g = *field.grid;
    Tile& centre = *g.TileAt(1, 1);
    EXPECT_EQ(centre.LeftDownCell(), g.TileAt(0, 0));
    EXPECT_EQ(centre.LeftCell(), g.TileAt(0, 1));
    EXPECT_EQ(centre.LeftUpCell(), g.TileAt(0, 2));
    EXPECT_EQ(centre.UpCell(), g.TileAt(1, 2));
    EXPECT_EQ(centre.RightUpCell(), g.TileAt(2, 2));
    EXPECT_EQ(centre.RightCell(), g.TileAt(2, 1));
    EXPECT_EQ(centre.RightDownCell(), g.TileAt(2, 0));
    EXPECT_EQ(centre.DownCell(), g.TileAt(1, 0));
    EXPECT_EQ(g.TileAt(0, 0)->LeftCell(), nullptr);
    EXPECT_EQ(centre.GetTileByDirection(EDirection::Up), g.TileAt(1, 2));

    // Tiles that share a side are neighbours. A diagonal tile is not, and neither is the tile
    // itself.
    EXPECT_TRUE(centre.IsNeigbourh(g.TileAt(1, 2)));
    EXPECT_TRUE(centre.IsNeigbourh(g.TileAt(0, 1)));
    EXPECT_FALSE(centre.IsNeigbourh(g.TileAt(2, 2)));
    EXPECT_FALSE(centre.IsNeigbourh(&centre));

    // A diagonal target fits two directions, and the first one tested wins. These cases fix the
    // order: left beats up, up beats right, and right beats down.
    EXPECT_EQ(centre.GetDirection(g.TileAt(0, 2)), EDirection::Left) << "left is tested first";
    EXPECT_EQ(centre.GetDirection(g.TileAt(2, 2)), EDirection::Up);
    EXPECT_EQ(centre.GetDirection(g.TileAt(2, 0)), EDirection::Right);
    EXPECT_EQ(centre.GetDirection(g.TileAt(1, 0)), EDirection::Down);
    LogCapture log;
    // Null and the tile itself both give None, each with its own error text.
    EXPECT_EQ(centre.GetDirection(nullptr), EDirection::None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "This must be ERROR!"));
    EXPECT_EQ(centre.GetDirection(&centre), EDirection::None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Victim cell same as current cell"));

    // The vector for Up points along y, although the rows of the field are laid out along scene z.
    const Vector3 up = Tile::GetDirectionVector(EDirection::Up);
    const Vector3 left = Tile::GetDirectionVector(EDirection::Left);
    const Vector3 none = Tile::GetDirectionVector(EDirection::None);
    EXPECT_EQ(std::tuple(up.x, up.y, up.z), std::tuple(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(std::tuple(left.x, left.y, left.z), std::tuple(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(std::tuple(none.x, none.y, none.z), std::tuple(0.0f, 0.0f, 0.0f));
}

TEST(Grid, AWinFromElsewhereCoversTheRestAndALossNothing)
{
    SceneObject::Create("World")->AddComponent<WorldManager>();
    Field field = MakeField();
    field.grid->Create(Cells({"..#", "..."}), EFieldRotation::_360);
    field.grid->TileAt(0, 0)->CoverByPlayer(true);
    // After a loss the floor cell that was not covered must stay unpainted.
    SceneSingleton<WorldManager>::GetInstance()->FailGame();
    EXPECT_EQ(field.grid->TileAt(1, 0)->IsPainted(), false);

    Testing::ResetAll();
    // Moves the clock past the 0.3 s in which an unforced cover is dropped, so the covers made by
    // the win can count.
    Testing::StepSeconds(0.5f);
    SceneObject::Create("World")->AddComponent<WorldManager>();
    Field won = MakeField();
    won.grid->Create(Cells({"..#", "..."}), EFieldRotation::_360);
    SceneSingleton<WorldManager>::GetInstance()->WinGame();
    for (const auto& tile : won.grid->AllTiles())
    {
        // One comparison checks both kinds of tile: floor must be painted and walls must not.
        EXPECT_EQ(tile->IsPainted(), tile->IsFree()) << tile->GetSceneObject().GetName();
    }
}

TEST(Grid, TheLightSouthBorderFollowsDarkMode)
{
    Resources::RegisterTemplate("Border", [] { return SceneObject::Create("Border"); });
    Field field = MakeField();
    field.grid->southBorderPrefabLight = "Border";
    field.grid->Create(TileDataArray(2, 2), EFieldRotation::_360);
    // The prefab name is set, yet no border is made while the config leaves block tiles off.
    EXPECT_EQ(field.grid->SouthBorderLight(), nullptr) << "block tiles are off by default";

    Testing::ResetAll();
    Resources::RegisterTemplate("Border", [] { return SceneObject::Create("Border"); });
    SceneObject::Create(GameConfig::OBJECT_NAME)
        ->AddComponentWith<GameConfig>([](GameConfig& c) { c.BlockTilesEnabled = true; });
    PlayerAccount& account = *SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    // Dark mode is switched on before the field exists, so the border has to take the current
    // value at creation and not wait for a change.
    account.IsDarkModeOn().SetValue(true);
    Field blocks = MakeField();
    blocks.grid->southBorderPrefabLight = "Border";
    blocks.grid->Create(TileDataArray(2, 2), EFieldRotation::_360);
    SceneObject* border = blocks.grid->SouthBorderLight();
    ASSERT_NE(border, nullptr);
    EXPECT_FALSE(border->IsActiveSelf());
    const Vector3 at = border->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.y, -0.5f);
    // Later changes must reach the border at once, as no frame is stepped in between.
    account.IsDarkModeOn().SetValue(false);
    EXPECT_TRUE(border->IsActiveSelf());
    account.IsDarkModeOn().SetValue(true);
    EXPECT_FALSE(border->IsActiveSelf());
}
