/*
 * Runs the game under different themes and checks which materials reach the tiles. Most tests
 * either enter the real game scene with a stored theme id or use MaterialsOver to build a small
 * world around a colour scheme of their own. In both, the grid is built first, ThemeMaterials then
 * makes the painted materials from the scheme, and the tile views pick from that list when their
 * tile is painted. The singletons belong to the current world, so a test that changes theme calls
 * Testing::ResetAll before it enters again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestScene.h"
#include "tile_maze/data/DataManager.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/tests/TileMazeTesting.h"
#include "tile_maze/themes/SouthBorder.h"
#include "tile_maze/themes/ThemeMaterials.h"
#include "tile_maze/views/PaintedTileAnimatorController.h"
#include "tile_maze/views/TileView.h"

using namespace Platform;
using namespace TileMazeTesting;

namespace
{
// Looks the singleton up on every call, so it finds the new object after a reset. The scene must
// already hold one, since the result is dereferenced unchecked.
ThemeMaterials& Materials()
{
    return *SceneSingleton<ThemeMaterials>::GetInstance();
}

// Gives the shared material itself and not a copy, so tests can compare pointers to see which
// entry of the list a tile took.
const std::shared_ptr<Material>& FloorMaterialOf(const Tile& tile)
{
    return tile.GetSceneObject().GetComponent<PaintedTileAnimatorController>()->renderer->SharedMaterial();
}

// The preferences are written before the scene is loaded, because the theme and the level are
// settled while it starts.
void EnterWithTheme(const char* theme, int level = 0)
{
    Prefs::SetString("StoredThemeId", theme);
    Prefs::SetInt("CurrentLevel", level);
    EnterGame();
}

// A world whose level 1 has a scheme of the given colours, a grid of `cells` and a theme
// materials object of class T, built the way a level starts.
template <class T> T& MaterialsOver(const TileDataArray& cells, std::vector<Color> painted)
{
    // The scheme goes into firstColorSchemes, the list that serves level 1. Its name "test" turns
    // up again in the log message about too few colours.
    auto scheme = std::make_shared<LevelColorScheme>();
    scheme->name = "test";
    scheme->paintedColors = std::move(painted);
    auto theme = std::make_shared<ThemeData>();
    theme->id = "test";
    auto schemes = std::make_shared<ColorSchemeManager>();
    schemes->firstColorSchemes = {scheme};
    theme->ColorSchemeManager = schemes;
    SceneObject::Create(DataManager::OBJECT_NAME)
        ->AddComponentWith<DataManager>([theme](DataManager& d) { d.themes = {theme}; });
    SceneObject::Create("World")->AddComponent<WorldManager>();
    SceneObject* gridObject = SceneObject::Create("Grid");
    OrvnGrid* grid = gridObject->AddComponent<OrvnGrid>();
    gridObject->AddComponent<GridHelper>()->grid = grid;
    grid->root = &SceneObject::Create("Tiles", &gridObject->GetTransform())->GetTransform();
    // The materials object is added before the grid is created, so it is there when the grid's
    // latch fires. The callers read the painted materials straight after this function returns,
    // without stepping a frame.
    T* materials = SceneObject::Create("Materials")->AddComponent<T>();
    grid->Create(cells, EFieldRotation::_360);
    return *materials;
}
} // namespace

TEST(Themes, EachMaterialClassBuildsItsPaintedMaterials)
{
    EnterWithTheme("disco");
    const std::vector<Color>& colours = Materials().colorScheme->paintedColors;
    ASSERT_EQ(colours.size(), 5u);
    ASSERT_EQ(Materials().paintedTileMaterials.size(), 5u);
    for (std::size_t i = 0; i < colours.size(); ++i)
    {
        // One material for each colour, in the order of the scheme.
        EXPECT_EQ(Materials().paintedTileMaterials[i]->GetColor("_Color"), colours[i]) << i;
    }
    EXPECT_EQ(Materials().BallColor, Materials().colorScheme->ballColor);
    EXPECT_EQ(Materials().ParticlesColor, Materials().colorScheme->particlesColor);
    ASSERT_NE(Materials().BlockTileMaterialLight, nullptr);
    EXPECT_NE(Materials().BlockTileMaterialLight, Materials().templateBlockTileLightMaterial) << "a copy";

    Testing::ResetAll();
    EnterWithTheme("original");
    ASSERT_EQ(Materials().paintedTileMaterials.size(), 1u);
    EXPECT_EQ(Materials().paintedTileMaterials[0]->GetColor("_Color"),
              Materials().colorScheme->paintedColors[0]);

    Testing::ResetAll();
    EnterWithTheme("worm");
    ASSERT_EQ(Materials().paintedTileMaterials.size(), 1u);
    const auto& worm = *Materials().paintedTileMaterials[0];
    // The worm theme packs two colours into a single material, and crosswise: the first painted
    // colour goes to _Color2 and the second to _Color1.
    EXPECT_EQ(worm.GetColor("_Color2"), Materials().colorScheme->paintedColors[0]);
    EXPECT_EQ(worm.GetColor("_Color1"), Materials().colorScheme->paintedColors[1]);
    const GridHelper& helper = *Grid().GetComponent<GridHelper>();
    // The fog limits lie one unit inside the field's depth. Tiles from z 0 to 6, for example, give
    // a start of 1 and an end of 5.
    EXPECT_FLOAT_EQ(worm.GetFloat("_FogStart"), helper.MinTileZ() + 1.0f);
    EXPECT_FLOAT_EQ(worm.GetFloat("_FogEnd"), helper.MaxTileZ() - 1.0f);
}

TEST(Themes, AFieldOfOneDepthPutsTheWormFogAroundIt)
{
    // A field one row deep has the same smallest and largest z, so the two limits change sides:
    // for z = 0 the start is 1 and the end is -1.
    WormThemeMaterials& materials =
        MaterialsOver<WormThemeMaterials>(TileDataArray(4, 1), {Color::Red(), Color::Blue()});
    const float z = Grid().TileAt(0, 0)->GetTransform().Position().z;
    ASSERT_EQ(materials.paintedTileMaterials.size(), 1u);
    EXPECT_FLOAT_EQ(materials.paintedTileMaterials[0]->GetFloat("_FogStart"), z + 1.0f);
    EXPECT_FLOAT_EQ(materials.paintedTileMaterials[0]->GetFloat("_FogEnd"), z - 1.0f);
    EXPECT_EQ(materials.paintedTileMaterials[0]->GetColor("_Color2"), Color::Red());
    EXPECT_EQ(materials.paintedTileMaterials[0]->GetColor("_Color1"), Color::Blue());
}

TEST(Themes, TooFewPaintedColoursUseTheFallbackExceptForDisco)
{
    LogCapture log;
    // With no colours at all, the base class still makes one material in the fallback colour, so a
    // tile has something to take.
    ThemeMaterials& base = MaterialsOver<ThemeMaterials>(TileDataArray(2, 2), {});
    ASSERT_EQ(base.paintedTileMaterials.size(), 1u);
    EXPECT_EQ(base.paintedTileMaterials[0]->GetColor("_Color"), ThemeMaterials::FALLBACK_PAINT);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The colour scheme has too few painted colours: test"));

    Testing::ResetAll();
    // Disco makes a material per colour and adds no fallback, so an empty scheme gives an empty
    // list. Its latch must fire all the same, or listeners waiting for it would never run.
    DiscoThemeMaterials& disco = MaterialsOver<DiscoThemeMaterials>(TileDataArray(2, 2), {});
    EXPECT_TRUE(disco.paintedTileMaterials.empty());
    EXPECT_TRUE(disco.initEvent.Invoked());

    Testing::ResetAll();
    // Only the missing second colour is replaced; the green that was given is kept.
    WormThemeMaterials& worm = MaterialsOver<WormThemeMaterials>(TileDataArray(2, 2), {Color::Green()});
    EXPECT_EQ(worm.paintedTileMaterials[0]->GetColor("_Color2"), Color::Green());
    EXPECT_EQ(worm.paintedTileMaterials[0]->GetColor("_Color1"), ThemeMaterials::FALLBACK_PAINT);
}

TEST(Themes, TheStartCellIsPaintedBeforeTheMaterialsAndStillTakesItsMaterial)
{
    // Order of the latches: grid built, theme materials, then the views; the player's latch paints
    // the start cell at its first update, before the tile views have run their latch listener.
    std::vector<std::string> order;
    // The steps of EnterGame written out, so that a SceneLoaded listener can be put in place
    // before the load.
    TileMazeScenes::Register();
    LetStartUpTimePass();
    SceneManager::LoadScene(WorldManager::GAME_SCENE);
    ListenerId watch = SceneManager::SceneLoaded().Add(
        [&order](const Scene&, LoadSceneMode)
        {
            // At this moment the scene's objects exist but their latches have not fired. A
            // listener added later would be called at once and tell nothing about the order.
            Grid().initEvent.AddListener([&order] { order.push_back("grid"); });
            Materials().initEvent.AddListener([&order] { order.push_back("materials"); });
        });
    Runner::Step(2);
    // The listener holds a reference to the local order vector, so it must be gone before the test
    // returns.
    SceneManager::SceneLoaded().Remove(watch);
    EXPECT_EQ(order, (std::vector<std::string>{"grid", "materials"}));
    const Tile& start = *ThePlayer().CurrentTile();
    ASSERT_TRUE(start.IsPainted());
    // The view was late for the painting, yet it must end up with the theme's material and not the
    // one from its template.
    EXPECT_EQ(FloorMaterialOf(start), Materials().paintedTileMaterials.front());
    EXPECT_TRUE(start.GetSceneObject().GetComponent<TileView>()->WasPainted());
}

TEST(Themes, ATileIsPaintedOnceWithTheFirstOrARandomMaterial)
{
    EnterWithTheme("original");
    int paints = 0;
    // The cell next to the start, which all three slides below pass over.
    Tile& next = *Grid().TileAt(1, 0);
    next.GetSceneObject().GetComponent<TileView>()->onTilePaintedEvent.AddListener(
        [&paints](std::shared_ptr<Material>) { ++paints; });
    Slide(EDirection::Right);
    Slide(EDirection::Left);
    Runner::RunFor(0.5f);
    Slide(EDirection::Right);
    EXPECT_EQ(paints, 1) << "passing again changes no material";
    for (const auto& tile : Grid().AllTiles())
    {
        if (tile->IsPainted())
        {
            EXPECT_EQ(FloorMaterialOf(*tile), Materials().paintedTileMaterials.front());
        }
    }

    Testing::ResetAll();
    // A fixed seed, set before the scene starts, makes the random choice of materials the same in
    // each run.
    Random::InitState(7);
    EnterWithTheme("disco");
    std::vector<const Material*> chosen;
    for (const auto& tile : Grid().AllTiles())
    {
        tile->GetSceneObject().GetComponent<TileView>()->onTilePaintedEvent.AddListener(
            [&chosen](std::shared_ptr<Material> m) { chosen.push_back(m.get()); });
    }
    Slide(EDirection::Right);
    Slide(EDirection::Up);
    Slide(EDirection::Left);
    // The tutorial field is 3 by 3 with the ball in a corner, and each of the three slides paints
    // two new cells: 2 + 2 + 2 = 6.
    EXPECT_EQ(chosen.size(), 6u) << "every floor cell but the start, which was painted before";
    std::set<const Material*> used;
    for (const Material* m : chosen)
    {
        bool fromList = false;
        for (const auto& candidate : Materials().paintedTileMaterials)
        {
            fromList = fromList || candidate.get() == m;
        }
        EXPECT_TRUE(fromList);
        // The pointers go into a set, so its size is the number of different materials used.
        used.insert(m);
    }
    EXPECT_GT(used.size(), 1u) << "several floor colours in the disco theme";
}

TEST(Themes, SouthBordersTakeTheLightBlockMaterial)
{
    EnterWithTheme("original");
    // Made after the game has started, when the materials latch has already fired. The border must
    // still get its material within the next frame.
    SceneObject* border = Resources::InstantiateTemplate("tile_maze/Border/South");
    Runner::Step(1);
    SouthBorder* south = border->GetComponent<SouthBorder>();
    ASSERT_FALSE(south->renderers.empty());
    EXPECT_EQ(south->renderers[0]->SharedMaterial(), Materials().BlockTileMaterialLight)
        << "a subscriber after the latch fired is initialised at once";
}
