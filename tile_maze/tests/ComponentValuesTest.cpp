// The game's components, copied through a template with their designer values set away from the
// defaults: each values struct must arrive whole.

#include <gtest/gtest.h>

#include "platform/testing/ValuesCopyCheck.h"
#include "tile_maze/StartSceneManager.h"
#include "tile_maze/data/DataManager.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/grid/GridBuilder.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/grid/GridManager.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/player/OrvanaPlayerController.h"
#include "tile_maze/player/Player.h"
#include "tile_maze/player/TilePainter.h"

using namespace Platform;
using Platform::Testing::ExpectCopyKeepsValues;

TEST(ComponentValues, DataAndSettingsKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<GameConfig, GameConfigValues>("GameConfig",
                                                        [](GameConfig& c, SceneObject&)
                                                        {
                                                            c.GemEnabled = true;
                                                            c.ReviewRequestStep = 7;
                                                            c.shrinkAnimTime = 0.9f;
                                                        });
    ExpectCopyKeepsValues<DataManager, DataManagerValues>(
        "DataManager",
        [](DataManager& d, SceneObject&)
        {
            d.firstLevels = {std::make_shared<const TextAsset>(TextAsset{"a", "b"})};
            d.predefinedLevels = {{3, nullptr}};
            d.targetScores[2] = 99;
        });
    ExpectCopyKeepsValues<StartSceneManager, StartSceneManagerValues>(
        "StartSceneManager",
        [](StartSceneManager& s, SceneObject& outside)
        {
            s.themeIdValues = {"x"};
            s.AttributionMaxWaitTime = 3.0f;
            s.loadingObject = &outside;
        });
}

TEST(ComponentValues, GridComponentsKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<GridBuilder, GridBuilderValues>("GridBuilder",
                                                          [](GridBuilder& b, SceneObject&)
                                                          {
                                                              b.UsePredefinedSeed = true;
                                                              b.PredefinedSeed = 12;
                                                              b.gen_width = 9;
                                                          });
    ExpectCopyKeepsValues<OrvnGrid, OrvnGridValues>("OrvnGrid",
                                                    [](OrvnGrid& g, SceneObject& outside)
                                                    {
                                                        g.root = &outside.GetTransform();
                                                        g.tilePrefab = "tile";
                                                        g.distanceOffsetModif = 1.5f;
                                                        g.southBorderLocalPosition = {1, 2, 3};
                                                    });
    ExpectCopyKeepsValues<GridHelper, GridHelperValues>("GridHelper", [](GridHelper& h, SceneObject& outside)
                                                        { h.grid = outside.AddComponent<OrvnGrid>(); });
    ExpectCopyKeepsValues<GridManager, GridManagerValues>(
        "GridManager",
        [](GridManager& m, SceneObject& outside) { m.gridBuilder = outside.AddComponent<GridBuilder>(); });
}

TEST(ComponentValues, BallComponentsKeepEveryValueInACopy)
{
    ExpectCopyKeepsValues<OrvanaPlayerController, OrvanaPlayerControllerValues>(
        "OrvanaPlayerController",
        [](OrvanaPlayerController& c, SceneObject& outside)
        {
            c.playerSpeed = 10.0f;
            c.easeType = Ease::Linear;
            c.collisionTimeModif = 0.5f;
            c.player = outside.AddComponent<Player>();
        });
    ExpectCopyKeepsValues<TilePainter, TilePainterValues>(
        "TilePainter", [](TilePainter& p, SceneObject& outside)
        { p.playerController = outside.AddComponent<OrvanaPlayerController>(); });
}
