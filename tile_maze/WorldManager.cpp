#include "tile_maze/WorldManager.h"

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scenes.h"

using namespace Platform;

void WorldManager::OnAwake()
{
    SceneSingleton<WorldManager>::OnAwake();
    m_currentLevel = Prefs::GetInt(CURRENT_LEVEL_KEY, 0);
}

void WorldManager::EndGame(bool victory)
{
    if (_isGameEnd)
    {
        Log::Error(SECOND_END_ERROR);
        return;
    }
    _isGameEnd = true;
    if (victory)
    {
        m_isGameWin = true;
        Prefs::SetInt(CURRENT_LEVEL_KEY, Prefs::GetInt(CURRENT_LEVEL_KEY, 0) + 1);
    }
    else
    {
        m_isGameFailure = true;
    }
    OnLevelEndEvent.Invoke(victory);
}

void WorldManager::ReloadScene()
{
    LoadGameScene();
}

void WorldManager::LoadGameScene()
{
    SceneManager::LoadScene(GAME_SCENE);
}
