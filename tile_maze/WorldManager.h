#pragma once
// The tile maze game's level manager, a scene singleton of "_GameScene". One level is one load of
// that scene: it reads the stored level index, asks the level data for the level's record, builds
// the world from the current theme (the tile template, the theme materials, the player) and fires
// the world latch, on which the grid and everything after it start. It ends the level once, won or
// failed, and loads the scene again for the next level. It is the game's receiver of rewarded
// videos: a watched video wins the level.

#include <functional>
#include <optional>

#include "helpers/FireEvent.h"
#include "helpers/SceneSingleton.h"
#include "platform/ui/UIEvent.h"
#include "tile_maze/account/PlayerAccount.h"
#include "tile_maze/data/OrvanaLevelInfo.h"

class GameConfig;

class WorldManager : public SceneSingleton<WorldManager>
{
public:
    static constexpr const char* TYPE_FULL_NAME = "WorldManager";
    // The player account's entry: the 0-based index of the level to play.
    static constexpr const char* CURRENT_LEVEL_KEY = PlayerAccount::CURRENT_LEVEL_KEY;
    static constexpr const char* GAME_SCENE = "_GameScene";
    static constexpr const char* SECOND_END_ERROR = "WTF!!!";
    static constexpr const char* OLD_PLAYER_LOG = "Destroying old player";
    static constexpr const char* NO_PLAYER_ERROR = "The theme's player template is missing: ";
    static constexpr const char* NO_DATA_ERROR = "No level data in the scene; the world is not built";

    // Raised once per level with true for a win.
    using EndGameEvent = Platform::UI::UIEvent<bool>;

    WorldManager() = default;
    WorldManager(const WorldManager& other) : SceneSingleton(other) {}

    int Score() const { return m_score; }
    bool IsGameLaunched() const { return m_isGameLaunched; }
    int CurrentLevel() const { return m_currentLevel; }
    int CurrentLevelNumHuman() const { return m_currentLevel + 1; }
    bool IsGameWin() const { return m_isGameWin; }
    bool IsGameFailure() const { return m_isGameFailure; }
    bool IsGameEnded() const { return _isGameEnd; }
    // Human level number 1.
    bool IsTutorialLevel() { return LevelInfo().NumHuman == 1; }
    // The level's record, read on first use.
    const OrvanaLevelInfo& LevelInfo();

    EndGameEvent OnLevelEndEvent;
    Platform::UI::UIEvent<> OnNextSceneLoadEvent;
    // Never fired.
    Platform::UI::UIEvent<> scoreChangedEvent;

    // Runs the action once the world exists (at once when it already does).
    void FireOnGameLaunch(std::function<void()> action);

    // The level is won: the stored level index moves on by one. Only the first end of a level counts.
    void WinGame() { EndGame(true); }
    void FailGame() { EndGame(false); }

    // Fires OnNextSceneLoadEvent, then loads the game scene.
    void LoadNextScene();
    // A single-scene load of the game scene.
    void ReloadScene();
    void LoadGameScene();

    void OnDestroyed() override;

protected:
    void OnAwake() override;

private:
    void CheckLevel();
    void CreateWorld();
    void EndGame(bool victory);

    int m_score{0};
    bool m_isGameLaunched{false};
    int m_currentLevel{0};
    bool m_isGameWin{false};
    bool m_isGameFailure{false};
    Platform::Handle<PlayerAccount> _playerAccount;
    bool _isGameEnd{false};
    std::optional<OrvanaLevelInfo> _levelInfo;
    Platform::Handle<GameConfig> _gameConfig;
    FireEvent _initEvent;
};
