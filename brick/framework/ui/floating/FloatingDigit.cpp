/*
 * Runs a digit through pop, hold and fade by the game time passed since a start stamp. Activation
 * sets text, colour and scale and takes the stamp; the late-frame step picks the phase from the
 * elapsed time and m_disappear. The stamp is taken anew when the pop ends, so hold and fade count
 * from there.
 */
#include "brick/framework/ui/floating/FloatingDigit.h"

#include <charconv>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Qel::UI
{

namespace
{
constexpr float BACK_OVERSHOOT = 1.70158f;
// Room for every int in decimal, sign included.
constexpr std::size_t NUMBER_CHARS = 12;
} // namespace

float FloatingDigit::EaseOutBack(float start, float end, float value)
{
    const float v = value - 1.0f;
    // At value 0, v is -1 and the outer bracket is -2.70158 + 1.70158 + 1 = 0, giving start; at 1,
    // v is 0, giving end.
    return (end - start) * (v * v * ((BACK_OVERSHOOT + 1.0f) * v + BACK_OVERSHOOT) + 1.0f) + start;
}

Platform::TextMesh* FloatingDigit::ValueText()
{
    if (!m_valueText)
    {
        m_valueText = GetSceneObject().GetComponentInChildren<Platform::TextMesh>(true);
    }
    return m_valueText.Get();
}

void FloatingDigit::Activate(Platform::Vector3 position, std::string_view text, Platform::Color color,
                             float baseScale, int /*depth*/)
{
    Floating::Activate(position);
    m_color = color;
    m_color.a = 1.0f;
    m_text = text;
    m_baseScale = baseScale;
    if (Platform::TextMesh* label = ValueText())
    {
        label->SetColor(m_color);
        label->SetText(m_text);
    }
    m_disappear = false;
    m_activateTime = Platform::Time::GameTime();
}

void FloatingDigit::Activate(Platform::Vector3 position, int number, Platform::Color color, float baseScale,
                             int depth)
{
    char digits[NUMBER_CHARS];
    const auto written = std::to_chars(digits, digits + NUMBER_CHARS, number);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    m_stringBuilder.assign(digits, written.ptr);
    Activate(position, std::string_view(m_stringBuilder), color, baseScale, depth);
}

void FloatingDigit::UpdateScale(float rate)
{
    GetTransform().SetLocalScale(Platform::Vector3::One() * (m_baseScale * rate));
}

void FloatingDigit::OnLateFrame()
{
    if (!IsValid())
    {
        return;
    }
    const float now = Platform::Time::GameTime();
    const float t = now - m_activateTime;
    if (!m_disappear)
    {
        if (t <= POP_TIME)
        {
            UpdateScale(EaseOutBack(POP_SCALE, 1.0f, t / POP_TIME));
        }
        else
        {
            m_activateTime = now;
            m_disappear = true;
            // A frame seldom lands exactly on the pop's end, so the base size is set outright.
            UpdateScale(1.0f);
        }
    }
    else if (t > HOLD_TIME + FADE_TIME)
    {
        Release();
        return;
    }
    else if (t > HOLD_TIME)
    {
        // At t = 0.75 the alpha is 1 - 0.25 / 0.5 = 0.5.
        m_color.a = 1.0f - (t - HOLD_TIME) / FADE_TIME;
        if (Platform::TextMesh* label = ValueText())
        {
            label->SetColor(m_color);
        }
        // Raises the stored point, because UpdateElement rewrites the transform from it.
        m_position += Platform::Vector3::Up() * (RISE_SPEED * Platform::Time::DeltaTime());
    }
    // The base countdown applies here too, so a positive m_duration can release the digit before
    // its fade ends.
    UpdateElement();
}

} // namespace Qel::UI
