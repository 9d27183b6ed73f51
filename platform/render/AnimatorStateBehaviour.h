#pragma once
// Code attached to an animator state: told when the state is entered, on every animator update
// while it is current, and when it is left. Each animator makes its own instances from the
// controller's factories, so a behaviour may keep state of its own (never raw pointers to scene
// objects: it is handed its animator on every call).

namespace Platform
{

class Animator;
struct AnimatorStateInfo;

class AnimatorStateBehaviour
{
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

} // namespace Platform
