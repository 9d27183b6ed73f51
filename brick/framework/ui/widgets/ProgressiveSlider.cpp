/*
 * Moves a value at a constant rate, the signed difference over the duration, and hands it to the
 * slider as it goes. SetValue sets up a run, OnFrame carries it on until the target is reached or
 * passed, and InitValue cancels it.
 */
#include "brick/framework/ui/widgets/ProgressiveSlider.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Qel::UI::Helper
{

void ProgressiveSlider::OnCreated()
{
    if (!m_slider)
    {
        m_slider = GetSceneObject().GetComponent<Platform::UI::Slider>();
    }
    if (Platform::UI::Slider* slider = m_slider.Get())
    {
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
    }
}

void ProgressiveSlider::InitValue(float value)
{
    m_progressing = false;
    m_curValue = value;
    Show();
}

void ProgressiveSlider::SetValue(float dstValue, float duration)
{
    SetValue(m_curValue, dstValue, duration);
}

void ProgressiveSlider::SetValue(float curValue, float dstValue, float duration)
{
    m_curValue = curValue;
    const float diff = dstValue - curValue;
    if (diff == 0.0f)
    {
        return;
    }
    m_dstValue = dstValue;
    m_diffValue = diff;
    m_duration = duration;
    m_progressing = true;
    // No time to move in: land on the target now.
    if (duration <= 0.0f)
    {
        m_progressing = false;
        m_curValue = dstValue;
        Show();
    }
}

void ProgressiveSlider::OnFrame()
{
    if (!m_progressing)
    {
        return;
    }
    m_curValue += m_diffValue * Platform::Time::DeltaTime() / m_duration;
    // The sign picks the comparison. From 0.8 to 0.3 over 1 s, frames of 0.4 s give 0.6, 0.4 and
    // then 0.2, which is past the target and is put back to 0.3.
    if (m_diffValue > 0.0f ? m_curValue >= m_dstValue : m_curValue <= m_dstValue)
    {
        m_curValue = m_dstValue;
        m_progressing = false;
    }
    Show();
}

void ProgressiveSlider::Show()
{
    if (Platform::UI::Slider* slider = m_slider.Get())
    {
        slider->SetValue(m_curValue);
    }
}

} // namespace Qel::UI::Helper
