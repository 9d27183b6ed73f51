#pragma once
// The theme the game scene runs with (a plain one when the scene has no level data).

#include "tile_maze/themes/ThemeData.h"

ThemeRef ActiveTheme();
