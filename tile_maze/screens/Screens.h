/*
 * Declares the components of the game scene's interface. Most pair a Values struct, holding what
 * the scene sets up, with a behaviour that adds handles and flags of its own. Copy constructors
 * pass on the base and the Values part, so flags and looked-up singletons start afresh in a copy.
 * They do not call each other except that the review prompt drives a pop-up; what ties them
 * together is the WorldManager, which each one looks up for itself in OnStarted.
 */
#pragma once
// The game scene's screens: the victory screen with its tap to go on, the skip button that plays
// a rewarded video, the store-review prompt at review levels, interface colouring, the level
// captions, the tutorial hint and the back-key poller.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

// Handles to these types are all the header needs, so their full definitions are left to the
// source file.
class GameConfig;
class PlayerAccount;
class ThemeMaterials;
class UAnimatedPopup;
class WorldManager;

struct UVictoryValues
{
    // Counted from DisplayVictory, not from the end of the level, so in themes with the victory
    // animation it comes on top of DisplayUIDelay.
    float GoToNextLevelDelay{0.3f};
    // Used only when the active theme has the victory colour animation; otherwise the text appears
    // without this wait.
    float DisplayUIDelay{1.0f};
    Platform::Handle<Platform::UI::Text> text;
    Platform::Handle<Platform::SceneObject> restartButtonRoot;
    // The {0} is replaced by the level number. A text without it is shown with no number.
    std::string victoryText{"Level {0} completed!"};
    // Switched off as soon as the level is won, before any delay. After a loss they are left as
    // they are.
    std::vector<Platform::Handle<Platform::SceneObject>> deactivateOnVictory;

    friend bool operator==(const UVictoryValues&, const UVictoryValues&) = default;
};

// Also takes the pointer-down events of its own graphic.
class UVictory : public Platform::Behaviour, public Platform::UI::IPointerDownHandler, public UVictoryValues
{
public:
    UVictory() = default;
    // Both flags are left out, so a copy of a finished victory screen again waits for its own win.
    UVictory(const UVictory& other) : Behaviour(other), UVictoryValues(other) {}

    void OnStarted() override;
    void OnPointerDown(Platform::UI::PointerEventData& data) override;
    void OnGameEndedEvent(bool victory);
    // Shows the button and the text at once; any wait for the colour animation is the caller's
    // business.
    void DisplayVictory();
    void EnableGoToNextLevel() { _restartEnabled = true; }
    // The interstitial opportunity and the next level; taken once per level.
    void OnRestartSceneButtonClick();
    bool RestartEnabled() const { return _restartEnabled; }

private:
    Platform::Handle<WorldManager> _worldManager;
    // Checked for taps on the screen itself. OnRestartSceneButtonClick does not look at it, so a
    // direct call goes on regardless.
    bool _restartEnabled{false};
    // Goes from false to true once and is what keeps a quick double tap from asking for two ads or
    // two scene loads.
    bool m_restartAsked{false};
};

struct UGameScreenValues
{
    Platform::Handle<Platform::UI::Button> skipButton;
    Platform::Handle<Platform::SceneObject> root;
    float skipButtonActivationDelay{25.0f};

    friend bool operator==(const UGameScreenValues&, const UGameScreenValues&) = default;
};

class UGameScreen : public Platform::Behaviour, public UGameScreenValues
{
public:
    static constexpr const char* NO_VIDEO_TOAST = "No Video available!";
    static constexpr float TOAST_SECONDS = 2.0f;

    UGameScreen() = default;
    UGameScreen(const UGameScreen& other) : Behaviour(other), UGameScreenValues(other) {}

    void OnStarted() override;
    void OnSkipButtonClick();
    // Does nothing once the level has ended, even if the button has not been shown yet.
    void ActivateSkipButton();
    bool CanUseSkipButton() const { return _canUseSkipButton; }

private:
    // Starts true and is cleared at the level's end; nothing in this class sets it back, so a new
    // level needs a new component.
    bool _canUseSkipButton{true};
};

struct URateValues
{
    Platform::Handle<UAnimatedPopup> androidRatePopup;
    Platform::Handle<Platform::UI::Button> androidReviewButton;

    friend bool operator==(const URateValues&, const URateValues&) = default;
};

// There are two ways to a review: the level-end handler asks MyRate to show itself, and the
// pop-up's button opens the store page.
class URate : public Platform::Behaviour, public URateValues
{
public:
    static constexpr const char* REQUEST_LOG = "Request review";

    URate() = default;
    URate(const URate& other) : Behaviour(other), URateValues(other) {}

    void OnStarted() override;
    void RateButtonClick();
    void DisplayAndroidRatePopup();

private:
    // Private because the world's level-end event is its sole caller; it relies on the handles
    // that OnStarted fills in just after subscribing.
    void OnLevelEndEvent(bool victory);

    Platform::Handle<PlayerAccount> _playerAccount;
    Platform::Handle<GameConfig> _gameConfig;
    Platform::Handle<WorldManager> _worldManager;
};

// Colours its own graphic with the theme's light interface colour, or the dark one after a win in
// themes with the victory colour animation.
class UColorizer : public Platform::Behaviour
{
public:
    UColorizer() = default;
    UColorizer(const UColorizer& other) : Behaviour(other) {}

    void OnStarted() override;
    // Can be called at any time. Until OnStarted has found both the graphic and the theme
    // materials it changes nothing.
    void UpdateColors();

private:
    // The second half of the start-up, held back until the world reports the game launch.
    void Init();

    // Taken from the component's own object, so the colorizer has to sit on the same object as the
    // graphic it tints.
    Platform::Handle<Platform::UI::Graphic> _graphic;
    Platform::Handle<WorldManager> _worldManager;
    Platform::Handle<ThemeMaterials> _worldColorManager;
    Platform::Handle<PlayerAccount> _playerAccount;
};

struct UCurrentLevelValues
{
    Platform::Handle<Platform::UI::Text> scoreText;

    friend bool operator==(const UCurrentLevelValues&, const UCurrentLevelValues&) = default;
};

// Writes the level number once on start and does not follow later changes, which suits a scene
// that is loaded anew for each level.
class UCurrentLevel : public Platform::Behaviour, public UCurrentLevelValues
{
public:
    static constexpr const char* CAPTION = "Level ";

    UCurrentLevel() = default;
    UCurrentLevel(const UCurrentLevel& other) : Behaviour(other), UCurrentLevelValues(other) {}

    void OnStarted() override;
};

struct UScoreValues
{
    // Shows the stored level plus 1, and levelNext shows it plus 2.
    Platform::Handle<Platform::UI::Text> levelCurrent;
    Platform::Handle<Platform::UI::Text> levelNext;

    friend bool operator==(const UScoreValues&, const UScoreValues&) = default;
};

class UScore : public Platform::Behaviour, public UScoreValues
{
public:
    UScore() = default;
    UScore(const UScore& other) : Behaviour(other), UScoreValues(other) {}

    void OnStarted() override;
    void DisplayScore() {}
};

struct UTutorialValues
{
    // Best an object other than the one carrying UTutorial, since Hide switches the whole root
    // off.
    Platform::Handle<Platform::SceneObject> tutorialRoot;

    friend bool operator==(const UTutorialValues&, const UTutorialValues&) = default;
};

class UTutorial : public Platform::Behaviour, public UTutorialValues
{
public:
    UTutorial() = default;
    UTutorial(const UTutorial& other) : Behaviour(other), UTutorialValues(other) {}

    void OnStarted() override;
    // May be called repeatedly, as both the score and the movement event stay connected after the
    // first call.
    void Hide();
};

// Polls the back key and does nothing with it.
struct UBackButtonHandlerValues
{
    std::vector<Platform::Handle<UAnimatedPopup>> animatedPopups;

    friend bool operator==(const UBackButtonHandlerValues&, const UBackButtonHandlerValues&) = default;
};

class UBackButtonHandler : public Platform::Behaviour, public UBackButtonHandlerValues
{
public:
    UBackButtonHandler() = default;
    UBackButtonHandler(const UBackButtonHandler& other) : Behaviour(other), UBackButtonHandlerValues(other) {}

    void OnFrame() override;
};

// Adds no fields or overrides to Behaviour; it exists as a component type that a scene can attach
// and copy.
class UStartupScreen : public Platform::Behaviour
{
public:
    UStartupScreen() = default;
    UStartupScreen(const UStartupScreen& other) : Behaviour(other) {}
};
