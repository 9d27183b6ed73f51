/*
 * Reads a level from its JSON text and keeps the result for later loads. Load() asks the resource
 * cache first, then reads the file and hands the text to Read(), which checks the header fields,
 * parses each row into slots and finally links covered slots to their cells. The first bad slot or
 * row ends the reading with a null result and a message saying where it is; Load() logs that
 * message and registers only a level that was read in full.
 */
#include "brick/game/level/LevelAsset.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>
#include <vector>

#include "brick/framework/Log.h"
#include "brick/game/content/AssetJson.h"
#include "platform/core/Resources.h"

namespace Mirtle::Ovindo::Tarsk
{

namespace
{
using Talvor::Content::AssetJson;
using Talvor::Content::Json;
using Talvor::Math::Point;

constexpr std::string_view ASSET_FOLDER = "brick/";
constexpr std::string_view ASSET_EXTENSION = ".json";
constexpr std::string_view BAD_ASSET = "Level asset ";
constexpr std::array<std::string_view, 4> MODE_NAMES = {"Stage", "Classic", "Ball100", "Multi"};
// Far beyond any authored level, small enough to keep a damaged file from eating memory.
constexpr int MAX_ROWS = 4096;
constexpr int MAX_PARAM = 64;
// Widest and tallest cell a covered slot can belong to.
constexpr int MAX_CELL_SPAN = LevelData::MAX_COLUMN;

// One shared empty text stands in for a missing parameter, so slots read here have a non-null
// m_param.
const ParamText& EmptyParam()
{
    static const ParamText s_empty = std::make_shared<const std::string>();
    return s_empty;
}

bool ParseInt(std::string_view text, std::int32_t& out)
{
    if (text.empty())
    {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be the number: "12x" stops at the x and fails, and so does a value too
    // large for 32 bits. A leading plus sign is refused as well.
    return ec == std::errc() && ptr == end;
}

// The pieces are views into the line, so its text must outlive them.
std::vector<std::string_view> Tokens(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
        {
            ++i;
        }
        // Trailing blanks leave an empty run at the end of the line, which is not a slot.
        if (i > start)
        {
            out.push_back(line.substr(start, i - start));
        }
    }
    return out;
}

// ".", "0", "id", "id:durability", "id:durability:param" or "-id".
bool ReadSlot(std::string_view token, LevelData::Slot& slot, std::map<std::string, ParamText>& params,
              std::string& error)
{
    // The slot keeps its default values, which stand for an empty slot.
    if (token == "." || token == "0")
    {
        return true;
    }
    const std::size_t first = token.find(':');
    const std::string_view idText = token.substr(0, first);
    std::int32_t id = 0;
    // The smallest 32-bit number is refused because ResolveCovered() negates covered ids, and its
    // positive counterpart does not fit.
    if (!ParseInt(idText, id) || id == 0 || id == std::numeric_limits<std::int32_t>::min())
    {
        error = "\"" + std::string(token) + "\" is not a slot";
        return false;
    }
    slot.m_type = id;
    // A bare "7" is a cell of template 7 with durability 1; "-7" is a slot covered by such a cell
    // and has none of its own.
    slot.m_durability = id > 0 ? 1 : 0;
    if (first == std::string_view::npos)
    {
        return true;
    }
    if (id < 0)
    {
        error = "\"" + std::string(token) + "\": a covered slot takes no durability or parameter";
        return false;
    }
    const std::string_view rest = token.substr(first + 1);
    const std::size_t second = rest.find(':');
    // In "7:20:x" this reads the 20. Without a second colon the whole rest is taken, so "7:" fails
    // on the empty text.
    if (!ParseInt(rest.substr(0, second), slot.m_durability) || slot.m_durability < 1)
    {
        error = "\"" + std::string(token) + "\": the durability must be a whole number of at least 1";
        return false;
    }
    if (second != std::string_view::npos)
    {
        const std::string param(rest.substr(second + 1));
        // A second colon promises a parameter, so "7:20:" is an error, as is a third colon.
        if (param.empty() || param.size() > MAX_PARAM || param.find(':') != std::string::npos)
        {
            error = "\"" + std::string(token) + "\": bad parameter text";
            return false;
        }
        // Equal parameter texts within a level share one string; the map creates a null entry the
        // first time a text is seen.
        ParamText& shared = params[param];
        if (!shared)
        {
            shared = std::make_shared<const std::string>(param);
        }
        slot.m_param = shared;
    }
    return true;
}

// The nearest owner of the same template below and to the left of a covered slot.
bool ResolveCovered(LevelData& data, std::string& error)
{
    for (int row = 0; row < data.MaxRow(); ++row)
    {
        for (int column = 0; column < LevelData::MAX_COLUMN; ++column)
        {
            LevelData::Slot& slot = data[row][column];
            if (slot.m_type >= 0)
            {
                continue;
            }
            bool found = false;
            // Nearer cells are tried first, where the distance is rows down plus columns left. For
            // row 3, column 4 the order is row 3 column 3, row 2 column 4, then at distance 2 row
            // 3 column 2, row 2 column 3 and row 1 column 4. The slot's own position, distance 0,
            // is left out.
            for (int distance = 1; !found && distance <= MAX_CELL_SPAN * 2; ++distance)
            {
                for (int dy = 0; !found && dy <= distance; ++dy)
                {
                    const int ownerRow = row - dy;
                    const int ownerColumn = column - (distance - dy);
                    // The bounds are checked before the slot is read, as steps near the left or
                    // bottom edge would fall outside the rows.
                    if (ownerRow < 0 || ownerColumn < 0 || dy >= MAX_CELL_SPAN ||
                        distance - dy >= MAX_CELL_SPAN)
                    {
                        continue;
                    }
                    // The negated type is positive, so another covered slot cannot match, only the
                    // one that holds the cell.
                    if (data[ownerRow][ownerColumn].m_type == -slot.m_type)
                    {
                        // Stored as column, then row, the reverse of the indexing above.
                        slot.m_point = {ownerColumn, ownerRow};
                        found = true;
                    }
                }
            }
            if (!found)
            {
                error = "row " + std::to_string(row) + " column " + std::to_string(column) +
                        ": covered slot without its cell below or to the left";
                return false;
            }
        }
    }
    return true;
}
} // namespace

std::string LevelAsset::FileOf(std::string_view path)
{
    return std::string(ASSET_FOLDER) + std::string(path) + std::string(ASSET_EXTENSION);
}

// Looks only for the file and does not parse it, so a damaged level still exists. A file system
// error counts as not existing.
bool LevelAsset::Exists(std::string_view path)
{
    const std::optional<std::string> file = Platform::Resources::ResolveAssetPath(FileOf(path));
    std::error_code ignored;
    return file && std::filesystem::is_regular_file(*file, ignored);
}

std::shared_ptr<LevelData> LevelAsset::Read(std::string_view text, std::string& error)
{
    std::optional<Json> json = AssetJson::Parse(text, error);
    if (!json)
    {
        return nullptr;
    }
    AssetJson reader("");
    if (!reader.IsObject(*json, "level"))
    {
        error = reader.Error();
        return nullptr;
    }
    auto data = std::make_shared<LevelData>();
    int mode = 0;
    // These values remain when the asset has no helper position.
    std::int32_t helper[2] = {-100, -100};
    reader.Name(*json, "m_mode", MODE_NAMES, mode, true);
    // The number found for the name is cast straight to Mode, so the order of MODE_NAMES must
    // agree with the enum's values.
    data->m_mode = static_cast<LevelData::Mode>(mode);
    reader.Int(*json, "m_levelIndex", data->m_levelIndex, true, 0);
    reader.Int(*json, "m_initialBallCount", data->m_initialBallCount, true, 0, 10000);
    reader.Int(*json, "m_baseScore", data->m_baseScore, false, 0);
    reader.Int(*json, "m_totalCellCount", data->m_totalCellCount, false, 0);
    reader.Int(*json, "m_waves", data->m_waves, false, 0);
    reader.Int(*json, "m_baseCellCount", data->m_baseCellCount, false, 0);
    reader.Int(*json, "m_totalScore", data->m_totalScore, false, 0);
    if (json->contains("m_helperPosition"))
    {
        const Json& position = (*json)["m_helperPosition"];
        if (!position.is_array() || position.size() != 2 || !position[0].is_number_integer() ||
            !position[1].is_number_integer())
        {
            reader.Fail("m_helperPosition: expected [column, row] as two whole numbers");
        }
        else
        {
            // Clamped while still 64 bits wide, because narrowing first could turn a huge number
            // into an ordinary one. 5000 becomes 1000.
            helper[0] = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(position[0].get<std::int64_t>(), -1000, 1000));
            helper[1] = static_cast<std::int32_t>(
                std::clamp<std::int64_t>(position[1].get<std::int64_t>(), -1000, 1000));
        }
    }
    data->m_helperPosition = {static_cast<float>(helper[0]), static_cast<float>(helper[1])};
    // The field reads above are not checked one by one; a failure in any of them is picked up
    // here, before the rows are touched.
    if (!reader.Ok())
    {
        error = reader.Error();
        return nullptr;
    }
    const auto rows = json->find("m_rows");
    if (rows == json->end() || !rows->is_array() || rows->empty() || rows->size() > MAX_ROWS)
    {
        error = "m_rows: expected a list of 1 to " + std::to_string(MAX_ROWS) + " rows, top row first";
        return nullptr;
    }
    const int count = static_cast<int>(rows->size());
    // Any rows the new level came with are dropped, then all rows are created before the first is
    // filled, because filling starts at the highest index.
    data->m_rows.clear();
    for (int row = 0; row < count; ++row)
    {
        data->m_rows.emplace_back(row);
    }
    std::map<std::string, ParamText> params;
    for (int index = 0; index < count; ++index)
    {
        // The text lists the top row first while row 0 is the bottom: of three lines, index 0
        // fills row 2 and index 2 fills row 0.
        const int row = count - 1 - index;
        const Json& line = (*rows)[static_cast<std::size_t>(index)];
        const std::string where = "m_rows[" + std::to_string(index) + "] (row " + std::to_string(row) + ")";
        if (!line.is_string())
        {
            error = where + ": expected a text of 9 slots";
            return nullptr;
        }
        const std::string& text = line.get_ref<const std::string&>();
        const std::vector<std::string_view> tokens = Tokens(text);
        if (tokens.size() != static_cast<std::size_t>(LevelData::MAX_COLUMN))
        {
            error = where + ": " + std::to_string(tokens.size()) + " slots instead of 9";
            return nullptr;
        }
        for (int column = 0; column < LevelData::MAX_COLUMN; ++column)
        {
            LevelData::Slot& slot = (*data)[row][column];
            // Set before the slot is read, since ReadSlot() replaces it only when the text has a
            // parameter.
            slot.m_param = EmptyParam();
            std::string slotError;
            if (!ReadSlot(tokens[static_cast<std::size_t>(column)], slot, params, slotError))
            {
                error = where + " column " + std::to_string(column) + ": " + slotError;
                return nullptr;
            }
        }
    }
    // This has to wait until all rows are read: a covered slot may belong to a cell in a lower
    // row, which comes later in the text.
    if (!ResolveCovered(*data, error))
    {
        return nullptr;
    }
    return data;
}

std::shared_ptr<const LevelData> LevelAsset::Load(std::string_view path)
{
    if (std::shared_ptr<const LevelData> loaded = Platform::Resources::LoadAsset<LevelData>(path))
    {
        return loaded;
    }
    const std::optional<std::string> text = Platform::Resources::ReadText(FileOf(path));
    if (!text)
    {
        // A file that cannot be read gives none without an error line here; only text that fails
        // to parse is logged.
        return nullptr;
    }
    std::string error;
    std::shared_ptr<LevelData> data = Read(*text, error);
    if (!data)
    {
        Qel::Log::Error(std::string(BAD_ASSET) + std::string(path) + ": " + error);
        return nullptr;
    }
    // Later loads of this path get the same object, so callers receive it as const. A failed read
    // registers nothing, and the next call tries the file again.
    Platform::Resources::RegisterAsset<LevelData>(path, data);
    return data;
}

} // namespace Mirtle::Ovindo::Tarsk
