#pragma once
// Where a game hands the shell the builders of its scenes. A scene named in the launch table takes
// the build index the shell gives it and replaces the shell's placeholder of the same name; any
// other scene of a game (one it loads itself) is numbered after them. app/ calls each game's
// registration; whether that comes before or after ShellApp::RegisterScenes does not matter.
//
//   void TileMazeScenes::Register()
//   {
//       GameSceneRegistry::Register("_GameScene", &TileMazeScenes::BuildGameScene);
//   }
//
// A game's scene carries a MainAll of its own: its home button calls MainAll::BackMM, the way back
// to the hub (and what the headless tour presses when the scene has no "HomeButton").

#include <string_view>

#include "platform/core/Scenes.h"

class GameSceneRegistry
{
public:
    static constexpr int SPLASH_BUILD_INDEX = 0;
    static constexpr int LOADING_BUILD_INDEX = 1;
    static constexpr int MAIN_MENU_BUILD_INDEX = 2;
    static constexpr int RETURN_BUILD_INDEX = 3;
    // The launch table's scenes follow, in its order (a scene two games share counts once).
    static constexpr int FIRST_GAME_BUILD_INDEX = 4;

    // A scene outside the launch table gets the next free index the first time it is asked for.
    static int BuildIndexOf(std::string_view scene);
    static void Register(std::string_view scene, Platform::SceneManager::Builder builder);
};
