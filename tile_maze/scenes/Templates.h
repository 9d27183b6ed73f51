#pragma once
// The template objects the themes name: cells, players, theme material builders and effects,
// registered with the resources by path and built on first use.

class TileMazeTemplates
{
public:
    static constexpr const char* TILE = "tile_maze/Tiles/Tile";
    static constexpr const char* BALL = "tile_maze/Players/Ball";

    // Registers every template (again, after a test reset).
    static void RegisterAll();
};
