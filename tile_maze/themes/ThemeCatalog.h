#pragma once
// The shipped themes, read from "tile_maze/themes.json" under the assets folder:
//
//   { "originalTheme": "original", "newDefaultTheme": "new_default",
//     "themes": [ { "id": "original", "playerViewPrefab": "...", "tilePrefab": "...",
//                   "themeMaterialManagerPrefab": "...", "victoryEffectPrefabs": [],
//                   "UseDefaultVictoryParticles": true, "UseSpriteMaskOnVictory": false,
//                   "VictoryColorAnimation": false, "MultipleFloorColors": true, "PlayPaintAnimation": true,
//                   "firstColorSchemes": [scheme...], "loopColorSchemes": [scheme...] } ] }
//
// A scheme: { "name": "...", "backgroundColor": "#RRGGBB", "paintedColors": ["#RRGGBB", ...],
// "ballColor": "#RRGGBB", "particlesColor": "#RRGGBB" } (colours may carry alpha as #RRGGBBAA).
// Every problem is logged with the file and the theme it concerns; a theme without an id is left
// out, a value of the wrong kind keeps its default.

#include <string_view>
#include <vector>

#include "tile_maze/data/DataManager.h"
#include "tile_maze/themes/ThemeData.h"

struct ThemeCatalog
{
    static constexpr const char* DEFAULT_PATH = "tile_maze/themes.json";

    std::vector<ThemeRef> themes;
    ThemeRef originalThemeData;
    ThemeRef newDefaultThemeData;

    static const ThemeCatalog& Shipped();
    static ThemeCatalog Parse(std::string_view jsonText, std::string_view source);

    void ApplyTo(DataManager& data) const;
};
