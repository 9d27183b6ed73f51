#pragma once
// The tile maze game's level manager, a scene singleton of "_GameScene": it reads the stored level
// index and ends the running level once, won or failed, telling the game's screens.

#include "helpers/SceneSingleton.h"
#include "platform/ui/UIEvent.h"
#include "tile_maze/account/PlayerAccount.h"

class WorldManager : public SceneSingleton<WorldManager>
{
public:
    static constexpr const char* TYPE_FULL_NAME = "WorldManager";
    // The player account's entry: the 0-based index of the level to play.
    static constexpr const char* CURRENT_LEVEL_KEY = PlayerAccount::CURRENT_LEVEL_KEY;
    static constexpr const char* GAME_SCENE = "_GameScene";
    static constexpr const char* SECOND_END_ERROR = "WTF!!!";

    // Raised once per level with true for a win.
    using EndGameEvent = Platform::UI::UIEvent<bool>;

    int Score() const { return m_score; }
    bool IsGameLaunched() const { return m_isGameLaunched; }
    int CurrentLevel() const { return m_currentLevel; }
    int CurrentLevelNumHuman() const { return m_currentLevel + 1; }
    bool IsGameWin() const { return m_isGameWin; }
    bool IsGameFailure() const { return m_isGameFailure; }
    bool IsGameEnded() const { return _isGameEnd; }

    EndGameEvent OnLevelEndEvent;

    // The level is won: the stored level index moves on by one. Only the first end of a level counts.
    void WinGame() { EndGame(true); }
    void FailGame() { EndGame(false); }

    // A single-scene load of the game scene.
    void ReloadScene();
    void LoadGameScene();

protected:
    void OnAwake() override;

private:
    void EndGame(bool victory);

    int m_score{0};
    bool m_isGameLaunched{false};
    int m_currentLevel{0};
    bool m_isGameWin{false};
    bool m_isGameFailure{false};
    bool _isGameEnd{false};
};
