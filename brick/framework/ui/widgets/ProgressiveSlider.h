#pragma once
// A sliding bar over 0..1: it moves from its value to a target over a duration of game time and
// stops exactly on the target. A duration of 0 or less shows the target at once.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Slider.h"

namespace Qel::UI::Helper
{

struct ProgressiveSliderValues
{
    // Designer values: seconds, and the slider (the one on this object when unset).
    float m_duration{1.0f};
    Platform::Handle<Platform::UI::Slider> m_slider;

    friend bool operator==(const ProgressiveSliderValues&, const ProgressiveSliderValues&) = default;
};

class ProgressiveSlider : public Platform::Behaviour, public ProgressiveSliderValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.Helper.ProgressiveSlider";
    static constexpr std::string_view TYPE_NAME = "ProgressiveSlider";

    ProgressiveSlider() = default;
    ProgressiveSlider(const ProgressiveSlider& other)
        : Platform::Behaviour(other), ProgressiveSliderValues(other)
    {
    }

    // Stops any movement and shows `value`.
    void InitValue(float value);
    // From the current value. Without a difference nothing more happens.
    void SetValue(float dstValue, float duration);
    // From `curValue`, which is stored but not shown when there is no difference.
    void SetValue(float curValue, float dstValue, float duration);

    float CurrentValue() const { return m_curValue; }
    bool IsProgressing() const { return m_progressing; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Show();

    bool m_progressing{false};
    float m_curValue{0.0f};
    float m_dstValue{0.0f};
    // Signed: target minus start.
    float m_diffValue{0.0f};
};

} // namespace Qel::UI::Helper
