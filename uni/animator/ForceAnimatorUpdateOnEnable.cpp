/*
 * Looks the animator up once, at creation; if none was found then, enabling does nothing.
 */
#include "uni/animator/ForceAnimatorUpdateOnEnable.h"

#include "platform/core/SceneObject.h"

namespace UniAnimator
{

void ForceAnimatorUpdateOnEnable::OnCreated()
{
    animator = GetComponent<Platform::Animator>();
}

void ForceAnimatorUpdateOnEnable::OnEnabled()
{
    if (animator)
    {
        animator->Update(0.0f);
    }
}

} // namespace UniAnimator
