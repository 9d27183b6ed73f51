#pragma once
// The template objects the themes name: cells, players, theme material builders, effects, the gem
// and the south border, registered with the resources by path and built on first use.

#include <memory>

namespace Platform
{
class AudioClip;
}

class TileMazeTemplates
{
public:
    static constexpr const char* TILE = "tile_maze/Tiles/Tile";
    static constexpr const char* WORM_TILE = "tile_maze/Tiles/WormTile";
    static constexpr const char* BALL = "tile_maze/Players/Ball";
    static constexpr const char* DISCO_BALL = "tile_maze/Players/DiscoBall";
    static constexpr const char* WORM = "tile_maze/Players/Worm";
    static constexpr const char* BASE_MATERIALS = "tile_maze/Materials/Base";
    static constexpr const char* DISCO_MATERIALS = "tile_maze/Materials/Disco";
    static constexpr const char* WORM_MATERIALS = "tile_maze/Materials/Worm";
    static constexpr const char* DISCO_LIGHT = "tile_maze/Effects/DiscoLight";
    static constexpr const char* GEM = "tile_maze/Gem";
    static constexpr const char* SOUTH_BORDER = "tile_maze/Border/South";

    // Registers every template (again, after a test reset).
    static void RegisterAll();
    // The sound of that name, registered with that length when there is none yet (silent unless
    // the front end has a file of that name).
    static std::shared_ptr<const Platform::AudioClip> Sound(const char* name, float seconds);
};
