#pragma once
// Put on an animator state: entering it switches the animator off, optionally after one zero-time
// update so that the state's first pose is applied. The update may enter the state again; that
// nested entry does nothing.

#include "platform/render/AnimatorStateBehaviour.h"

namespace UniAnimator
{

class StateMachineBehaviour_DeactivateAnimator : public Platform::AnimatorStateBehaviour
{
public:
    // Designer value.
    bool forceUpdateBeforeDeactivation{false};
    // A forced update is running.
    bool forceUpdate{false};

    StateMachineBehaviour_DeactivateAnimator() = default;
    explicit StateMachineBehaviour_DeactivateAnimator(bool updateFirst)
        : forceUpdateBeforeDeactivation(updateFirst)
    {
    }

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                      int layer) override;
};

} // namespace UniAnimator
