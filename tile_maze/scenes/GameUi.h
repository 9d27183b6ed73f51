#pragma once
// The game scene's interface, built in code: captions, home, settings, themes, skip, tutorial,
// victory, review, points and the debug buttons. Object names the tests and scripts look for are
// named here.

class GameUi
{
public:
    static constexpr const char* HOME_BUTTON = "HomeButton";
    static constexpr const char* SETTINGS_BUTTON = "SettingsButton";
    static constexpr const char* SETTINGS_POPUP = "SettingsPopup";
    static constexpr const char* SOUND_TOGGLE = "SoundToggle";
    static constexpr const char* VIBRATION_TOGGLE = "VibrationToggle";
    static constexpr const char* DARK_MODE_TOGGLE = "DarkModeToggle";
    static constexpr const char* THEMES_BUTTON = "ThemesButton";
    static constexpr const char* THEMES_MARKER = "ThemesMarker";
    static constexpr const char* THEMES_POPUP = "ThemesPopup";
    static constexpr const char* CLOSE_BUTTON = "CloseButton";
    static constexpr const char* SKIP_BUTTON = "SkipButton";
    static constexpr const char* VICTORY_SCREEN = "VictoryScreen";
    static constexpr const char* VICTORY_TEXT = "VictoryText";
    static constexpr const char* TAP_TO_CONTINUE = "TapToContinue";
    static constexpr const char* TUTORIAL = "Tutorial";
    static constexpr const char* LEVEL_CAPTION = "LevelCaption";
    static constexpr const char* TEST_MENU_BUTTON = "TestMenuButton";
    static constexpr const char* WIN_BUTTON = "DebugWinButton";
    // The select button of a theme: this prefix and the theme's id.
    static constexpr const char* THEME_BUTTON_PREFIX = "Theme ";

    // Under the scene's canvas.
    static void Build();
};
