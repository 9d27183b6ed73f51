/*
 * Reads the cell templates from JSON, checks them and registers one builder function for each. The
 * first call of TemplatePaths loads the file and passes it to RegisterTemplates, which has Read
 * run ReadCell on the entries. Read gives up at the first bad entry, so a catalogue is registered
 * whole or not at all. The path list and the loaded flag live in one shared state, which a reset
 * hook clears.
 */
#include "brick/game/cells/CellCatalog.h"

#include <set>

#include "brick/framework/Log.h"
#include "brick/game/cells/CellBuilder.h"
#include "brick/game/content/AssetJson.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Resources.h"

namespace Talvor
{

namespace
{
using Content::AssetJson;
using Content::Json;

constexpr std::string_view BAD_CATALOGUE = "Cell templates: ";
constexpr int MAX_TEMPLATES = 1000;
constexpr int MAX_SCORE = 1000000;

struct CatalogState
{
    std::vector<std::string> paths;
    bool loaded{false};
};

// Both statics are made on the first call, which also installs the hook. After a reset the loaded
// flag is false again, so the next TemplatePaths reads the file anew.
CatalogState& State()
{
    static CatalogState s_state;
    static const Platform::ResetHook s_reset{[] { s_state = {}; }};
    return s_state;
}

// The keys are read whatever the kind is, and AddFunctions later picks the fields its kind uses.
// Single results go unchecked because a failure stays in the reader until Ok is asked.
bool ReadFunction(const Json& json, AssetJson& reader, FunctionSpec& f)
{
    if (!reader.IsObject(json, "function"))
    {
        return false;
    }
    reader.Enum(json, "type", FUNCTION_KIND_NAMES, f.kind, true);
    reader.Enum(json, "ability", BALL_ABILITY_NAMES, f.ability);
    reader.Int(json, "value", f.value, false, 0, 1000);
    reader.Enum(json, "effectiveRange", Function::EFFECTIVE_RANGE_NAMES, f.effectiveRange);
    reader.Int(json, "range", f.range, false, 0, 9);
    reader.Int(json, "power", f.power, false, 0, 100000);
    reader.Bool(json, "random", f.random);
    reader.Float(json, "spreadRange", f.spreadRange);
    // Read through a local so that refAngle stays empty when the key is absent or bad; empty means
    // something different from an angle of 0.
    if (json.contains("refAngle"))
    {
        float angle = 0.0f;
        if (reader.Float(json, "refAngle", angle))
        {
            f.refAngle = angle;
        }
    }
    reader.Enum(json, "warpType", Function::WARP_TYPE_NAMES, f.warpType);
    return reader.Ok();
}

bool ReadAction(const Json& json, AssetJson& reader, ActionSpec& a)
{
    if (!reader.IsObject(json, "action"))
    {
        return false;
    }
    reader.Enum(json, "type", ACTION_KIND_NAMES, a.kind, true);
    reader.Enum(json, "direction", Action::MOTOR_DIRECTION_NAMES, a.direction);
    reader.Int(json, "range", a.range, false, 0, 9);
    reader.Bool(json, "startToRightOrDown", a.startToRightOrDown);
    reader.Float(json, "minSpeed", a.minSpeed);
    reader.Float(json, "maxSpeed", a.maxSpeed);
    reader.Float(json, "speed", a.speed);
    reader.Enum(json, "rotation", Action::ROTATOR_DIRECTION_NAMES, a.rotation);
    // Tested with the defaults already in place: an entry giving only minSpeed 0.8 fails, because
    // maxSpeed is still 0.6. Rotators pass through the same test and meet it with the default 0.3
    // and 0.6.
    if (a.minSpeed < 0.0f || a.maxSpeed < a.minSpeed)
    {
        reader.Fail("motor speeds: expected 0 <= minSpeed <= maxSpeed");
    }
    return reader.Ok();
}

// An absent key counts as a valid empty list. Entries read before a bad one remain in the output,
// but ReadCell then returns false and Read drops the whole spec.
template <class Spec, class ReadOne>
bool ReadList(const Json& json, std::string_view key, AssetJson& reader, std::vector<Spec>& out,
              ReadOne readOne)
{
    const auto it = json.find(key);
    if (it == json.end())
    {
        return true;
    }
    if (!it->is_array() || it->size() > 8)
    {
        reader.Fail(std::string(key) + ": expected a list of at most 8 entries");
        return false;
    }
    for (const Json& entry : *it)
    {
        Spec spec;
        if (!readOne(entry, reader, spec))
        {
            return false;
        }
        out.push_back(spec);
    }
    return true;
}

// Leaves the output empty for an absent key, so that AddProviders can tell no provider from one
// worth 0. A key that is present must hold a number from 0 to MAX_SCORE.
bool ReadProvider(const Json& json, std::string_view key, AssetJson& reader, std::optional<std::int32_t>& out)
{
    if (!json.contains(key))
    {
        return true;
    }
    std::int32_t value = 0;
    if (!reader.Int(json, key, value, true, 0, MAX_SCORE))
    {
        return false;
    }
    out = value;
    return true;
}

bool ReadCell(const Json& json, AssetJson& reader, CellSpec& c)
{
    if (!reader.IsObject(json, "template"))
    {
        return false;
    }
    reader.String(json, "name", c.name, true);
    reader.Int(json, "id", c.id, true, 1, 1000000);
    reader.Enum(json, "kind", CELL_KIND_NAMES, c.kind, true);
    reader.Enum(json, "category", CELL_CATEGORY_NAMES, c.category);
    reader.String(json, "comment", c.comment);
    reader.Int(json, "width", c.width, false, 1, 9);
    reader.Int(json, "height", c.height, false, 1, 9);
    reader.Enum(json, "shape", CELL_SHAPE_NAMES, c.shape);
    reader.Color(json, "color", c.color);
    reader.String(json, "label", c.label);
    if (const auto mark = json.find("mark"); mark != json.end() && reader.IsObject(*mark, "mark"))
    {
        CellShape markShape = CellShape::Box;
        reader.Enum(*mark, "shape", CELL_SHAPE_NAMES, markShape, true);
        reader.Color(*mark, "color", c.markColor, true);
        c.markShape = markShape;
    }
    reader.Bool(json, "ignoreScrollDown", c.ignoreScrollDown);
    ReadProvider(json, "score", reader, c.score);
    ReadProvider(json, "life", reader, c.life);
    ReadProvider(json, "money", reader, c.money);
    reader.Bool(json, "coverable", c.coverable);
    reader.Bool(json, "coveredAtStart", c.coveredAtStart);
    reader.Bool(json, "immediatelyExtinction", c.immediatelyExtinction);
    reader.String(json, "destroySfx", c.destroySfx);
    reader.String(json, "coveredSfx", c.coveredSfx);
    if (!reader.Ok())
    {
        return false;
    }
    // The name becomes the last part of a resource path, so a slash or backslash in it would add a
    // folder level.
    if (c.name.empty() || c.name.find_first_of("/\\") != std::string::npos)
    {
        reader.Fail("name: expected a plain name");
        return false;
    }
    ReadList(json, "functions", reader, c.functions, ReadFunction);
    ReadList(json, "actions", reader, c.actions, ReadAction);
    return reader.Ok();
}
} // namespace

std::optional<std::vector<CellSpec>> CellCatalog::Read(std::string_view text, std::string& error)
{
    std::optional<Json> json = AssetJson::Parse(text, error);
    if (!json)
    {
        return std::nullopt;
    }
    // A root that is not an object gets end() here and is rejected by the first test below. An
    // empty list passes and gives no templates.
    const auto list = json->is_object() ? json->find("templates") : json->end();
    if (!json->is_object() || list == json->end() || !list->is_array() || list->size() > MAX_TEMPLATES)
    {
        error = "templates: expected a list of cell templates";
        return std::nullopt;
    }
    std::vector<CellSpec> specs;
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        AssetJson reader("templates[" + std::to_string(i) + "]");
        CellSpec spec;
        if (!ReadCell((*list)[i], reader, spec))
        {
            error = reader.Error();
            return std::nullopt;
        }
        if (!names.insert(spec.name).second)
        {
            error = "templates[" + std::to_string(i) + "]: the name \"" + spec.name + "\" is taken";
            return std::nullopt;
        }
        specs.push_back(std::move(spec));
    }
    return specs;
}

bool CellCatalog::RegisterTemplates(std::string_view text)
{
    CatalogState& state = State();
    // Set before the text is read, so TemplatePaths does not try a bad catalogue again; with the
    // paths cleared as well, a failure leaves an empty list.
    state.loaded = true;
    state.paths.clear();
    std::string error;
    std::optional<std::vector<CellSpec>> specs = Read(text, error);
    if (!specs)
    {
        Qel::Log::Error(std::string(BAD_CATALOGUE) + error);
        return false;
    }
    for (CellSpec& spec : *specs)
    {
        std::string path = std::string(FOLDER) + "/" + spec.name;
        // The spec is captured by copy because the list it comes from ends with this function,
        // while the registered builder can be called later.
        Platform::Resources::RegisterTemplate(path, [spec] { return Build(spec); });
        state.paths.push_back(std::move(path));
    }
    return true;
}

const std::vector<std::string>& CellCatalog::TemplatePaths()
{
    CatalogState& state = State();
    if (!state.loaded)
    {
        const std::optional<std::string> text = Platform::Resources::ReadText(FILE);
        if (!text)
        {
            // Marks the attempt as done, so later calls return the empty list without another read
            // or log entry.
            state.loaded = true;
            Qel::Log::Error(std::string(BAD_CATALOGUE) + "cannot read " + std::string(FILE));
        }
        else
        {
            RegisterTemplates(*text);
        }
    }
    return state.paths;
}

Platform::SceneObject* CellCatalog::Build(const CellSpec& spec)
{
    return CellBuilder::Build(spec);
}

} // namespace Talvor
