/*
 * Shares progress, settings and the chosen theme between scenes through one object. The start
 * scene reads and sets the attribution flag, the level manager moves the level index, and the
 * theme code reads and fills the theme id. All of them take a reference from an accessor and write
 * with SetValue, which puts the change in the store; the base class flushes the store at the next
 * scene load.
 */
#pragma once
// The player's stored progress and settings, created on first use (GetOrCreateInstance) and kept
// for the whole run. Each property is a stored value that writes through and announces changes.

#include <memory>
#include <string>

#include "tile_maze/account/BasePlayerAccount.h"
#include "tile_maze/account/StoredValue.h"

class PlayerAccount : public BasePlayerAccount<PlayerAccount>
{
public:
    static constexpr const char* TYPE_FULL_NAME = "PlayerAccount";

    // These texts name entries already saved on players' devices; changing one makes the saved
    // value unreachable and the default returns.
    static constexpr const char* THEMES_ATTENTION_MARKER_KEY = "ThemesAttentionMarkerDisplayed";
    static constexpr const char* ATTRIBUTION_WAIT_KEY = "AttributionWaitLaunchPerformed";
    static constexpr const char* CURRENT_LEVEL_KEY = "CurrentLevel";
    // The entry's text differs from the property's name, ActualGamePoints, so search for both.
    static constexpr const char* ACTUAL_POINTS_KEY = "TotalScoreLevel";
    static constexpr const char* BEST_POINTS_KEY = "BestGamePoints";
    static constexpr const char* SFX_KEY = "IsSfxOn";
    static constexpr const char* VIBRO_KEY = "IsVibroOn";
    static constexpr const char* DARK_MODE_KEY = "IsDarkModeOn";
    static constexpr const char* ANDROID_RATED_KEY = "IsAndroidRated";
    static constexpr const char* THEME_ID_KEY = "StoredThemeId";

    PlayerAccount() = default;
    // Copies the base part only. Stored values cannot be copied, so the new object's pointers stay
    // null until its own Init runs.
    PlayerAccount(const PlayerAccount& other) : BasePlayerAccount(other) {}

    void Init() override;
    void Reset() override;

    // The accessors dereference without a check and are valid only after Init.
    StoredBoolValue& ThemesAttentionMarkerDisplay() { return *m_themesAttentionMarkerDisplay; }
    StoredBoolValue& AttributionWaitLaunchPerformed() { return *m_attributionWaitLaunchPerformed; }
    StoredIntValue& CurrentLevel() { return *m_currentLevel; }
    StoredIntValue& ActualGamePoints() { return *m_actualGamePoints; }
    StoredIntValue& BestGamePoints() { return *m_bestGamePoints; }
    StoredBoolValue& IsSfxOn() { return *m_isSfxOn; }
    StoredBoolValue& IsVibroOn() { return *m_isVibroOn; }
    StoredBoolValue& IsDarkModeOn() { return *m_isDarkModeOn; }
    StoredBoolValue& IsAndroidRated() { return *m_isAndroidRated; }
    StoredStringValue& StoredThemeId() { return *m_storedThemeId; }

    // Stored "CurrentLevel" + 1.
    int CurrentLevelNumHuman() const { return m_currentLevel->Value() + 1; }

private:
    // Runs in the frame after each change of the sound flag; no sound reads the flag.
    void UpdateSound() {}
    // Called once from Init and then on each change of the sound flag.
    void RequestSoundUpdate();

    // Held by pointer because a stored value reads its entry while being constructed, which has to
    // wait until Init has the storage.
    std::unique_ptr<StoredBoolValue> m_themesAttentionMarkerDisplay;
    std::unique_ptr<StoredBoolValue> m_attributionWaitLaunchPerformed;
    std::unique_ptr<StoredIntValue> m_currentLevel;
    std::unique_ptr<StoredIntValue> m_actualGamePoints;
    std::unique_ptr<StoredIntValue> m_bestGamePoints;
    std::unique_ptr<StoredBoolValue> m_isSfxOn;
    std::unique_ptr<StoredBoolValue> m_isVibroOn;
    std::unique_ptr<StoredBoolValue> m_isDarkModeOn;
    std::unique_ptr<StoredBoolValue> m_isAndroidRated;
    // Empty until a theme is picked; DataManager::CurrentTheme then stores its choice here.
    std::unique_ptr<StoredStringValue> m_storedThemeId;
};
