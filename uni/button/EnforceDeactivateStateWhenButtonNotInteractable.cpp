/*
 * Compares the animator's current state on layer 0 with the UI button's trigger names each late
 * frame and pushes the animator on when they differ.
 */
#include "uni/button/EnforceDeactivateStateWhenButtonNotInteractable.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"

namespace UniButton
{

void EnforceDeactivateStateWhenButtonNotInteractable::OnLateFrame()
{
    const Platform::UI::Button* button = uiButton.Get();
    if (button == nullptr)
    {
        return;
    }
    Platform::Animator* animator = button->GetSceneObject().GetComponent<Platform::Animator>();
    if (animator == nullptr)
    {
        return;
    }
    const Platform::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
    if (button->IsInteractable())
    {
        if (!state.IsName(button->Triggers().normalTrigger))
        {
            // Steps the animator by zero seconds: no animation time passes, and no trigger is set
            // on this path.
            animator->Update(0.0f);
        }
        return;
    }
    // The name check avoids setting the trigger again once the disabled state is reached.
    if (!state.IsName(button->Triggers().disabledTrigger))
    {
        animator->SetTrigger(button->Triggers().disabledTrigger);
        animator->Update(0.0f);
    }
}

} // namespace UniButton
