/*
 * Turns the JSON level lists into shared level texts and hands them to a DataManager. Shipped
 * returns the kept catalog or has LoadShippedOnce run Parse on the file's text; Parse walks the
 * three lists and gets the text for a path from LoadText. Bad data is logged and reading goes on,
 * so a caller gets a catalog in any case, possibly an empty one. ApplyTo then copies the lists,
 * which shares the texts instead of duplicating them.
 */
#include "tile_maze/data/LevelCatalog.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/serial/Json.h"
#include "tile_maze/data/ShippedAsset.h"

using namespace Platform;
using namespace Platform::Serial;

namespace
{
constexpr const char* FIRST_LEVELS = "firstLevels";
constexpr const char* LOOP_LEVELS = "loopLevels";
constexpr const char* PREDEFINED_LEVELS = "predefinedLevels";
constexpr const char* TARGET_LEVEL = "targetLevel";
constexpr const char* TEXT_ASSET = "textAsset";
constexpr const char* MISSING_TEXT = "Missing level text ";
constexpr const char* BAD_ENTRY = ": an entry of ";
constexpr const char* NOT_A_PATH = " is not a path; that level is generated";
constexpr const char* NOT_A_LIST = " is not a list of level paths";
constexpr const char* BAD_PREDEFINED =
    " needs a whole \"targetLevel\" of at least 1 and a \"textAsset\" path";
constexpr const char* EMPTY_LOOP =
    ": the loop level list is empty; levels after the first ones are generated";

// Only the last extension is cut: "levels/b.tmx" gives "b" and "a.b.tmx" gives "a.b". A name whose
// only dot comes first, such as ".tmx", is kept whole rather than cut to nothing.
std::string StemOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::vector<TextAssetRef> ReadList(const Json& root, const char* key, std::string_view source)
{
    std::vector<TextAssetRef> list;
    const auto found = root.find(key);
    if (found == root.end())
    {
        // An absent key is not logged here; for the loop list, Parse reports the empty result at
        // its end.
        return list;
    }
    if (!found->is_array())
    {
        Log::Error(std::string(source) + ": \"" + key + "\"" + NOT_A_LIST);
        return list;
    }
    for (const Json& entry : *found)
    {
        if (!entry.is_string())
        {
            Log::Error(std::string(source) + BAD_ENTRY + "\"" + key + "\"" + NOT_A_PATH);
            // Levels are picked by index, so the null holds the slot: in ["levels/a.tmx", 5,
            // "levels/c.tmx"] the last text stays at index 2.
            list.push_back(nullptr);
            continue;
        }
        list.push_back(LevelCatalog::LoadText(entry.get<std::string>()));
    }
    return list;
}
} // namespace

TextAssetRef LevelCatalog::LoadText(const std::string& relativePath)
{
    const std::optional<std::string> text = Resources::ReadText(FOLDER + relativePath);
    if (!text)
    {
        Log::Error(MISSING_TEXT + std::string(FOLDER) + relativePath + "; that level is generated");
        return nullptr;
    }
    return std::make_shared<const TextAsset>(TextAsset{StemOf(relativePath), *text});
}

LevelCatalog LevelCatalog::Parse(std::string_view jsonText, std::string_view source)
{
    LevelCatalog catalog;
    Result<Json> parsed = ParseJson(jsonText);
    if (!parsed || !parsed.Get().is_object())
    {
        Log::Error(std::string(source) + ": " + (parsed ? std::string("not a JSON object") : parsed.Error()) +
                   EMPTY_LOOP);
        // All three lists are still empty at this point.
        return catalog;
    }
    const Json& root = parsed.Get();
    catalog.firstLevels = ReadList(root, FIRST_LEVELS, source);
    catalog.loopLevels = ReadList(root, LOOP_LEVELS, source);
    if (const auto predefined = root.find(PREDEFINED_LEVELS); predefined != root.end())
    {
        if (!predefined->is_array())
        {
            Log::Error(std::string(source) + ": \"" + PREDEFINED_LEVELS + "\" is not a list");
        }
        else
        {
            for (const Json& entry : *predefined)
            {
                int target = 0;
                std::string path;
                if (!GetInt(entry, TARGET_LEVEL, target) || target < 1 || !GetString(entry, TEXT_ASSET, path))
                {
                    Log::Error(std::string(source) + BAD_ENTRY + "\"" + PREDEFINED_LEVELS + "\"" +
                               BAD_PREDEFINED);
                    // A replacement carries its own level number and does not depend on its
                    // position, so a bad entry can be dropped. A well-formed entry whose text
                    // cannot be read is still added, with a null text.
                    continue;
                }
                catalog.predefinedLevels.push_back({target, LoadText(path)});
            }
        }
    }
    // This also catches a missing key and a value that is not a list, since ReadList returns an
    // empty list for both. A list holding nothing but null entries passes.
    if (catalog.loopLevels.empty())
    {
        Log::Error(std::string(source) + EMPTY_LOOP);
    }
    return catalog;
}

const LevelCatalog& LevelCatalog::Shipped()
{
    // When the file is missing, Parse does not run and an empty catalog is kept, so the
    // consequence text is passed along for that error message.
    return LoadShippedOnce<LevelCatalog>(DEFAULT_PATH, &LevelCatalog::Parse, EMPTY_LOOP);
}

void LevelCatalog::ApplyTo(DataManager& data) const
{
    // The three lists are replaced whole, not appended to; the scores and themes in data stay as
    // they were.
    data.firstLevels = firstLevels;
    data.loopLevels = loopLevels;
    data.predefinedLevels = predefinedLevels;
}
