#pragma once
// One distinct colour per hub game, shared by its hub button and its scene.

#include <array>

#include "platform/math/Math.h"

class GamePalette
{
public:
    static Platform::Color ColorOf(int gameIndex)
    {
        static constexpr std::array<Platform::Color, 15> COLORS{{
            {0.91f, 0.30f, 0.24f, 1.0f}, // red
            {0.90f, 0.49f, 0.13f, 1.0f}, // orange
            {0.80f, 0.62f, 0.08f, 1.0f}, // amber
            {0.55f, 0.68f, 0.15f, 1.0f}, // olive
            {0.18f, 0.70f, 0.35f, 1.0f}, // green
            {0.10f, 0.64f, 0.60f, 1.0f}, // teal
            {0.10f, 0.60f, 0.85f, 1.0f}, // sky
            {0.20f, 0.40f, 0.86f, 1.0f}, // blue
            {0.42f, 0.32f, 0.86f, 1.0f}, // indigo
            {0.62f, 0.30f, 0.80f, 1.0f}, // violet
            {0.82f, 0.28f, 0.66f, 1.0f}, // magenta
            {0.88f, 0.30f, 0.45f, 1.0f}, // rose
            {0.20f, 0.55f, 0.30f, 1.0f}, // card-table green
            {0.55f, 0.40f, 0.28f, 1.0f}, // brown
            {0.36f, 0.42f, 0.52f, 1.0f}, // slate
        }};
        return COLORS[static_cast<std::size_t>(gameIndex) % COLORS.size()];
    }
};
