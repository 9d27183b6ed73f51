#pragma once
// How the whole game looks under one theme: its colour schemes, the templates of the player, the
// tiles and the material builder (by template path), and which effects run on a win.

#include <memory>
#include <string>
#include <vector>

#include "tile_maze/themes/ColorSchemeManager.h"

struct ThemeData
{
    std::string id{"theme id"};
    std::shared_ptr<const ::ColorSchemeManager> ColorSchemeManager;
    // Template paths (Resources).
    std::string playerViewPrefab;
    std::string tilePrefab;
    std::string themeMaterialManagerPrefab;
    bool UseDefaultVictoryParticles{true};
    bool UseSpriteMaskOnVictory{false};
    std::vector<std::string> victoryEffectPrefabs;
    bool VictoryColorAnimation{false};
    bool MultipleFloorColors{true};
    bool PlayPaintAnimation{true};
};

using ThemeRef = std::shared_ptr<const ThemeData>;
