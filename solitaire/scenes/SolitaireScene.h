#pragma once
// The solitaire's one scene, "OneSceneOnly": the table, and every screen of the game as a panel on
// one canvas over it (play bar, home, settings, pickers, level map, pop-ups, loading), wired to
// their controllers; the scene manager last, so the start-up runs over a complete scene.

struct SolitaireScene
{
    static constexpr const char* SCENE_NAME = "OneSceneOnly";

    // Names of the buttons a script or a test presses.
    static constexpr const char* ARCADE_BUTTON = "ArcadeButton";
    static constexpr const char* CLASSIC_BUTTON = "ClassicButton";
    static constexpr const char* HOME_BUTTON = "HomeButton";
    static constexpr const char* SETTINGS_BUTTON = "SettingsButton";
    static constexpr const char* NEW_GAME_BUTTON = "NewGameButton";
    static constexpr const char* HINT_BUTTON = "HintButton";
    static constexpr const char* UNDO_BUTTON = "UndoButton";
    static constexpr const char* BACK_BUTTON = "BackButton";
    static constexpr const char* NEXT_BUTTON = "NextButton";
    static constexpr const char* AUTO_YES_BUTTON = "AutoYesButton";
    static constexpr const char* AUTO_NO_BUTTON = "AutoNoButton";
    static constexpr const char* MAP_BACK_BUTTON = "MapBackButton";

    static void Build();
    // With the shell's scene registry: it replaces the shell's placeholder of the same name.
    static void Register();
};
