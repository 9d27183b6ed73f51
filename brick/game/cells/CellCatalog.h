#pragma once
// The cell templates of the game: read from assets/brick/Cell/cells.json and registered as
// resource templates under "Cell/" + name, in file order. The level's cell registry loads them.

#include <string>
#include <string_view>
#include <vector>

#include "brick/game/cells/CellSpec.h"
#include "platform/core/SceneObject.h"

namespace Talvor
{

class CellCatalog
{
public:
    static constexpr std::string_view FOLDER = "Cell";
    static constexpr std::string_view FILE = "brick/Cell/cells.json";

    // The registered template paths in file order; registers them on first use. An unreadable
    // catalogue is logged and gives none.
    static const std::vector<std::string>& TemplatePaths();
    // Registers the templates of a catalogue text (replacing earlier ones); false, logged, when
    // its shape is wrong.
    static bool RegisterTemplates(std::string_view text);

    // Reads a catalogue text; none, with the reason in `error`, when its shape is wrong.
    static std::optional<std::vector<CellSpec>> Read(std::string_view text, std::string& error);

    // Builds the template object of one cell description (inside a template scope).
    static Platform::SceneObject* Build(const CellSpec& spec);
};

} // namespace Talvor
