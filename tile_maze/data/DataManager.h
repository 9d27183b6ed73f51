#pragma once
// The level lists and the themes, on the object "_DataManager" of the game scene, kept across
// reloads of that scene. A level index picks its level text and field transform: the first levels
// once in order, then the loop levels again and again, each pass with the next transform; single
// levels can be replaced by human level number. The same index picks the colour scheme.

#include <array>
#include <optional>
#include <vector>

#include "helpers/SceneSingleton.h"
#include "helpers/TemplateEvent.h"
#include "platform/core/Random.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/data/OrvanaLevelInfo.h"
#include "tile_maze/data/TextAsset.h"
#include "tile_maze/grid/EFieldRotation.h"
#include "tile_maze/themes/ThemeData.h"

struct DataManagerValues
{
    struct PredefinedLevel
    {
        // The human level number it replaces.
        int targetLevel{0};
        TextAssetRef textAsset;

        friend bool operator==(const PredefinedLevel&, const PredefinedLevel&) = default;
    };

    std::array<int, 5> targetScores{10, 20, 30, 40, 50};
    std::vector<PredefinedLevel> predefinedLevels;
    // A missing text (nullptr) stands for a generated level.
    std::vector<TextAssetRef> firstLevels;
    std::vector<TextAssetRef> loopLevels;
    std::vector<ThemeRef> themes;
    ThemeRef originalThemeData;
    ThemeRef newDefaultThemeData;

    friend bool operator==(const DataManagerValues&, const DataManagerValues&) = default;
};

class DataManager : public SceneSingleton<DataManager>, public DataManagerValues
{
public:
    static constexpr const char* TYPE_FULL_NAME = "DataManager";
    static constexpr const char* OBJECT_NAME = "_DataManager";
    static constexpr const char* DEFAULT_THEME_LOG = "Loading default theme";
    static constexpr const char* MISSING_THEME_ERROR = "Missing theme with id = ";

    DataManager() = default;
    DataManager(const DataManager& other) : SceneSingleton(other), DataManagerValues(other) {}

    TemplateEvent<ThemeRef> onUserLoadedNewThemeEvent;

    void Init();
    // The record of a 0-based level index (a negative index reads as 0).
    OrvanaLevelInfo GetLevelInfo(int levelNum);
    // The level text (nullptr: generate the level) and its field transform.
    TextAssetRef GetTMX(int i, EFieldRotation& fieldRotation) const;
    LevelColorSchemeRef GetColorScheme(int i);
    TextAssetRef GetPredefinedLevel(int levelNum) const;
    int GetScore(int i) const;

    // The stored theme; on first use the default one for the player's level, which is then stored.
    ThemeRef CurrentTheme();
    ThemeRef GetThemeData(const std::string& id) const;
    // Stores the theme and reloads the game scene with it.
    void LoadTheme(const ThemeRef& selectedTheme);

protected:
    bool OrderDontDestroyOnLoad() const override { return true; }
    void OnAwake() override;

private:
    std::optional<Platform::RandomGenerator> _random;
    Platform::Handle<GameConfig> _gameConfig;
    bool _inited{false};
    ThemeRef _currentTheme;
};
