#pragma once
// Put on the state a closing animation ends in: entering it reports the deactivation end of the
// ActivationController_Animator on the animator's object.

#include "platform/render/AnimatorStateBehaviour.h"

namespace UniActivation
{

class ActivationController_Animator_DeactivateAnimationEnd : public Platform::AnimatorStateBehaviour
{
public:
    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                      int layer) override;
};

} // namespace UniActivation
