// Feeds each input to the level text reader as a whole document and, after two size bytes, as a
// bare cell table. Whatever is read must have the size asked for, every cell at its own place,
// and gem flags left clear; whatever is refused must say why.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "tile_maze/leveltext/GridTMXReader.h"

namespace
{
using FuzzSupport::Check;
void CheckRead(const Platform::Serial::Result<TileDataArray>& read, int width, int height)
{
    if (!read)
    {
        Check(!read.Error().empty());
        return;
    }
    const TileDataArray& tiles = read.Get();
    Check(tiles.Width() >= 1 && tiles.Width() <= GridTMXReader::MAX_SIDE);
    Check(tiles.Height() >= 1 && tiles.Height() <= GridTMXReader::MAX_SIDE);
    Check(width < 0 || (tiles.Width() == width && tiles.Height() == height));
    for (int x = 0; x < tiles.Width(); ++x)
    {
        for (int y = 0; y < tiles.Height(); ++y)
        {
            const TileData& cell = tiles.At(x, y);
            Check(cell.xPos == x && cell.yPos == y && !cell.SpawnWithGem);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRead(GridTMXReader::GenerateTileDataFromTMX(text), -1, -1);
    if (size >= 2)
    {
        const int width = data[0] % 40;
        const int height = data[1] % 40;
        const auto table = GridTMXReader::GenerateTileDataFromTMX(text.substr(2), width, height);
        CheckRead(table, width, height);
        Check(table.Ok() || width == 0 || height == 0 || !table.Error().empty());
    }
    return 0;
}
