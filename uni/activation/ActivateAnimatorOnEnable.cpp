/*
 * Switches an animator on at each enable; a lookup that found none is tried again at the next one.
 */
#include "uni/activation/ActivateAnimatorOnEnable.h"

#include "platform/core/SceneObject.h"

namespace UniActivation
{

void ActivateAnimatorOnEnable::OnEnabled()
{
    if (!animator)
    {
        animator = GetComponent<Platform::Animator>();
    }
    if (Platform::Animator* found = animator.Get())
    {
        found->SetEnabled(true);
    }
}

} // namespace UniActivation
