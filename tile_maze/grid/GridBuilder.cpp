/*
 * Picks the source of a level's cells and has the grid build its objects from them. GenerateGrid
 * empties the grid, GenerateTileData chooses a text or the generator, and either path returns one
 * cell array for OrvnGrid::Create. The tick source behind random seeds is a static pointer, shared
 * by every builder.
 */
#include "tile_maze/grid/GridBuilder.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/leveltext/GridTMXReader.h"

using namespace Platform;

namespace
{
// Milliseconds since the system started, wrapping as a signed 32-bit count does.
int SystemTicks()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<int>(static_cast<std::uint32_t>(ms));
}

int (*s_ticks)() = &SystemTicks;
constexpr const char* NO_GRID_ERROR = "The grid builder has no grid to build";
} // namespace

void GridBuilder::SetTickSource(int (*ticks)())
{
    // A local static, so the hook is made once, on the first call; its callback puts the system
    // tick count back.
    static const ResetHook s_reset{[] { s_ticks = &SystemTicks; }};
    s_ticks = ticks ? ticks : &SystemTicks;
}

OrvnGrid* GridBuilder::GenerateGrid(const TextAssetRef& targetTMX, EFieldRotation fieldRotationParameter)
{
    OrvnGrid* target = grid.Get();
    if (!target)
    {
        Log::Error(NO_GRID_ERROR);
        return nullptr;
    }
    // Create adds tiles without removing earlier ones, so the grid has to be emptied first.
    target->ClearGrid();
    const TileDataArray tiles = GenerateTileData(targetTMX);
    target->Create(tiles, fieldRotationParameter);
    return target;
}

TileDataArray GridBuilder::GenerateTileData(const TextAssetRef& targetTMX)
{
    // Outside the editor a level text wins over both switches. In the editor either switch sets it
    // aside, and a test text then comes before the generator.
    if (targetTMX && ((!UseGenerationAlgorithm && !UseTestTmx) || !Application::IsEditor()))
    {
        return ReadText(*targetTMX);
    }
    if (UseTestTmx && tmxFile)
    {
        return ReadText(*tmxFile);
    }
    return GenerateTileDataFromAlgorithm();
}

TileDataArray GridBuilder::ReadText(const TextAsset& text)
{
    Serial::Result<TileDataArray> read = GridTMXReader::GenerateTileDataFromTMX(text);
    if (!read)
    {
        Log::Error(read.Error() + FALLBACK_NOTE);
        return GenerateTileDataFromAlgorithm();
    }
    GetSceneObject().SetName(NAME_PREFIX + text.name);
    return std::move(read).Get();
}

TileDataArray GridBuilder::GenerateTileDataFromAlgorithm()
{
    TileDataArray tiles(gen_width, gen_height);
    if (!_gridGenerator)
    {
        _gridGenerator = std::make_unique<GridGenerator>();
    }
    int seed = PredefinedSeed;
    if (!UsePredefinedSeed)
    {
        int limit = MAX_SEED;
        if (limit <= MIN_SEED_LIMIT)
        {
            Log::Error(SMALL_SEED_ERROR);
            limit = MIN_SEED_LIMIT;
        }
        // Ticks can be negative: -1234 with a limit of 1000 leaves -234, which becomes seed 234.
        // Seeds run from 0 to limit - 1.
        seed = std::abs(s_ticks() % limit);
        // Keeping the drawn seed lets the same maze be built again by turning UsePredefinedSeed
        // on.
        PredefinedSeed = seed;
    }
    UsedSeed = seed;
    _gridGenerator->Generate(seed, gen_minLength, 0, gen_maxLength, gen_targetEdges, tiles);
    GetSceneObject().SetName(GENERATED_NAME_PREFIX + std::to_string(UsedSeed));
    return tiles;
}

void GridBuilder::GenerateTestMaze(TileDataArray& tiles) const
{
    const int width = tiles.Width();
    const int height = tiles.Height();
    for (int x = 1; x <= width - 2; ++x)
    {
        for (int y = 1; y <= height - 2; ++y)
        {
            tiles.At(x, y).IsFree = true;
        }
    }
    if (tiles.Contains(width / 2, width / 2))
    {
        tiles.At(width / 2, width / 2).IsFree = false;
    }
}
