/*
 * Turns level text into a tile array through three overloads that call one another: the asset one
 * adds the level's name to errors, the text one finds the size and the cell table in the XML, and
 * the table one fills the cells. Failures travel back as results with a reason. A malformed single
 * cell is only logged, and reading goes on.
 */
#include "tile_maze/leveltext/GridTMXReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/serial/XmlDocument.h"

using namespace Platform;
using namespace Platform::Serial;

namespace
{
constexpr std::string_view MAP_ELEMENT = "map";
constexpr std::string_view LAYER_ELEMENT = "layer";
constexpr std::string_view DATA_ELEMENT = "data";
constexpr std::string_view WIDTH_ATTRIBUTE = "width";
constexpr std::string_view HEIGHT_ATTRIBUTE = "height";
constexpr const char* LEVEL_TEXT = "Level text ";
constexpr const char* NO_MAP = "no \"map\" element";
constexpr const char* NO_LAYER = "no \"layer\" element";
constexpr const char* NO_DATA = "no \"data\" element";
constexpr const char* BAD_SIZE = "the map's \"width\" and \"height\" are not whole numbers from 1 to 512";
constexpr const char* ROW_TOO_LONG = "more numbers than the width in line ";
constexpr const char* TOO_MANY_ROWS = "more rows than the height";
// White space around a number, as the number reader of the original data accepts it.
constexpr std::string_view BLANKS = " \t\n\v\f\r";

// The first element of that name in document order, the start included.
XmlElement FirstElement(const XmlElement& start, std::string_view name)
{
    if (!start)
    {
        return {};
    }
    if (start.Name() == name)
    {
        return start;
    }
    // Depth first: a child's whole subtree is searched before its next sibling, which gives
    // document order.
    for (XmlElement child = start.FirstChild(); child; child = child.NextSibling())
    {
        if (XmlElement found = FirstElement(child, name))
        {
            return found;
        }
    }
    return {};
}

// Blank-only text gives an empty view, which the table reader passes over silently. Carriage
// returns count as blanks, so lines ending in CR LF read like those ending in LF.
std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
    {
        return {};
    }
    const std::size_t last = text.find_last_not_of(BLANKS);
    return text.substr(first, last - first + 1);
}

// A signed 64-bit decimal number, a leading '+' allowed.
bool ParseNumber(std::string_view cell, std::int64_t& value)
{
    if (!cell.empty() && cell.front() == '+')
    {
        cell.remove_prefix(1);
        // from_chars takes a minus sign but no plus, so the plus is removed by hand; without this
        // test "+-5" would pass as -5.
        if (!cell.empty() && cell.front() == '-')
        {
            return false;
        }
    }
    const char* end = cell.data() + cell.size();
    const auto [ptr, error] = std::from_chars(cell.data(), end, value);
    // Requiring ptr to reach the end refuses "12a", and a number too large for 64 bits fails
    // through the error code.
    return error == std::errc() && ptr == end && !cell.empty();
}

} // namespace

Result<TileDataArray> GridTMXReader::GenerateTileDataFromTMX(const TextAsset& tmxFile)
{
    Result<TileDataArray> read = GenerateTileDataFromTMX(tmxFile.text);
    if (!read)
    {
        // The result reads, for example: Level text "7": no "map" element.
        return Failure{std::string(LEVEL_TEXT) + "\"" + tmxFile.name + "\": " + read.Error()};
    }
    return read;
}

Result<TileDataArray> GridTMXReader::GenerateTileDataFromTMX(std::string_view tmxText)
{
    Result<XmlDocument> document = XmlDocument::Parse(tmxText);
    if (!document)
    {
        return Failure{document.Error()};
    }
    const XmlElement root = document.Get().Root();
    const XmlElement map = FirstElement(root, MAP_ELEMENT);
    if (!map)
    {
        return Failure{NO_MAP};
    }
    int width = 0;
    int height = 0;
    if (!map.GetIntAttribute(WIDTH_ATTRIBUTE, width) || !map.GetIntAttribute(HEIGHT_ATTRIBUTE, height) ||
        width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE)
    {
        return Failure{BAD_SIZE};
    }
    // Only the presence of a layer is checked; the data element is searched from the root, not
    // inside this layer.
    if (!FirstElement(root, LAYER_ELEMENT))
    {
        return Failure{NO_LAYER};
    }
    const XmlElement data = FirstElement(root, DATA_ELEMENT);
    if (!data)
    {
        return Failure{NO_DATA};
    }
    return GenerateTileDataFromTMX(data.InnerXml(), width, height);
}

Result<TileDataArray> GridTMXReader::GenerateTileDataFromTMX(std::string_view csv, int width, int height)
{
    // Checked again because this overload can be called directly. The limits keep the array to at
    // most 512 x 512 = 262144 cells.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE)
    {
        return Failure{BAD_SIZE};
    }
    TileDataArray tiles(width, height);
    // k counts accepted rows from the top and sets y, while rowNumber counts every text line and
    // serves the error message.
    int k = 0;
    int rowNumber = 0;
    std::size_t rowStart = 0;
    while (rowStart <= csv.size())
    {
        // A missing line feed gives npos, which min turns into the end of the text. rowStart then
        // passes the size and ends the loop.
        const std::size_t rowEnd = std::min(csv.find('\n', rowStart), csv.size());
        const std::string_view row = csv.substr(rowStart, rowEnd - rowStart);
        rowStart = rowEnd + 1;
        ++rowNumber;

        const int cellCount = static_cast<int>(std::count(row.begin(), row.end(), ',')) + 1;
        // A line with too few cells is passed over without advancing k: at width 3, "1,0" has two
        // cells and takes up no row of the field.
        if (cellCount < width)
        {
            continue;
        }
        int a = 0;
        std::size_t cellStart = 0;
        while (cellStart <= row.size())
        {
            const std::size_t cellEnd = std::min(row.find(',', cellStart), row.size());
            const std::string_view cell = Trim(row.substr(cellStart, cellEnd - cellStart));
            cellStart = cellEnd + 1;
            std::int64_t value = 0;
            if (ParseNumber(cell, value))
            {
                // a counts parsed numbers rather than commas, so "1,0,1," fits a width of 3: the
                // empty cell after the last comma takes no column.
                if (a >= width)
                {
                    return Failure{std::string(ROW_TOO_LONG) + std::to_string(rowNumber)};
                }
                // Must come before y is computed, as At does no bounds check and k equal to height
                // would make y -1.
                if (k >= height)
                {
                    return Failure{TOO_MANY_ROWS};
                }
                // The text starts with the top row while y grows upwards: at height 3, rows 0, 1
                // and 2 land on y 2, 1 and 0.
                const int y = height - 1 - k;
                tiles.At(a, y) = TileData(a, y, value != 0);
                ++a;
            }
            else if (!cell.empty())
            {
                Log::Error(BAD_CELL_ERROR);
            }
        }
        // A row without any number (a blank line) is no row of the field.
        if (a > 0)
        {
            ++k;
        }
    }
    return tiles;
}
