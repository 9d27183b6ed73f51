#pragma once
// A floating number or text in a world-space text renderer: it pops from three times its size to
// its size (0.25 s), holds (0.5 s), then fades out while rising one unit a second (0.5 s) and
// releases itself; about 1.25 s of game time in all. The colour shows fully opaque until the fade.

#include <string>
#include <string_view>

#include "brick/framework/ui/floating/Floating.h"
#include "platform/math/Math.h"
#include "platform/render/TextMesh.h"

namespace Qel::UI
{

struct FloatingDigitValues
{
    // Designer value: the text renderer on this object or below when unset.
    Platform::Handle<Platform::TextMesh> m_valueText;

    friend bool operator==(const FloatingDigitValues&, const FloatingDigitValues&) = default;
};

class FloatingDigit : public Floating, public FloatingDigitValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.FloatingDigit";
    static constexpr std::string_view TYPE_NAME = "FloatingDigit";
    // Seconds of game time.
    static constexpr float POP_TIME = 0.25f;
    static constexpr float HOLD_TIME = 0.5f;
    static constexpr float FADE_TIME = 0.5f;
    // The pop starts at this many times the base scale.
    static constexpr float POP_SCALE = 3.0f;
    // World units a second while fading.
    static constexpr float RISE_SPEED = 1.0f;

    FloatingDigit() = default;
    FloatingDigit(const FloatingDigit& other) : Floating(other), FloatingDigitValues(other) {}

    using Floating::Activate;
    // Shows `text` exactly; `depth` is not used.
    void Activate(Platform::Vector3 position, std::string_view text, Platform::Color color, float baseScale,
                  int depth);
    // Shows the number's plain decimal digits.
    void Activate(Platform::Vector3 position, int number, Platform::Color color, float baseScale, int depth);

    int UpdateDepth(int /*depth*/) override { return 0; }

    const std::string& Text() const { return m_text; }
    Platform::Color CurrentColor() const { return m_color; }
    float BaseScale() const { return m_baseScale; }
    bool IsDisappearing() const { return m_disappear; }

    // The back ease-out from `start` to `end` at `value` in [0, 1], overshooting past `end`.
    static float EaseOutBack(float start, float end, float value);

protected:
    void OnLateFrame() override;

private:
    Platform::TextMesh* ValueText();
    void UpdateScale(float rate);

    std::string m_stringBuilder;
    float m_activateTime{0.0f};
    Platform::Color m_color{Platform::Color::White()};
    float m_baseScale{1.0f};
    bool m_disappear{false};
    std::string m_text;
};

} // namespace Qel::UI
