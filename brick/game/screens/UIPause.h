#pragma once
// The pause menu "Pause": it stops the game (time scale 0) while open, writes the sound and
// vibration options, and offers the guide, the way home and a replay, each home or replay after a
// question. Closing restores the time scale it found, or 1 when going home.
//
// Opened with [whether the board is playing]; without it the replay is offered.

#include <string_view>

#include "brick/framework/ui/UILayer.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace Talvor
{

struct UIPauseValues
{
    // Optional.
    Platform::Handle<Platform::UI::Toggle> m_soundToggle;
    Platform::Handle<Platform::UI::Toggle> m_vibrationToggle;
    Platform::Handle<Platform::UI::Button> m_retryButton;

    friend bool operator==(const UIPauseValues&, const UIPauseValues&) = default;
};

class UIPause : public Qel::UI::UILayer, public UIPauseValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "UIPause";
    static constexpr std::string_view TYPE_NAME = "UIPause";
    static constexpr std::string_view LAYER_NAME = "Pause";
    static constexpr float HOME_FADE = 0.5f;
    static constexpr std::string_view CAPTION_ID = "noti";
    static constexpr std::string_view HOME_QUESTION_ID = "move_to_home_guide";
    static constexpr std::string_view RETRY_QUESTION_ID = "retry_current_level";
    static constexpr std::string_view NO_ID = "no";
    static constexpr std::string_view YES_ID = "yes";

    UIPause() = default;
    UIPause(const UIPause& other) : UILayer(other), UIPauseValues(other) {}

    void OnOpen() override;
    void OnClose() override;

    void OnSoundToggle(bool on);
    void OnVibrationToggle(bool on);
    void OnHowToPlay();
    void OnHome();
    void OnRetry();

    float TimeScaleBefore() const { return m_befTimeScale; }

private:
    float m_befTimeScale{1.0f};
};

} // namespace Talvor
