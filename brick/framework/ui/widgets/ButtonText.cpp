/*
 * Keeps the label's colour from creation as the base and starts a tint towards it, or towards a
 * dimmed version of it, on each SetInteractable call.
 */
#include "brick/framework/ui/widgets/ButtonText.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/UiTweens.h"

namespace Qel::UI::Helper
{

void ButtonText::OnCreated()
{
    m_text = GetSceneObject().GetComponent<Platform::UI::Text>();
    if (m_text)
    {
        m_defColot = m_text->GetColor();
    }
}

void ButtonText::SetInteractable(const Platform::UI::Button& button, bool interactable)
{
    if (Platform::UI::Text* text = m_text.Get())
    {
        // Computed from the stored colour, not the current one, so disabling twice does not darken
        // the label twice.
        const Platform::Color target = interactable ? m_defColot : m_defColot * button.Colors().disabledColor;
        m_tint.Kill();
        m_tint = Platform::Tweens::Tint(*text, target, TINT_TIME);
    }
}

} // namespace Qel::UI::Helper
