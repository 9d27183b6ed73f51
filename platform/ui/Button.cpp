/*
 * Raises onClick for left clicks and presses from code, both behind the same check in Press.
 */
#include "platform/ui/Button.h"

namespace Platform::UI
{

void Button::Press()
{
    if (IsActiveAndEnabled() && IsInteractable())
    {
        onClick.Invoke();
    }
}

void Button::OnPointerClick(PointerEventData& data)
{
    if (data.button == PointerButton::Left)
    {
        Press();
    }
}

} // namespace Platform::UI
