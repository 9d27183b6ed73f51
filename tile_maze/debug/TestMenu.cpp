/*
 * Wires the testers' buttons and moves values between the menu's widgets and the running game.
 * OnStarted looks up the account and the settings before it fills the widgets through UpdateUI.
 * Edits stay in the widgets until OnStartButtonClick parses them, loads the game scene and writes
 * them to the account and the GameConfig. Widgets, account and settings are reached through
 * handles that may be empty, and an empty one is passed over or, when a number is needed from it,
 * reported.
 */
#include "tile_maze/debug/TestMenu.h"

#include <charconv>
#include <string>

#include "helpers/DebugHelper.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/account/PlayerAccount.h"
#include "tile_maze/data/GameConfig.h"

using namespace Platform;

namespace
{
// Reads a field as an int, or gives nothing when the field is missing, empty, out of int range or
// holds other characters. "12" gives 12, while "12a" fails because parsing stops before the end of
// the text.
std::optional<int> WholeNumber(const Handle<UI::InputField>& field)
{
    if (!field)
    {
        return std::nullopt;
    }
    const std::string& text = field->GetText();
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars does not accept a leading plus sign, so it is stepped over first; "+7" reads as
    // 7.
    if (begin != end && *begin == '+')
    {
        ++begin;
    }
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || ptr != end || begin == end)
    {
        return std::nullopt;
    }
    return value;
}

// Switches off the whole scene object, so everything on it goes with the component.
void Hide(Behaviour& component)
{
    component.GetSceneObject().SetActive(false);
}
} // namespace

void UTestMenuButton::OnStarted()
{
    // Hiding returns before the click handler is added, so a hidden button has no action attached.
    if (!DebugHelper::isDebugBuild())
    {
        Hide(*this);
        return;
    }
    if (UI::Button* b = button.Get())
    {
        b->onClick.Add(this, [] { SceneManager::LoadScene(TEST_MENU_SCENE); });
    }
}

void UDebugNextLevel::OnStarted()
{
    // This check is stricter than the one in UTestMenuButton: the release switch in GameConfig
    // does not bring this button up.
    if (!DebugHelper::IsDevelopmentBuild())
    {
        Hide(*this);
        return;
    }
    if (UI::Button* b = button.Get())
    {
        b->onClick.Add(this,
                       []
                       {
                           // The manager is looked up at the click rather than at start, so a
                           // click without one does nothing.
                           if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
                           {
                               world->WinGame();
                           }
                       });
    }
}

void UTestMenu::OnStarted()
{
    _playerAccount = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    // Unlike the account, the settings object is not created on demand; without one the menu shows
    // default values and stores no settings.
    _gameConfig = SceneSingleton<GameConfig>::GetInstance();
    // Pairs a button with the method it runs, so one loop can do the null check and the wiring for
    // all four.
    const struct
    {
        Handle<UI::Button> button;
        void (UTestMenu::*action)();
    } wiring[] = {{buttonResetAll, &UTestMenu::ResetProgress},
                  {startGameButton, &UTestMenu::OnStartButtonClick},
                  {testVibroButton, &UTestMenu::TestVibro},
                  {testTapticNew, &UTestMenu::TestTapticNew}};
    for (const auto& w : wiring)
    {
        if (UI::Button* b = w.button.Get())
        {
            // The action is copied into the handler because the table is a local that is gone by
            // the time of a click.
            b->onClick.Add(this, [this, action = w.action] { (this->*action)(); });
        }
    }
    UpdateUI();
}

void UTestMenu::UpdateUI()
{
    const PlayerAccount* account = _playerAccount.Get();
    // Copies only the plain settings part of the object, or takes the defaults from
    // GameConfigValues when there is none.
    const GameConfigValues config =
        _gameConfig ? static_cast<const GameConfigValues&>(*_gameConfig) : GameConfigValues{};
    if (UI::InputField* field = targetLevelInputField.Get(); field && account)
    {
        // Shows the 1-based level number; OnStartButtonClick subtracts 1 again when it stores the
        // value.
        field->SetText(std::to_string(account->CurrentLevelNumHuman()));
    }
    if (UI::Toggle* toggle = paintTileAnimation.Get())
    {
        toggle->SetIsOn(config.PaintTileAnimationEnabled);
    }
    if (UI::InputField* field = paintTileHapticPowerInputField.Get())
    {
        field->SetText(std::to_string(config.PaintTileHapticPower));
    }
    if (UI::InputField* field = collisionHapticPowerInputField.Get())
    {
        field->SetText(std::to_string(config.CollisionHapticPower));
    }
}

void UTestMenu::ResetProgress()
{
    if (PlayerAccount* account = _playerAccount.Get())
    {
        account->Reset();
    }
    // Refreshes the level field after the reset. It also puts the stored settings back into the
    // other widgets, replacing edits that were not started.
    UpdateUI();
}

void UTestMenu::OnStartButtonClick()
{
    const std::optional<int> level = WholeNumber(targetLevelInputField);
    const std::optional<int> paintPower = WholeNumber(paintTileHapticPowerInputField);
    const std::optional<int> collisionPower = WholeNumber(collisionHapticPowerInputField);
    // All three results are gathered before this test, so one message can name several bad fields
    // together.
    if (!level || !paintPower || !collisionPower)
    {
        Log::Error(std::string(BAD_FIELD_ERROR) + (level ? "" : "level ") +
                   (paintPower ? "" : "paint power ") + (collisionPower ? "" : "collision power"));
        return;
    }
    if (*level < 1)
    {
        Log::Error(BAD_LEVEL_ERROR + std::to_string(*level));
        return;
    }
    SceneManager::LoadScene(gameSceneName);
    if (PlayerAccount* account = _playerAccount.Get())
    {
        // The account holds a 0-based index: an entry of 12 is stored as 11, and the lowest
        // allowed entry, 1, as 0.
        account->CurrentLevel().SetValue(*level - 1);
    }
    if (GameConfig* config = _gameConfig.Get())
    {
        // Without the toggle the current animation setting is kept, while both haptic powers are
        // still stored.
        if (const UI::Toggle* toggle = paintTileAnimation.Get())
        {
            config->PaintTileAnimationEnabled = toggle->IsOn();
        }
        config->PaintTileHapticPower = *paintPower;
        config->CollisionHapticPower = *collisionPower;
    }
}

void UTestMenu::TestVibro()
{
    SceneManager::LoadScene(vibroTestSceneName);
}

void UTestMenu::TestTapticNew()
{
    SceneManager::LoadScene(tapticNewTestSceneName);
}
