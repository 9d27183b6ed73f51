/*
 * Opens by enabling the animator and activating the object, and closes by firing a trigger while
 * leaving both on, since the closing animation still has to play. Switching off is left to
 * OnDeactivationEnd, which the base class calls once NotifyRuntimeDeactivationEnd reports that the
 * animation is over.
 */
#include "uni/activation/ActivationController_Animator.h"

#include "platform/core/SceneObject.h"

namespace UniActivation
{

void ActivationController_Animator::OnActiveChange()
{
    Platform::Animator* controlled = animator.Get();
    if (Active())
    {
        if (controlAnimatorActivation && controlled)
        {
            controlled->SetEnabled(true);
        }
        if (controlSceneObjectActivation)
        {
            GetSceneObject().SetActive(true);
        }
        return;
    }
    // Without a running animator nothing closes, and no deactivation end ever comes.
    if (controlled && controlled->IsActiveAndEnabled())
    {
        controlled->SetTrigger(deactiveTriggerName);
    }
}

void ActivationController_Animator::OnDeactivationEnd()
{
    if (Platform::Animator* controlled = animator.Get(); controlled && controlAnimatorActivation)
    {
        controlled->SetEnabled(false);
    }
    if (controlSceneObjectActivation)
    {
        GetSceneObject().SetActive(false);
    }
}

} // namespace UniActivation
