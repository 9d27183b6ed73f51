#pragma once
// The configuration's scene values as authored in assets/brick/configure.json (keys are the
// field names). The layer settings are not authored: they come from the scene's layers.

#include <string>
#include <string_view>
#include <vector>

#include "brick/game/config/Configure.h"

namespace Talvor
{

class ConfigureAsset
{
public:
    static constexpr std::string_view FILE = "brick/configure.json";

    // Fills `values` from a text; false, with the reason in `error`, when its shape is wrong
    // (then `values` is left as it was).
    static bool Read(std::string_view text, ConfigureValues& values, std::string& error);
    // What a well-formed file still leaves unusable: an empty list the game draws from or colours
    // by, a reward of nothing. One line each; the uses fall back safely, Load reports them.
    static std::vector<std::string> Gaps(const ConfigureValues& values);
    // The shipped values with the scene's layers; code defaults, with an error line, when the
    // file cannot be read; an error line per gap.
    static ConfigureValues Load();
    // The layer settings of the brick scenes.
    static void ApplyLayers(ConfigureValues& values);
};

} // namespace Talvor
