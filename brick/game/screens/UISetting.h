#pragma once
// The settings "Setting": sound, vibration and notification options, the game-service sign-in
// state, the version and the guide. A toggle writes its option only once the first opening has
// finished, so setting the toggles up writes nothing.

#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Talvor
{

struct UISettingValues
{
    // Each optional.
    Platform::Handle<Platform::UI::Toggle> m_soundToggle;
    Platform::Handle<Platform::UI::Toggle> m_vibrationToggle;
    Platform::Handle<Platform::UI::Toggle> m_pushToggle;
    Platform::Handle<Platform::SceneObject> m_signGroup;
    Platform::Handle<Platform::UI::Button> m_signInButton;
    Platform::Handle<Platform::UI::Button> m_signOutButton;
    Platform::Handle<Platform::UI::Text> m_versionText;
    Platform::Handle<Platform::UI::Button> m_withDrawButton;

    friend bool operator==(const UISettingValues&, const UISettingValues&) = default;
};

class UISetting : public Qel::UI::UILayer, public UISettingValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UISetting";
    static constexpr std::string_view TYPE_NAME = "UISetting";
    static constexpr std::string_view LAYER_NAME = "Setting";
    static constexpr std::string_view VERSION_ID = "version";

    UISetting() = default;
    UISetting(const UISetting& other) : UILayer(other), UISettingValues(other) {}

    void OnOpen() override;
    virtual void OnApplyOption();

    void OnSoundToggle(bool on);
    void OnVibrationToggle(bool on);
    void OnPushToggle(bool on);
    void OnHowToPlay();
    void OnMoreGames() {}
    // The sign-in and sign-out buttons follow the game service's state.
    void UpdateSignInOutState();
    void OnSignIn();
    void OnSignOut();

    bool IsInitialized() const { return m_initialized; }

protected:
    void OnCreated() override;

private:
    bool m_initialized{false};
};

} // namespace Talvor
