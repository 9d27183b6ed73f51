#pragma once
// Level assets on disk: one JSON file per level under assets/brick/, loaded by the resource path
// the game uses ("Level/Stage/level_0000001" reads brick/Level/Stage/level_0000001.json). A loaded
// asset is kept for the rest of the run. The format is described in assets/brick/README.md.

#include <memory>
#include <string>
#include <string_view>

#include "brick/game/level/LevelData.h"

namespace Mirtle::Ovindo::Tarsk
{

class LevelAsset
{
public:
    // The asset at the resource path, or none (with an error line when the file exists but its
    // shape is wrong; a missing file is silent, callers decide).
    static std::shared_ptr<const LevelData> Load(std::string_view path);
    // Whether a file exists at the resource path.
    static bool Exists(std::string_view path);

    // Reads one asset's text; none, with the reason in `error`, when its shape is wrong.
    static std::shared_ptr<LevelData> Read(std::string_view text, std::string& error);

    // The file under the asset root that holds the resource path.
    static std::string FileOf(std::string_view path);
};

} // namespace Mirtle::Ovindo::Tarsk
