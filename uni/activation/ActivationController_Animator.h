#pragma once
// A controller that opens with its animator and closes through a trigger: the closing animation is
// expected to reach a state carrying ActivationController_Animator_DeactivateAnimationEnd, which
// reports the deactivation end; then the animator and the object are switched off.

#include <string>

#include "platform/render/Animator.h"
#include "uni/activation/ActivationControllerBase.h"

namespace UniActivation
{

struct ActivationController_AnimatorValues
{
    static constexpr const char* DEFAULT_DEACTIVE_TRIGGER = "deactive";

    // Designer values.
    bool controlAnimatorActivation{true};
    bool controlSceneObjectActivation{true};
    std::string deactiveTriggerName{DEFAULT_DEACTIVE_TRIGGER};
    Platform::Handle<Platform::Animator> animator;

    friend bool operator==(const ActivationController_AnimatorValues&,
                           const ActivationController_AnimatorValues&) = default;
};

class ActivationController_Animator : public ActivationControllerBase,
                                      public ActivationController_AnimatorValues
{
public:
    ActivationController_Animator() = default;
    ActivationController_Animator(const ActivationController_Animator& other)
        : ActivationControllerBase(other), ActivationController_AnimatorValues(other)
    {
    }

    // For animation events: the closing animation is over.
    void DeactivateAnimationEnd() { NotifyRuntimeDeactivationEnd(); }

protected:
    void OnActiveChange() override;
    void OnDeactivationEnd() override;
};

} // namespace UniActivation
