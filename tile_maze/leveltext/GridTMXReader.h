#pragma once
// Reads a level text: an XML tile map whose first "map" element gives the width and height and
// whose first "data" element holds the cell table, rows split at line feeds, one comma-separated
// number per column (0 wall, anything else floor), top row first. A "layer" element must exist.
//
// A text that is not well-formed, lacks the map, layer or data, has a size that is not a whole
// positive number up to MAX_SIDE, or holds more numbers in a row than the width or more rows than
// the height is refused with the reason (nothing is written out of bounds). Cells a short table
// does not reach stay walls.

#include <string_view>

#include "platform/serial/Result.h"
#include "tile_maze/data/TextAsset.h"
#include "tile_maze/grid/TileData.h"

class GridTMXReader
{
public:
    static constexpr const char* BAD_CELL_ERROR = "WTF";
    // Largest width or height a level may have.
    static constexpr int MAX_SIDE = 512;

    static Platform::Serial::Result<TileDataArray> GenerateTileDataFromTMX(const TextAsset& tmxFile);
    static Platform::Serial::Result<TileDataArray> GenerateTileDataFromTMX(std::string_view tmxText);
    // The cell table alone.
    static Platform::Serial::Result<TileDataArray> GenerateTileDataFromTMX(std::string_view csv, int width,
                                                                           int height);
};
