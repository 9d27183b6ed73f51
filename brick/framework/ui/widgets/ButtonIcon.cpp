/*
 * Tints the image on its own object towards the colour that the given button defines for the new
 * state.
 */
#include "brick/framework/ui/widgets/ButtonIcon.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/UiTweens.h"

namespace Qel::UI::Helper
{

void ButtonIcon::OnCreated()
{
    m_image = GetSceneObject().GetComponent<Platform::UI::Image>();
}

void ButtonIcon::SetInteractable(const Platform::UI::Button& button, bool interactable)
{
    if (Platform::UI::Image* image = m_image.Get())
    {
        const Platform::UI::ColorBlock& colors = button.Colors();
        // Stopped first so that two tints never drive the image together when the state flips
        // within 0.1 s.
        m_tint.Kill();
        m_tint = Platform::Tweens::Tint(*image, interactable ? colors.normalColor : colors.disabledColor,
                                        TINT_TIME);
    }
}

} // namespace Qel::UI::Helper
