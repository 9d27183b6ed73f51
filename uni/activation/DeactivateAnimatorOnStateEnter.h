#pragma once
// Put on an animator state: entering it switches the animator off.

#include "platform/render/AnimatorStateBehaviour.h"

namespace UniActivation
{

class DeactivateAnimatorOnStateEnter : public Platform::AnimatorStateBehaviour
{
public:
    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                      int layer) override;
};

} // namespace UniActivation
