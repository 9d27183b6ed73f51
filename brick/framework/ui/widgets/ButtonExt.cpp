/*
 * Sets the button's flag, then hands the same state to the icons and labels on or below its
 * object, which do their own tinting.
 */
#include "brick/framework/ui/widgets/ButtonExt.h"

#include "brick/framework/ui/widgets/ButtonIcon.h"
#include "brick/framework/ui/widgets/ButtonText.h"
#include "platform/core/SceneObject.h"

namespace Qel::UI::Helper
{

void ButtonExt::SetInteractable(Platform::UI::Button& button, bool interactable)
{
    button.SetInteractable(interactable);
    const Platform::SceneObject& object = button.GetSceneObject();
    for (ButtonIcon* icon : object.GetComponentsInChildren<ButtonIcon>(false))
    {
        // The search leaves out inactive objects; this check also leaves out disabled components
        // on active ones, which keep their present colour.
        if (icon->IsActiveAndEnabled())
        {
            icon->SetInteractable(button, interactable);
        }
    }
    for (ButtonText* text : object.GetComponentsInChildren<ButtonText>(false))
    {
        if (text->IsActiveAndEnabled())
        {
            text->SetInteractable(button, interactable);
        }
    }
}

} // namespace Qel::UI::Helper
