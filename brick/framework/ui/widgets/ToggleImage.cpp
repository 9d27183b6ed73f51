/*
 * Drives a separate image with the inverse of the toggle's state. Changes arrive through the
 * subscription made at creation, and enabling applies the current state again.
 */
#include "brick/framework/ui/widgets/ToggleImage.h"

#include "platform/core/SceneObject.h"

namespace Qel::UI
{

void ToggleImage::OnCreated()
{
    m_toggle = GetSceneObject().GetComponent<Platform::UI::Toggle>();
    if (m_toggle)
    {
        m_toggle->onValueChanged.Add(this, [this](bool isOn) { Apply(isOn); });
    }
}

void ToggleImage::OnEnabled()
{
    if (m_toggle)
    {
        Apply(m_toggle->IsOn());
    }
}

void ToggleImage::Apply(bool isOn)
{
    Platform::UI::Image* image = m_offImage.Get();
    const Platform::UI::Toggle* toggle = m_toggle.Get();
    if (!image || !toggle)
    {
        return;
    }
    if (toggle->GetToggleTransition() == Platform::UI::ToggleTransition::Fade)
    {
        // The image's object keeps its active state here; only the alpha moves, to 0 for on and to
        // 1 for off.
        image->CrossFadeAlpha(isOn ? 0.0f : 1.0f, FADE_TIME, true);
        return;
    }
    image->GetSceneObject().SetActive(!isOn);
}

} // namespace Qel::UI
