#pragma once
// The testers' scenes: the test menu and its two test scenes, reached only from the test menu
// button of a debug build.

class TestScenes
{
public:
    static constexpr const char* LEVEL_FIELD = "LevelField";
    static constexpr const char* PAINT_POWER_FIELD = "PaintPowerField";
    static constexpr const char* COLLISION_POWER_FIELD = "CollisionPowerField";
    static constexpr const char* PAINT_ANIMATION_TOGGLE = "PaintAnimationToggle";
    static constexpr const char* START_BUTTON = "StartButton";
    static constexpr const char* RESET_BUTTON = "ResetButton";

    static void Register();
};
