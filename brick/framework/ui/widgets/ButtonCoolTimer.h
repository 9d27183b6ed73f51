#pragma once
// Blocks its button for a while after each click, showing the time left as a fill running down
// from full to empty over the button.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Qel::UI
{

struct ButtonCoolTimerValues
{
    // Designer values.
    Platform::Handle<Platform::UI::Image> m_coolTimeImage;
    // Seconds of game time.
    float m_intervalTime{1.0f};

    friend bool operator==(const ButtonCoolTimerValues&, const ButtonCoolTimerValues&) = default;
};

class ButtonCoolTimer : public Platform::Behaviour, public ButtonCoolTimerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.ButtonCoolTimer";
    static constexpr std::string_view TYPE_NAME = "ButtonCoolTimer";

    ButtonCoolTimer() = default;
    ButtonCoolTimer(const ButtonCoolTimer& other) : Platform::Behaviour(other), ButtonCoolTimerValues(other)
    {
    }

    void OnClick();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void SetFill(float amount);

    float m_latestClickTime{0.0f};
    // The button on this object.
    Platform::Handle<Platform::UI::Button> m_button;
};

} // namespace Qel::UI
