#pragma once
// Tools for testers: a button that opens the test menu, the menu (the level to start at, a
// progress reset, a few settings, two test scenes), and a button that wins the level at once.

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

class GameConfig;
class PlayerAccount;

struct UTestMenuButtonValues
{
    std::string testMenuSceneName{"_TestMenuScene"};
    Platform::Handle<Platform::UI::Button> button;

    friend bool operator==(const UTestMenuButtonValues&, const UTestMenuButtonValues&) = default;
};

// Shown only when debug features are (a development build or the release switch).
class UTestMenuButton : public Platform::Behaviour, public UTestMenuButtonValues
{
public:
    static constexpr const char* TEST_MENU_SCENE = "_TestMenuScene";

    UTestMenuButton() = default;
    UTestMenuButton(const UTestMenuButton& other) : Behaviour(other), UTestMenuButtonValues(other) {}

    void OnStarted() override;
};

struct UDebugNextLevelValues
{
    Platform::Handle<Platform::UI::Button> button;

    friend bool operator==(const UDebugNextLevelValues&, const UDebugNextLevelValues&) = default;
};

// Shown only in a development build.
class UDebugNextLevel : public Platform::Behaviour, public UDebugNextLevelValues
{
public:
    UDebugNextLevel() = default;
    UDebugNextLevel(const UDebugNextLevel& other) : Behaviour(other), UDebugNextLevelValues(other) {}

    void OnStarted() override;
};

struct UTestMenuValues
{
    std::string gameSceneName{"_GameScene"};
    std::string vibroTestSceneName{"_VibroTestScene"};
    std::string tapticNewTestSceneName{"Sample UI"};
    Platform::Handle<Platform::UI::Button> startGameButton;
    Platform::Handle<Platform::UI::Button> buttonResetAll;
    Platform::Handle<Platform::UI::Button> testVibroButton;
    Platform::Handle<Platform::UI::Button> testTapticNew;
    Platform::Handle<Platform::UI::InputField> targetLevelInputField;
    Platform::Handle<Platform::UI::InputField> paintTileHapticPowerInputField;
    Platform::Handle<Platform::UI::InputField> collisionHapticPowerInputField;
    Platform::Handle<Platform::UI::Toggle> paintTileAnimation;

    friend bool operator==(const UTestMenuValues&, const UTestMenuValues&) = default;
};

class UTestMenu : public Platform::Behaviour, public UTestMenuValues
{
public:
    static constexpr const char* BAD_FIELD_ERROR = "The test menu needs whole numbers: ";
    static constexpr const char* BAD_LEVEL_ERROR = "The level to start at must be 1 or more: ";

    UTestMenu() = default;
    UTestMenu(const UTestMenu& other) : Behaviour(other), UTestMenuValues(other) {}

    void OnStarted() override;
    void UpdateUI();
    void ResetProgress();
    // Every field is checked first: nothing is stored and no scene is loaded when one is not a
    // whole number or the level is below 1.
    void OnStartButtonClick();
    void TestVibro();
    void TestTapticNew();

private:
    Platform::Handle<PlayerAccount> _playerAccount;
    Platform::Handle<GameConfig> _gameConfig;
};
