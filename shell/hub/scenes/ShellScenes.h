#pragma once
// Builders of the shell's scenes: they create each scene's objects and set their designer values.
// The splash also builds the persistent service objects.

#include <string>

#include "shell/GameSceneRegistry.h"

class ShellScenes
{
public:
    static constexpr const char* SPLASH_SCENE = "Splash";
    static constexpr const char* LOADING_SCENE = "Loading";
    static constexpr int SPLASH_BUILD_INDEX = GameSceneRegistry::SPLASH_BUILD_INDEX;
    static constexpr int LOADING_BUILD_INDEX = GameSceneRegistry::LOADING_BUILD_INDEX;
    static constexpr int MAIN_MENU_BUILD_INDEX = GameSceneRegistry::MAIN_MENU_BUILD_INDEX;
    static constexpr int RETURN_BUILD_INDEX = GameSceneRegistry::RETURN_BUILD_INDEX;

    // Object names the tour and the tests look for.
    static constexpr const char* HOME_BUTTON = "HomeButton";
    static constexpr const char* TAP_AREA = "TapArea";
    static constexpr const char* RATE_BUTTON = "RateButton";
    static constexpr const char* SOCIAL_BUTTON = "SocialButton";
    static constexpr const char* MORE_GAMES_BUTTON = "MoreGamesButton";
    static constexpr const char* NO_ADS_BUTTON = "NoAdsButton";
    static constexpr const char* NO_GAMEPLAY_TEXT = "This game carries no gameplay in this build.";
    static constexpr const char* NOT_IN_BUILD_TEXT = "This game's own scene is not part of this build yet.";
    static constexpr const char* BALL_MAZE_BRICK = "BallMaze/Brick";
    static constexpr int BALL_MAZE_SIZE = 21;

    // The hub's button of launch index `index`.
    static std::string HubButtonName(int index);

    static void BuildSplash();
    static void BuildLoading();
    static void BuildMainMenu();
    static void BuildLoadingBackMM();
    static void BuildBallMaze();
    // The scene of a launch-table game that has no gameplay here: its name, a line saying so and a
    // home button. `builtElsewhere`: a game whose own scene this build does not carry yet.
    static void BuildGameStandIn(const char* scene, bool builtElsewhere);
    // The ads facade, the promotion, the full-screen promotion, the rate pop-up and the toast, each
    // on an object kept across loads. Built again, each copy drops itself and the first stays.
    static void BuildServiceObjects();
};
