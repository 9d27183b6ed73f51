/*
 * Starts a cooldown on each click and ends it from the frame step. The button's own interactable
 * flag is the running state: while it is off, the fill is recomputed from the time since the last
 * click, whatever turned it off.
 */
#include "brick/framework/ui/widgets/ButtonCoolTimer.h"

#include "brick/framework/ui/widgets/ButtonExt.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Qel::UI
{

void ButtonCoolTimer::OnCreated()
{
    m_button = GetSceneObject().GetComponent<Platform::UI::Button>();
    if (m_button)
    {
        m_button->onClick.Add(this, [this] { OnClick(); });
    }
}

void ButtonCoolTimer::OnEnabled()
{
    // Enabling the object again drops a cooldown that was still running.
    if (m_button)
    {
        Helper::ButtonExt::SetInteractable(*m_button, true);
    }
    SetFill(0.0f);
}

void ButtonCoolTimer::OnClick()
{
    m_latestClickTime = Platform::Time::GameTime();
    if (m_button)
    {
        Helper::ButtonExt::SetInteractable(*m_button, false);
    }
    SetFill(1.0f);
}

void ButtonCoolTimer::OnFrame()
{
    Platform::UI::Button* button = m_button.Get();
    if (!button || button->Interactable())
    {
        return;
    }
    // With an interval of 2 s and 0.5 s passed, the fill is 1 - 0.25 = 0.75. An interval of zero
    // or less skips the division and frees the button at once.
    const float fill = m_intervalTime > 0.0f
                           ? 1.0f - (Platform::Time::GameTime() - m_latestClickTime) / m_intervalTime
                           : 0.0f;
    if (fill <= 0.0f)
    {
        Helper::ButtonExt::SetInteractable(*button, true);
        SetFill(0.0f);
        return;
    }
    SetFill(fill);
}

void ButtonCoolTimer::SetFill(float amount)
{
    if (Platform::UI::Image* image = m_coolTimeImage.Get())
    {
        image->SetFillAmount(amount);
    }
}

} // namespace Qel::UI
