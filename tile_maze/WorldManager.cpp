/*
 * Takes one level from scene start to its end. OnAwake fixes the level index and record, then
 * builds the world and fires the latch that releases waiting actions. Later the first WinGame or
 * FailGame sets the result flags and raises the end event, and the load methods bring up the scene
 * again. The cached record and the end flag are what keep each step from happening twice.
 */
#include "tile_maze/WorldManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scenes.h"
#include "shell/AdsAll.h"
#include "shell/MainAll.h"
#include "tile_maze/data/DataManager.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/grid/OrvnGrid.h"
#include "tile_maze/player/Player.h"

using namespace Platform;

void WorldManager::OnAwake()
{
    SceneSingleton<WorldManager>::OnAwake();
    AdsAll::RegisterRewardReceiver(MainAll::_PlayOrvanaBall, *this, &WorldManager::WinGame);
    _playerAccount = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    _gameConfig = SceneSingleton<GameConfig>::GetInstance();
    // The level is read before the world is built, so actions released by the latch already see
    // the right index.
    CheckLevel();
    CreateWorld();
}

void WorldManager::OnDestroyed()
{
    // Pairs with the registration in OnAwake; without it the receiver list would keep an entry for
    // a destroyed manager after a scene reload.
    AdsAll::UnregisterRewardReceiver(MainAll::_PlayOrvanaBall, *this);
}

void WorldManager::CheckLevel()
{
    // Once a record is held the index is frozen: a win raises the stored index, while CurrentLevel
    // still names the level just played.
    if (_levelInfo)
    {
        return;
    }
    PlayerAccount* account = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    _playerAccount = account;
    // The game expects indexes from 0; a damaged entry below that plays the first level.
    m_currentLevel = std::max(0, account->CurrentLevel().Value());
    if (DataManager* data = SceneSingleton<DataManager>::GetInstance())
    {
        _levelInfo = data->GetLevelInfo(m_currentLevel);
    }
}

// The record is filled once and then kept, so the returned reference holds for the manager's
// lifetime. For the generated case, index 6 gives NumHuman 7.
const OrvanaLevelInfo& WorldManager::LevelInfo()
{
    CheckLevel();
    if (!_levelInfo)
    {
        // No level data: a generated level of this number.
        _levelInfo.emplace();
        _levelInfo->NumHuman = m_currentLevel + 1;
    }
    return *_levelInfo;
}

void WorldManager::CreateWorld()
{
    DataManager* data = SceneSingleton<DataManager>::GetInstance();
    // Leaving here skips the latch too, so actions passed to FireOnGameLaunch stay waiting.
    if (!data)
    {
        Log::Error(NO_DATA_ERROR);
        return;
    }
    const ThemeRef theme = data->CurrentTheme();
    // The tile template has to be in place before the latch fires, because the grid starts on it.
    if (OrvnGrid* grid = SceneSingleton<OrvnGrid>::GetInstance())
    {
        grid->tilePrefab = theme->tilePrefab;
    }
    if (!theme->themeMaterialManagerPrefab.empty())
    {
        Resources::InstantiateTemplate(theme->themeMaterialManagerPrefab);
    }
    // Player is a scene singleton, so the old one goes before the new one is created.
    if (SceneSingleton<Player>::HasInstance())
    {
        Log::Info(OLD_PLAYER_LOG);
        SceneSingleton<Player>::GetInstance()->DestroySingleton();
    }
    SceneObject* playerObject = Resources::InstantiateTemplate(theme->playerViewPrefab);
    if (!playerObject)
    {
        Log::Error(NO_PLAYER_ERROR + theme->playerViewPrefab);
    }
    else
    {
        playerObject->SetActive(true);
        if (Player* player = playerObject->GetComponentInChildren<Player>(true))
        {
            player->SetReady();
        }
    }
    // Set before the latch, so its listeners find IsGameLaunched true. This point is reached even
    // when the player template is missing.
    m_isGameLaunched = true;
    _initEvent.Invoke();
}

void WorldManager::FireOnGameLaunch(std::function<void()> action)
{
    _initEvent.AddListener(std::move(action));
}

void WorldManager::EndGame(bool victory)
{
    // A second report is only logged; otherwise two wins in one level would move the stored index
    // by two.
    if (_isGameEnd)
    {
        Log::Error(SECOND_END_ERROR);
        return;
    }
    _isGameEnd = true;
    if (victory)
    {
        m_isGameWin = true;
        PlayerAccount* account = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
        account->CurrentLevel().SetValue(account->CurrentLevel().Value() + 1);
    }
    else
    {
        m_isGameFailure = true;
    }
    // Raised last, so listeners see the result flags and, after a win, the stored index already
    // moved on.
    OnLevelEndEvent.Invoke(victory);
}

void WorldManager::LoadNextScene()
{
    // Listeners run before the load is requested.
    OnNextSceneLoadEvent.Invoke();
    SceneManager::LoadScene(GAME_SCENE);
}

void WorldManager::ReloadScene()
{
    LoadGameScene();
}

void WorldManager::LoadGameScene()
{
    SceneManager::LoadScene(GAME_SCENE);
}
