/*
 * Switches the animator off last, after the optional update.
 */
#include "uni/animator/StateMachineBehaviour_DeactivateAnimator.h"

#include "platform/render/Animator.h"

namespace UniAnimator
{

void StateMachineBehaviour_DeactivateAnimator::OnStateEnter(Platform::Animator& animator,
                                                            const Platform::AnimatorStateInfo&, int)
{
    if (forceUpdate)
    {
        return;
    }
    if (forceUpdateBeforeDeactivation)
    {
        // Raised before Update, which can call this method again; without it the nested entry
        // would start another update in turn.
        forceUpdate = true;
        animator.Update(0.0f);
        forceUpdate = false;
    }
    animator.SetEnabled(false);
}

} // namespace UniAnimator
