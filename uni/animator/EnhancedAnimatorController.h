#pragma once
// Passes parameters to an animator, with triggers that can last a single frame: a trigger set
// with `resetOnNextFrame` is reset after the frame's updates unless the animator used it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Animator.h"

namespace UniAnimator
{

struct EnhancedAnimatorControllerValues
{
    // Designer value.
    Platform::Handle<Platform::Animator> animator;
    // Triggers to reset after this frame.
    std::vector<std::string> triggerToResetNames;

    friend bool operator==(const EnhancedAnimatorControllerValues&,
                           const EnhancedAnimatorControllerValues&) = default;
};

class EnhancedAnimatorController : public Platform::Behaviour, public EnhancedAnimatorControllerValues
{
public:
    EnhancedAnimatorController() = default;
    EnhancedAnimatorController(const EnhancedAnimatorController& other)
        : Platform::Behaviour(other), EnhancedAnimatorControllerValues(other)
    {
    }

    // Each does nothing without an animator.
    void SetTrigger(std::string_view name, bool resetOnNextFrame);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);

    void OnLateFrame() override;
};

} // namespace UniAnimator
