#pragma once
// The builder of "_GameScene": the kept level data and settings, the world, the grid with its
// builder and manager, the camera and the interface roots. The player is created by the world from
// the theme. The scene starts the same whatever order its parts are created in.

#include <array>
#include <span>

class TileMazeScenes
{
public:
    static constexpr const char* GRID_OBJECT = "Grid";
    static constexpr const char* TILES_ROOT = "Tiles";
    static constexpr const char* GRID_BUILDER_OBJECT = "GridBuilder";
    static constexpr const char* GRID_MANAGER_OBJECT = "GridManager";
    static constexpr const char* WORLD_OBJECT = "WorldManager";
    static constexpr const char* CAMERA_OBJECT = "Main Camera";
    static constexpr const char* VIRTUAL_CAMERA_OBJECT = "Virtual Camera";
    static constexpr const char* CANVAS_OBJECT = "GameCanvas";
    static constexpr const char* VICTORY_OBJECT = "VictoryParticles";
    static constexpr const char* VIGNETTE_OBJECT = "VignetteCanvas";
    static constexpr const char* FLASH_OBJECT = "FlashCanvas";
    static constexpr const char* GEM_SPAWNER_OBJECT = "GemSpawner";

    // The parts in their usual order.
    static constexpr int PART_COUNT = 10;
    static constexpr std::array<int, PART_COUNT> USUAL_ORDER{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    // Registers "_GameScene" with the shell, in place of its placeholder.
    static void Register();
    static void BuildGameScene() { BuildGameScene(USUAL_ORDER); }
    // Creates the parts in the given order (a permutation of 0 .. PART_COUNT - 1).
    static void BuildGameScene(std::span<const int> order);
};
