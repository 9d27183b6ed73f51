/*
 * Forwards parameters to the animator at once and queues the names of single-frame triggers.
 * OnLateFrame then resets the queued names and empties the queue, so each request is handled in
 * one late pass.
 */
#include "uni/animator/EnhancedAnimatorController.h"

namespace UniAnimator
{

void EnhancedAnimatorController::SetTrigger(std::string_view name, bool resetOnNextFrame)
{
    if (!animator)
    {
        return;
    }
    animator->SetTrigger(name);
    if (resetOnNextFrame)
    {
        // Stored as an owned string, since the caller's text may be gone by the late pass.
        triggerToResetNames.emplace_back(name);
    }
}

void EnhancedAnimatorController::SetBool(std::string_view name, bool value)
{
    if (animator)
    {
        animator->SetBool(name, value);
    }
}

void EnhancedAnimatorController::SetFloat(std::string_view name, float value)
{
    if (animator)
    {
        animator->SetFloat(name, value);
    }
}

void EnhancedAnimatorController::OnLateFrame()
{
    if (triggerToResetNames.empty())
    {
        return;
    }
    if (animator)
    {
        for (const std::string& name : triggerToResetNames)
        {
            animator->ResetTrigger(name);
        }
    }
    // Emptied even without an animator, so old names never reach one assigned later.
    triggerToResetNames.clear();
}

} // namespace UniAnimator
