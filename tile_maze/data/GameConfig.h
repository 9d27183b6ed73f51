#pragma once
// The game's tuning switches, on the object "_GameConfig" of the game scene, kept across reloads
// of that scene until the way back to the hub removes it.

#include "helpers/SceneSingleton.h"

struct GameConfigValues
{
    bool DebugEnabledInReleaseMode{false};
    bool GemEnabled{false};
    int ReviewRequestStart{10};
    int ReviewRequestStep{30};
    int CollisionHapticPower{1};
    int PaintTileHapticPower{2};
    bool DEBUG_UsePredefinedColorScheme{false};
    int DEBUG_PredefinedColorScheme{0};
    bool VictoryAnimationSwapColorEnabled{true};
    bool RandomFloorColor{true};
    bool BlockTilesEnabled{false};
    bool PaintTileAnimationEnabled{false};
    int ColorSchemeStepMin{3};
    int ColorSchemeStepMax{8};
    float slowWaveSpeed{0.5f};
    float expandAnimTime{0.1f};
    float shrinkAnimTime{0.3f};

    friend bool operator==(const GameConfigValues&, const GameConfigValues&) = default;
};

class GameConfig : public SceneSingleton<GameConfig>, public GameConfigValues
{
public:
    static constexpr const char* TYPE_FULL_NAME = "GameConfig";
    static constexpr const char* OBJECT_NAME = "_GameConfig";
    static constexpr int TARGET_FRAME_RATE = 60;

    GameConfig() = default;
    GameConfig(const GameConfig& other) : SceneSingleton(other), GameConfigValues(other) {}

    // Levels (counted as levels won) at which the store review is asked for: the start, then every
    // step after it. Never with a step of 0.
    bool IsRatePopupLevel(int levelNum) const;

    void OnStarted() override;

protected:
    bool OrderDontDestroyOnLoad() const override { return true; }
    void OnAwake() override;
};
