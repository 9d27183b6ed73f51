#pragma once
// A theme's colour schemes: the first levels take theirs in order, every later level one of the
// loop schemes picked by a generator seeded with the level index, so a level keeps its scheme.

#include <vector>

#include "tile_maze/themes/LevelColorScheme.h"

class ColorSchemeManager
{
public:
    std::vector<LevelColorSchemeRef> firstColorSchemes;
    std::vector<LevelColorSchemeRef> loopColorSchemes;

    // A plain scheme (logged) when the index is past the first schemes and there are no loop ones.
    LevelColorSchemeRef GetColorScheme(int i) const;

    // What a theme without schemes shows.
    static const LevelColorSchemeRef& FallbackScheme();
};
