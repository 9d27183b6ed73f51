/*
 * Turns a count between two integers into whole steps. SetValue sets up the run, OnFrame adds each
 * frame's share of the difference to a fraction and moves the value by its whole part, and Finish
 * pins the value to the target. Changes reach the label through Show, which does nothing without
 * one.
 */
#include "brick/framework/ui/widgets/ProgressivePoint.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Qel::UI::Helper
{

void ProgressivePoint::OnCreated()
{
    if (!m_text)
    {
        m_text = GetSceneObject().GetComponent<Platform::UI::Text>();
    }
}

void ProgressivePoint::InitValue(int value)
{
    m_curValue = value;
    Show();
}

void ProgressivePoint::SetValue(int dstValue, float duration)
{
    SetValue(static_cast<int>(m_curValue), dstValue, duration);
}

void ProgressivePoint::SetValue(int curValue, int dstValue, float duration)
{
    m_curValue = curValue;
    m_dstValue = dstValue;
    m_duration = duration;
    m_diffValue = std::llabs(m_dstValue - m_curValue);
    m_deltaPoint = 0.0f;
    m_progressing = true;
    Show();
    // No time to count in: the rate would be infinite.
    if (duration <= 0.0f)
    {
        Finish();
    }
}

void ProgressivePoint::OnFrame()
{
    if (!m_progressing || m_curValue == m_dstValue)
    {
        return;
    }
    // A difference of 3 over 1 s adds 0.3 in a 0.1 s frame, so the fourth frame takes the first
    // step and 0.2 is carried over.
    m_deltaPoint += Platform::Time::DeltaTime() * static_cast<float>(m_diffValue) / m_duration;
    if (m_deltaPoint < 1.0f)
    {
        return;
    }
    const float whole = std::floor(m_deltaPoint);
    m_deltaPoint -= whole;
    const auto step = static_cast<std::int64_t>(whole);
    const bool up = m_curValue < m_dstValue;
    m_curValue += up ? step : -step;
    // A long frame can step past the target: from 98 towards 100, a step of 5 gives 103, which
    // fails this test and ends in Finish at 100.
    if (up ? m_curValue < m_dstValue : m_curValue > m_dstValue)
    {
        Show();
        return;
    }
    Finish();
}

void ProgressivePoint::Finish()
{
    m_progressing = false;
    m_curValue = m_dstValue;
    Show();
}

void ProgressivePoint::Show()
{
    if (Platform::UI::Text* label = m_text.Get())
    {
        label->SetText(Platform::Format(VALUE_FORMAT, static_cast<long long>(m_curValue)));
    }
}

} // namespace Qel::UI::Helper
