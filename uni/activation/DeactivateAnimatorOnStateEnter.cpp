/*
 * Disables the animator it is handed at once, whichever layer entered the state, with no update
 * beforehand.
 */
#include "uni/activation/DeactivateAnimatorOnStateEnter.h"

#include "platform/render/Animator.h"

namespace UniActivation
{

void DeactivateAnimatorOnStateEnter::OnStateEnter(Platform::Animator& animator,
                                                  const Platform::AnimatorStateInfo&, int)
{
    animator.SetEnabled(false);
}

} // namespace UniActivation
