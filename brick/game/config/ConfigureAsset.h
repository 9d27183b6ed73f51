#pragma once
// The configuration's scene values as authored in assets/brick/configure.json (keys are the
// field names). The layer settings are not authored: they come from the scene's layers.

#include <string>
#include <string_view>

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
    // The shipped values with the scene's layers; code defaults, with an error line, when the
    // file cannot be read.
    static ConfigureValues Load();
    // The layer settings of the brick scenes.
    static void ApplyLayers(ConfigureValues& values);
};

} // namespace Talvor
