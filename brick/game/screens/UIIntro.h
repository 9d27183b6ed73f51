#pragma once
// The title screen, the HUD of the "intro" subscene. Its start button dims, fades and grows, and
// 0.05 s after that starts the game is told to start (GameStart); the update button is only
// disabled and moved aside.

#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace Talvor
{

struct UIIntroValues
{
    Platform::Handle<Platform::UI::Button> m_startButton;
    Platform::Handle<Platform::UI::Button> m_updateButton;

    friend bool operator==(const UIIntroValues&, const UIIntroValues&) = default;
};

class UIIntro : public Qel::UI::UILayer, public UIIntroValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.UIIntro";
    static constexpr std::string_view TYPE_NAME = "UIIntro";
    // The layer name of the "intro" subscene's HUD.
    static constexpr std::string_view LAYER_NAME = "Intro";
    static constexpr float UPDATE_BUTTON_SHIFT = 200.0f;
    static constexpr float START_FADE_TIME = 1.0f;
    static constexpr float START_SCALE = 1.5f;
    static constexpr float START_MESSAGE_DELAY = 0.05f;

    UIIntro() = default;
    UIIntro(const UIIntro& other) : UILayer(other), UIIntroValues(other) {}

    void OnOpen() override;
    // Bound to the start button.
    void OnStart();
    // Bound to the settings and update buttons; they do nothing.
    void OnSetting() {}
    void OnUpdate() {}
    void CheckTermsAndPrivacy() {}

private:
    Platform::Routine DelayedStart();

    Platform::Vector3 m_updateButtonPlace{};
    bool m_placeKnown{false};
};

} // namespace Talvor
