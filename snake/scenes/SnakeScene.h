#pragma once
// The snake game's scene, built in code from the tuning asset: the game and its managers, the
// field's factories, the snake, the camera with the spawner riding along, the controls and the
// interface (score, best score, cover, game over, continue offer, rate pop-up, home button).

namespace Quillet
{

struct SnakeScene
{
    static constexpr const char* SCENE_NAME = "scene_Quillet";
    // Object names the tests and scripts look for.
    static constexpr const char* HOME_BUTTON = "HomeButton";
    static constexpr const char* CONTINUE_BUTTON = "ContinueButton";
    static constexpr const char* SCREEN_BUTTON = "ScreenButton";
    static constexpr const char* CAMERA = "Main Camera";

    // Registers the scene's builder under its name, so it replaces the shell's stand-in.
    static void Register();
    static void Build();
};

} // namespace Quillet
