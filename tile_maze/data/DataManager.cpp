/*
 * Chooses what a level is played with: its map, field rotation, colour scheme and theme.
 * GetLevelInfo combines these into one record for a 0-based index, looking for the map in the
 * predefined levels, then the first levels, then the repeating ones. The theme comes from the id
 * stored in the player account, which CurrentTheme fills when it is empty and LoadTheme replaces
 * when the player picks another.
 */
#include "tile_maze/data/DataManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/account/PlayerAccount.h"

using namespace Platform;

namespace
{
constexpr const char* NO_THEMES_ERROR = "No themes; a plain theme is used";
// The theme of a first game, until the player passes level 1.
constexpr int NEW_PLAYER_LEVELS = 2;
constexpr int ROTATION_COUNT = 4;

// Built on first use and then shared, so the returned reference stays valid for the rest of the
// run.
const ThemeRef& FallbackTheme()
{
    static const ThemeRef s_theme = []
    {
        auto theme = std::make_shared<ThemeData>();
        theme->id = "fallback";
        theme->ColorSchemeManager = std::make_shared<ColorSchemeManager>();
        return theme;
    }();
    return s_theme;
}
} // namespace

void DataManager::OnAwake()
{
    SceneSingleton::OnAwake();
    Init();
}

void DataManager::Init()
{
    // Both OnAwake and GetLevelInfo call this, so level data can be asked for before this object
    // has awakened.
    if (_inited)
    {
        return;
    }
    _inited = true;
    _gameConfig = SceneSingleton<GameConfig>::GetInstance();
}

OrvanaLevelInfo DataManager::GetLevelInfo(int levelNum)
{
    Init();
    levelNum = std::max(0, levelNum);
    // Started afresh from the index, so replaying a level begins from the same random state.
    _random.emplace(static_cast<std::uint32_t>(levelNum));
    OrvanaLevelInfo info;
    info.NumHuman = levelNum + 1;
    info.TargetTMX = GetTMX(levelNum, info.fieldRotationParameter);
    info.TargetColorScheme = GetColorScheme(levelNum);
    return info;
}

TextAssetRef DataManager::GetTMX(int i, EFieldRotation& fieldRotation) const
{
    // Set first because the early returns below rely on it; only repeated levels get another
    // rotation.
    fieldRotation = EFieldRotation::_360;
    i = std::max(0, i);
    // A predefined level takes over one position without shifting the rest. One that has no map
    // falls through to the lists.
    if (TextAssetRef predefined = GetPredefinedLevel(i))
    {
        return predefined;
    }
    const int firstCount = static_cast<int>(firstLevels.size());
    if (i < firstCount)
    {
        return firstLevels[static_cast<std::size_t>(i)];
    }
    const int loopCount = static_cast<int>(loopLevels.size());
    if (loopCount == 0)
    {
        // Reported when the lists were loaded; the level is generated.
        return nullptr;
    }
    // With 10 first levels and 5 loop levels, index 23 gives k = 13: map 13 % 5 = 3 and rotation
    // 13 / 5 % 4 + 1 = 3. The rotation changes after each full pass, so map and rotation repeat
    // together after 20 levels.
    const int k = i - firstCount;
    fieldRotation = static_cast<EFieldRotation>((k / loopCount) % ROTATION_COUNT + 1);
    return loopLevels[static_cast<std::size_t>(k % loopCount)];
}

TextAssetRef DataManager::GetPredefinedLevel(int levelNum) const
{
    for (const PredefinedLevel& level : predefinedLevels)
    {
        // targetLevel counts from 1, so index 4 matches a target of 5. The first match in the list
        // wins.
        if (level.targetLevel == levelNum + 1)
        {
            return level.textAsset;
        }
    }
    return nullptr;
}

LevelColorSchemeRef DataManager::GetColorScheme(int i)
{
    const ThemeRef theme = CurrentTheme();
    if (!theme->ColorSchemeManager)
    {
        return ColorSchemeManager::FallbackScheme();
    }
    return theme->ColorSchemeManager->GetColorScheme(i);
}

int DataManager::GetScore(int i) const
{
    // Held within the list: with five scores, index 9 gives the last and -2 the first.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(0, i)), targetScores.size() - 1);
    return targetScores[index];
}

ThemeRef DataManager::CurrentTheme()
{
    PlayerAccount* account = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    std::string id = account->StoredThemeId().Value();
    if (id.empty())
    {
        const ThemeRef& fallback =
            account->CurrentLevelNumHuman() < NEW_PLAYER_LEVELS ? newDefaultThemeData : originalThemeData;
        if (fallback)
        {
            id = fallback->id;
            // Stored at once, so the choice is made a single time: a player given the new-player
            // theme on level 1 keeps it on level 2.
            account->StoredThemeId().SetValue(id);
        }
    }
    _currentTheme = GetThemeData(id);
    return _currentTheme;
}

ThemeRef DataManager::GetThemeData(const std::string& id) const
{
    if (themes.empty())
    {
        Log::Error(NO_THEMES_ERROR);
        return FallbackTheme();
    }
    if (id.empty())
    {
        Log::Info(DEFAULT_THEME_LOG);
        return themes.front();
    }
    for (const ThemeRef& theme : themes)
    {
        // Empty slots in the list are skipped. An id that matches nothing gives the first theme,
        // and the stored id stays as it was.
        if (theme && theme->id == id)
        {
            return theme;
        }
    }
    Log::Error(MISSING_THEME_ERROR + id);
    return themes.front();
}

void DataManager::LoadTheme(const ThemeRef& selectedTheme)
{
    if (!selectedTheme)
    {
        return;
    }
    // Stored before the reload, because the reloaded scene builds its world from this id. With no
    // WorldManager present, the choice applies when a world is next built.
    SceneSingleton<PlayerAccount>::GetOrCreateInstance()->StoredThemeId().SetValue(selectedTheme->id);
    _currentTheme = selectedTheme;
    if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
    {
        world->ReloadScene();
    }
    onUserLoadedNewThemeEvent.Invoke(selectedTheme);
}
