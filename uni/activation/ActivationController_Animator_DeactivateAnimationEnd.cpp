/*
 * Turns the entry into an animator state into a controller's deactivation end. The controller is
 * looked up on the animator at each entry, and without one the entry has no effect.
 */
#include "uni/activation/ActivationController_Animator_DeactivateAnimationEnd.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "uni/activation/ActivationController_Animator.h"

namespace UniActivation
{

void ActivationController_Animator_DeactivateAnimationEnd::OnStateEnter(Platform::Animator& animator,
                                                                        const Platform::AnimatorStateInfo&,
                                                                        int)
{
    if (auto* controller = animator.GetComponent<ActivationController_Animator>())
    {
        controller->NotifyRuntimeDeactivationEnd();
    }
}

} // namespace UniActivation
