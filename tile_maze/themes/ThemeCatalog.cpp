/*
 * Turns JSON text into a catalogue in one downward pass: the root, each theme, its two scheme
 * lists, then each scheme and its colours. A bad part is logged and reading goes on, so one wrong
 * value doesn't cost the other themes. The two default themes are looked up last because they
 * point at entries of the finished list. Themes are held by shared pointers to const data, which
 * ApplyTo hands over without copying the themes themselves.
 */
#include "tile_maze/themes/ThemeCatalog.h"

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/serial/Json.h"
#include "tile_maze/data/ShippedAsset.h"

using namespace Platform;
using namespace Platform::Serial;

namespace
{
constexpr const char* THEMES = "themes";
constexpr const char* ORIGINAL_THEME = "originalTheme";
constexpr const char* NEW_DEFAULT_THEME = "newDefaultTheme";
constexpr const char* FIRST_SCHEMES = "firstColorSchemes";
constexpr const char* LOOP_SCHEMES = "loopColorSchemes";
constexpr const char* NO_THEMES = ": no themes";
constexpr const char* NO_ID = ": a theme without an \"id\" is left out";
constexpr const char* NO_LOOP_SCHEMES = " has no loop colour schemes";
constexpr const char* NO_PAINT = " has no painted colours";
constexpr const char* BAD_VALUE = " keeps its default for ";
constexpr const char* UNKNOWN_DEFAULT = " names no theme; the first theme is used";

// Reads optional members into fields that already hold their defaults. An absent key is passed
// over silently; a key that is present but unreadable is logged with the place given at
// construction.
class Reader
{
public:
    explicit Reader(std::string where) : m_where(std::move(where)) {}

    void Bool(const Json& object, const char* key, bool& out) const
    {
        if (object.contains(key) && !GetBool(object, key, out))
        {
            Complain(key);
        }
    }
    void String(const Json& object, const char* key, std::string& out) const
    {
        if (object.contains(key) && !GetString(object, key, out))
        {
            Complain(key);
        }
    }
    void Colour(const Json& object, const char* key, Color& out) const
    {
        if (!object.contains(key))
        {
            return;
        }
        if (!ToColour(object[key], out))
        {
            Complain(key);
        }
    }
    // Parses into a local first, so `out` is untouched when the text is not a colour. It logs
    // nothing itself: the caller knows which key to name, also for entries of an array.
    bool ToColour(const Json& value, Color& out) const
    {
        Color read;
        if (!value.is_string() || !Color::FromHtml(value.get<std::string>(), read))
        {
            return false;
        }
        out = read;
        return true;
    }
    void Complain(std::string_view key) const
    {
        Log::Error(m_where + BAD_VALUE + "\"" + std::string(key) + "\"");
    }
    const std::string& Where() const { return m_where; }

private:
    std::string m_where;
};

// Returns a scheme even when the value is not an object, never null. The lists therefore keep
// their positions: if entry 1 is malformed, entry 2 still belongs to level index 2.
LevelColorSchemeRef ReadScheme(const Json& value, const std::string& where)
{
    auto scheme = std::make_shared<LevelColorScheme>();
    const Reader reader(where);
    if (!value.is_object())
    {
        reader.Complain("colour scheme");
        return scheme;
    }
    reader.String(value, "name", scheme->name);
    reader.Colour(value, "backgroundColor", scheme->backgroundColor);
    reader.Colour(value, "ballColor", scheme->ballColor);
    reader.Colour(value, "particlesColor", scheme->particlesColor);
    if (const auto colours = value.find("paintedColors"); colours != value.end())
    {
        if (!colours->is_array())
        {
            reader.Complain("paintedColors");
        }
        else
        {
            for (const Json& entry : *colours)
            {
                Color colour;
                if (reader.ToColour(entry, colour))
                {
                    scheme->paintedColors.push_back(colour);
                }
                else
                {
                    // A bad entry is dropped and later colours move up: "#FF0000", 7, "#00FF00"
                    // gives two colours, with green at index 1.
                    reader.Complain("paintedColors");
                }
            }
        }
    }
    // Painted colours are the one part of a scheme that has no built-in default. A scheme without
    // them is logged but kept.
    if (scheme->paintedColors.empty())
    {
        Log::Error(where + " scheme \"" + scheme->name + "\"" + NO_PAINT);
    }
    return scheme;
}

// A missing key gives an empty list without a log here, since a theme may do without first
// schemes. ReadTheme does its own check for the loop schemes.
std::vector<LevelColorSchemeRef> ReadSchemes(const Json& theme, const char* key, const std::string& where)
{
    std::vector<LevelColorSchemeRef> schemes;
    const auto found = theme.find(key);
    if (found == theme.end())
    {
        return schemes;
    }
    if (!found->is_array())
    {
        Reader(where).Complain(key);
        return schemes;
    }
    for (const Json& entry : *found)
    {
        schemes.push_back(ReadScheme(entry, where));
    }
    return schemes;
}

ThemeRef ReadTheme(const Json& value, std::string_view source)
{
    std::string id;
    // The object test has to come first, as the id is looked up inside the value. Null tells Parse
    // to skip the entry, and refusing empty ids also means that an empty default name can match no
    // theme.
    if (!value.is_object() || !GetString(value, "id", id) || id.empty())
    {
        Log::Error(std::string(source) + NO_ID);
        return nullptr;
    }
    auto theme = std::make_shared<ThemeData>();
    theme->id = id;
    // Built once the id is known, so messages from here on name both the source and the theme,
    // down to the single schemes.
    const std::string where = std::string(source) + " theme \"" + id + "\"";
    const Reader reader(where);
    reader.String(value, "playerViewPrefab", theme->playerViewPrefab);
    reader.String(value, "tilePrefab", theme->tilePrefab);
    reader.String(value, "themeMaterialManagerPrefab", theme->themeMaterialManagerPrefab);
    reader.Bool(value, "UseDefaultVictoryParticles", theme->UseDefaultVictoryParticles);
    reader.Bool(value, "UseSpriteMaskOnVictory", theme->UseSpriteMaskOnVictory);
    reader.Bool(value, "VictoryColorAnimation", theme->VictoryColorAnimation);
    reader.Bool(value, "MultipleFloorColors", theme->MultipleFloorColors);
    reader.Bool(value, "PlayPaintAnimation", theme->PlayPaintAnimation);
    if (const auto effects = value.find("victoryEffectPrefabs"); effects != value.end())
    {
        if (!effects->is_array())
        {
            reader.Complain("victoryEffectPrefabs");
        }
        else
        {
            for (const Json& entry : *effects)
            {
                if (entry.is_string())
                {
                    theme->victoryEffectPrefabs.push_back(entry.get<std::string>());
                }
                else
                {
                    reader.Complain("victoryEffectPrefabs");
                }
            }
        }
    }
    // Filled while still mutable; the theme then holds it through a pointer to const.
    auto schemes = std::make_shared<ColorSchemeManager>();
    schemes->firstColorSchemes = ReadSchemes(value, FIRST_SCHEMES, where);
    schemes->loopColorSchemes = ReadSchemes(value, LOOP_SCHEMES, where);
    // Only logged: the theme stays usable, and levels past its first schemes get the fallback
    // scheme.
    if (schemes->loopColorSchemes.empty())
    {
        Log::Error(where + NO_LOOP_SCHEMES);
    }
    theme->ColorSchemeManager = std::move(schemes);
    return theme;
}

// The first theme with a matching id wins, so a duplicate id later in the list is not reached.
// With themes "a" and "b", a key naming "c", or a missing key, is logged and gives "a".
ThemeRef FindDefault(const ThemeCatalog& catalog, const Json& root, const char* key, std::string_view source)
{
    std::string id;
    GetString(root, key, id);
    for (const ThemeRef& theme : catalog.themes)
    {
        if (theme->id == id)
        {
            return theme;
        }
    }
    // Null comes back only for an empty catalogue, without another message because Parse has
    // already logged it.
    if (catalog.themes.empty())
    {
        return nullptr;
    }
    Log::Error(std::string(source) + ": \"" + key + "\"" + UNKNOWN_DEFAULT);
    return catalog.themes.front();
}
} // namespace

ThemeCatalog ThemeCatalog::Parse(std::string_view jsonText, std::string_view source)
{
    ThemeCatalog catalog;
    Result<Json> parsed = ParseJson(jsonText);
    // Two failures share this exit: text that doesn't parse, which logs the parser's error, and
    // valid JSON of another kind, such as an array. Both give an empty catalogue with null
    // defaults.
    if (!parsed || !parsed.Get().is_object())
    {
        Log::Error(std::string(source) + ": " + (parsed ? std::string("not a JSON object") : parsed.Error()) +
                   NO_THEMES);
        return catalog;
    }
    const Json& root = parsed.Get();
    // A missing or non-array "themes" is not told apart from a list whose entries were all left
    // out; both end in the message below.
    if (const auto themes = root.find(THEMES); themes != root.end() && themes->is_array())
    {
        for (const Json& entry : *themes)
        {
            if (ThemeRef theme = ReadTheme(entry, source))
            {
                catalog.themes.push_back(std::move(theme));
            }
        }
    }
    if (catalog.themes.empty())
    {
        Log::Error(std::string(source) + NO_THEMES);
    }
    // Has to follow the loop, as the search runs over the themes just added.
    catalog.originalThemeData = FindDefault(catalog, root, ORIGINAL_THEME, source);
    catalog.newDefaultThemeData = FindDefault(catalog, root, NEW_DEFAULT_THEME, source);
    return catalog;
}

const ThemeCatalog& ThemeCatalog::Shipped()
{
    return LoadShippedOnce<ThemeCatalog>(DEFAULT_PATH, &ThemeCatalog::Parse, NO_THEMES);
}

// Assigns rather than appends, so themes set earlier are replaced.
void ThemeCatalog::ApplyTo(DataManager& data) const
{
    data.themes = themes;
    data.originalThemeData = originalThemeData;
    data.newDefaultThemeData = newDefaultThemeData;
}
