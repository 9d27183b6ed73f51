#pragma once
// Decides where one build's cells come from: the level's text, an editor test text, or the maze
// generator, and names its object after the source ("Grid <text name>", "Grid generated <seed>").
// A level text the reader refuses is logged and replaced by a generated maze.

#include <memory>

#include "platform/core/Component.h"
#include "tile_maze/data/TextAsset.h"
#include "tile_maze/grid/EFieldRotation.h"
#include "tile_maze/grid/GridGenerator.h"
#include "tile_maze/grid/TileData.h"

class OrvnGrid;

struct GridBuilderValues
{
    Platform::Handle<OrvnGrid> grid;
    bool UseTestTmx{false};
    TextAssetRef tmxFile;
    bool UseGenerationAlgorithm{false};
    bool readCSV{false};
    TextAssetRef csvSource;
    bool UsePredefinedSeed{false};
    int PredefinedSeed{0};
    int UsedSeed{0};
    int MAX_SEED{1000};
    int gen_targetEdges{50};
    int gen_width{20};
    int gen_height{15};
    int gen_minLength{2};
    int gen_maxLength{12};

    friend bool operator==(const GridBuilderValues&, const GridBuilderValues&) = default;
};

class GridBuilder : public Platform::Behaviour, public GridBuilderValues
{
public:
    static constexpr const char* NAME_PREFIX = "Grid ";
    static constexpr const char* GENERATED_NAME_PREFIX = "Grid generated ";
    static constexpr const char* SMALL_SEED_ERROR = "Max seed too small!!!";
    static constexpr const char* FALLBACK_NOTE = "; a generated maze is played instead";
    // The smallest seed limit taken.
    static constexpr int MIN_SEED_LIMIT = 100;

    GridBuilder() = default;
    GridBuilder(const GridBuilder& other) : Behaviour(other), GridBuilderValues(other) {}

    // Clears the grid, builds this level's cells into it and returns it.
    OrvnGrid* GenerateGrid(const TextAssetRef& targetTMX, EFieldRotation fieldRotationParameter);
    // The cells of one build (the object is named after their source).
    TileDataArray GenerateTileData(const TextAssetRef& targetTMX);
    TileDataArray GenerateTileDataFromAlgorithm();
    // Every inner cell floor but one wall near the middle; the border and gem flags stay.
    void GenerateTestMaze(TileDataArray& tiles) const;

    // The tick count the seed is drawn from (tests replace it).
    static void SetTickSource(int (*ticks)());

private:
    TileDataArray ReadText(const TextAsset& text);

    std::unique_ptr<GridGenerator> _gridGenerator;
};
