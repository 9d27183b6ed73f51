/*
 * Builds the account's stored values from their keys and defaults, and resets them. Init is called
 * by the base's OnAwake once the storage is set, and the accessors can be used only after that. A
 * change of the sound flag leads through its event to a delayed UpdateSound.
 */
#include "tile_maze/account/PlayerAccount.h"

#include "helpers/Extensions.h"

void PlayerAccount::Init()
{
    m_themesAttentionMarkerDisplay =
        std::make_unique<StoredBoolValue>(THEMES_ATTENTION_MARKER_KEY, _dataStorage, true);
    m_currentLevel = std::make_unique<StoredIntValue>(CURRENT_LEVEL_KEY, _dataStorage, 0);
    m_actualGamePoints = std::make_unique<StoredIntValue>(ACTUAL_POINTS_KEY, _dataStorage, 0);
    m_bestGamePoints = std::make_unique<StoredIntValue>(BEST_POINTS_KEY, _dataStorage, 0);
    m_isSfxOn = std::make_unique<StoredBoolValue>(SFX_KEY, _dataStorage, false);
    m_isVibroOn = std::make_unique<StoredBoolValue>(VIBRO_KEY, _dataStorage, true);
    m_isDarkModeOn = std::make_unique<StoredBoolValue>(DARK_MODE_KEY, _dataStorage, false);
    m_isAndroidRated = std::make_unique<StoredBoolValue>(ANDROID_RATED_KEY, _dataStorage, false);
    m_attributionWaitLaunchPerformed =
        std::make_unique<StoredBoolValue>(ATTRIBUTION_WAIT_KEY, _dataStorage, false);
    m_storedThemeId = std::make_unique<StoredStringValue>(THEME_ID_KEY, _dataStorage, std::string());
    m_isSfxOn->OnValueChangedEvent.Add(this, [this] { RequestSoundUpdate(); });
    // Loading a value raises no event, so the starting state needs its own request.
    RequestSoundUpdate();
}

// Each Reset goes through SetValue, so only values that differ from their default are written and
// announced.
void PlayerAccount::Reset()
{
    m_currentLevel->Reset();
    m_actualGamePoints->Reset();
    m_bestGamePoints->Reset();
    m_isSfxOn->Reset();
    m_isVibroOn->Reset();
    m_isDarkModeOn->Reset();
    m_isAndroidRated->Reset();
    m_storedThemeId->Reset();
    m_attributionWaitLaunchPerformed->Reset();
}

void PlayerAccount::RequestSoundUpdate()
{
    // A request made while the object is inactive is dropped, not kept for later.
    if (GetSceneObject().IsActiveInHierarchy())
    {
        Extensions::Invoke(*this, 0.0f, [this] { UpdateSound(); });
    }
}
