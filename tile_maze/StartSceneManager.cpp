/*
 * Holds the background load of the game scene at its activation step and releases it through
 * StartGameScene, whichever path gets there first. OnStarted must run before the other paths, as
 * it obtains the account and the load operation they use. Two flags settle the race between
 * attribution data and the timer.
 */
#include "tile_maze/StartSceneManager.h"

#include "helpers/Extensions.h"
#include "platform/core/SceneObject.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/account/PlayerAccount.h"

using namespace Platform;

void StartSceneManager::OnStarted()
{
    PlayerAccount* account = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    _playerAccount = account;
    _loadSceneOperation = SceneManager::LoadSceneAsync(WorldManager::GAME_SCENE);
    if (_loadSceneOperation)
    {
        _loadSceneOperation->SetAllowActivation(false);
    }
    // StartGameScene stores this flag, so the wait is spent on one launch and skipped on later
    // ones.
    if (account->AttributionWaitLaunchPerformed().Value())
    {
        if (SceneObject* loading = loadingObject.Get())
        {
            loading->SetActive(false);
        }
        StartGameScene();
    }
    else
    {
        if (SceneObject* loading = loadingObject.Get())
        {
            loading->SetActive(true);
        }
        Extensions::Invoke(*this, AttributionMaxWaitTime, [this] { OnAttributionWaitFailed(); });
    }
    SceneObject::DontDestroyOnLoad(&GetSceneObject());
}

void StartSceneManager::StartGameScene()
{
    m_sceneLoadOrdered = true;
    if (PlayerAccount* account = _playerAccount.Get())
    {
        account->AttributionWaitLaunchPerformed().SetValue(true);
    }
    if (_loadSceneOperation)
    {
        _loadSceneOperation->SetAllowActivation(true);
    }
}

void StartSceneManager::OnAttributionReceivedData(const std::map<std::string, std::string>& data)
{
    // Data that comes after the timer has released the scene changes nothing.
    if (m_sceneLoadOrdered)
    {
        return;
    }
    // The timer is not cancelled; this flag makes its later call do nothing.
    attributionThemeReceived = true;
    (void)data.find(themeIdAttributionKey);
    StartGameScene();
}

void StartSceneManager::OnAttributionWaitFailed()
{
    if (!attributionThemeReceived)
    {
        StartGameScene();
    }
}

std::string StartSceneManager::LastThemeValueIn(const std::string& id) const
{
    std::string found;
    for (const std::string& value : themeIdValues)
    {
        // The loop runs on after a match, so list order decides: with values "red", "dark" and id
        // "dark_red", the result is "dark".
        if (id.find(value) != std::string::npos)
        {
            found = value;
        }
    }
    return found;
}

std::string StartSceneManager::GetGameThemeFromId(const std::string& id) const
{
    const std::string found = LastThemeValueIn(id);
    return found.empty() ? DEFAULT_GAME_THEME : found;
}

std::string StartSceneManager::GetAdThemeFromId(const std::string& id) const
{
    const std::string found = LastThemeValueIn(id);
    return found.empty() ? id : found;
}
