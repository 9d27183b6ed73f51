/*
 * Declares the pop-ups and the controls that open or drive them. Fields set up by the scene sit in
 * separate Values structs with equality, and each component inherits its struct, so a copied
 * component takes those fields over while its running state starts afresh. UAnimatedPopup offers
 * virtual hooks that UThemesScreen fills in, and USettings opens both of its pop-ups through the
 * base type. Select buttons and toggle buttons report through events, so they need not know who
 * listens.
 */
#pragma once
// The game's pop-ups: shown and hidden by Display; they close through their close buttons only once
// their display animation has told them it finished (the themes pop-up at once). The settings
// screen with its three stored toggles and the themes pop-up with its select buttons.

#include <string_view>
#include <vector>

#include "helpers/TemplateEvent.h"
#include "helpers/UToggleButton.h"
#include "platform/core/Component.h"
#include "platform/render/AnimationEvent.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tile_maze/themes/ThemeData.h"

class PlayerAccount;

// The comparison covers the scene's settings alone; whether a pop-up is currently displaying plays
// no part in it.
struct UAnimatedPopupValues
{
    // Empty handles are allowed and are skipped when the buttons are connected.
    std::vector<Platform::Handle<Platform::UI::Button>> closePopupButton;

    friend bool operator==(const UAnimatedPopupValues&, const UAnimatedPopupValues&) = default;
};

class UAnimatedPopup : public Platform::Behaviour,
                       public Platform::AnimationEventReceiver,
                       public UAnimatedPopupValues
{
public:
    // Compared with the event's function name as text, so the animation must send exactly this
    // string or the pop-up's close buttons stay without effect.
    static constexpr std::string_view DISPLAY_FINISHED_EVENT = "Animator_OnPopupDisplayAnimationFinished";
    // The state of a pop-up's animator that shows it.
    static constexpr std::string_view DISPLAY_STATE = "Display";

    UAnimatedPopup() = default;
    // Leaves out _isDisplaying, so a copy made of an open pop-up starts as not yet displayed.
    UAnimatedPopup(const UAnimatedPopup& other) : Behaviour(other), UAnimatedPopupValues(other) {}

    bool IsDisplaying() const { return _isDisplaying; }
    void OnStarted() override;
    void OnAnimationEvent(const Platform::AnimationEvent& event) override;

    // Shows or hides at once, without checking _isDisplaying. Code that calls it directly also
    // skips OnClosePopup, unlike ClosePopup.
    virtual void Display(bool isOn);
    void ClosePopup();
    void Animator_OnPopupDisplayAnimationFinished() { _isDisplaying = true; }

protected:
    // Called at the end of OnStarted. A derived class overrides this hook instead of OnStarted, so
    // the close buttons still get connected.
    virtual void OnStart() {}
    virtual void OnClosePopup() {}

    // True from the end of the opening animation until the next Display call. Protected, because
    // the themes screen sets it without an animation.
    bool _isDisplaying{false};
};

class USelectThemeButton;

struct UThemesScreenValues
{
    // The screen listens to each of these buttons and decides which one is marked; the buttons do
    // not know of each other.
    std::vector<Platform::Handle<USelectThemeButton>> selectThemeButtons;

    friend bool operator==(const UThemesScreenValues&, const UThemesScreenValues&) = default;
};

class UThemesScreen : public UAnimatedPopup, public UThemesScreenValues
{
public:
    UThemesScreen() = default;
    UThemesScreen(const UThemesScreen& other) : UAnimatedPopup(other), UThemesScreenValues(other) {}

    const ThemeRef& SelectedTheme() const { return m_selectedTheme; }
    void Display(bool isOn) override;
    void OnThemeSelected(const ThemeRef& theme);
    void UpdateUI();

protected:
    void OnStart() override;
    void OnClosePopup() override {}

private:
    // The player's choice, which may differ from DataManager's current theme until the load has
    // taken effect. Display uses that difference to tell whether a load is due.
    ThemeRef m_selectedTheme;
};

struct USelectThemeButtonValues
{
    // Sent with the click event and also compared with the screen's selection, so two buttons with
    // the same theme would be marked together.
    ThemeRef targetTheme;
    Platform::Handle<Platform::UI::Image> mainImage;
    Platform::Handle<Platform::UI::Image> selectedImage;

    friend bool operator==(const USelectThemeButtonValues&, const USelectThemeButtonValues&) = default;
};

class USelectThemeButton : public Platform::Behaviour, public USelectThemeButtonValues
{
public:
    USelectThemeButton() = default;
    USelectThemeButton(const USelectThemeButton& other) : Behaviour(other), USelectThemeButtonValues(other) {}

    // Not taken over by the copy constructor, so a copied button has no listeners until a screen
    // connects to it.
    TemplateEvent<ThemeRef> onThemeSelectedEvent;

    void OnStarted() override;
    void OnButtonClick() { onThemeSelectedEvent.Invoke(targetTheme); }
    void UpdateState(bool isSelected);
};

struct USettingsValues
{
    Platform::Handle<Platform::SceneObject> themesAttentionMarker;
    Platform::Handle<Platform::UI::Button> settingsButton;
    Platform::Handle<UToggleButton> sfxButton;
    Platform::Handle<UToggleButton> vibroButton;
    Platform::Handle<UToggleButton> darkModeButton;
    Platform::Handle<Platform::UI::Button> themesButton;
    Platform::Handle<UAnimatedPopup> settingsPopup;
    // Held as the base type; a themes screen placed here still gets its own Display, because that
    // is virtual.
    Platform::Handle<UAnimatedPopup> themesPopup;

    friend bool operator==(const USettingsValues&, const USettingsValues&) = default;
};

class USettings : public Platform::Behaviour, public USettingsValues
{
public:
    USettings() = default;
    USettings(const USettings& other) : Behaviour(other), USettingsValues(other) {}

    void OnStarted() override;
    void OpenSettingsPopup();
    void OnThemeButtonClick();
    // Despite its name, it copies from the toggles into the account and leaves the interface
    // unchanged. Before OnStarted has found the account it does nothing.
    void UpdateUI();

private:
    // Filled in OnStarted and checked on each use, so the click handlers can cope with an account
    // that is gone.
    Platform::Handle<PlayerAccount> _playerAccount;
};

// Shows a toggle button's state on its label ("ON" / "OFF") and tints its image; the toggle's own
// pictures are the scene's.
struct UToggleIndicatorValues
{
    Platform::Handle<UToggleButton> toggle;
    Platform::Handle<Platform::UI::Text> label;
    // Put before ": ON" or ": OFF", so it should not end in a colon itself.
    std::string caption;
    Platform::Color onColour{0.27f, 0.75f, 0.45f, 1.0f};
    Platform::Color offColour{0.45f, 0.47f, 0.55f, 1.0f};

    friend bool operator==(const UToggleIndicatorValues&, const UToggleIndicatorValues&) = default;
};

class UToggleIndicator : public Platform::Behaviour, public UToggleIndicatorValues
{
public:
    static constexpr const char* ON = "ON";
    static constexpr const char* OFF = "OFF";

    UToggleIndicator() = default;
    UToggleIndicator(const UToggleIndicator& other) : Behaviour(other), UToggleIndicatorValues(other) {}

    void OnCreated() override;
    // Takes the state as an argument instead of asking the toggle, so the label can be updated
    // even when the toggle handle is empty.
    void Show(bool on);
};
