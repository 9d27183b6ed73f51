#pragma once
// The colours of one level within a theme.

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"

struct LevelColorScheme
{
    std::string name;
    // Where the block material fades to on a themed win.
    Platform::Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    // Paint colours of the level, at least one (two for the worm materials).
    std::vector<Platform::Color> paintedColors;
    Platform::Color ballColor{0.95f, 0.75f, 0.75f, 1.0f};
    Platform::Color particlesColor{0.95f, 0.75f, 0.75f, 1.0f};
};

using LevelColorSchemeRef = std::shared_ptr<const LevelColorScheme>;
