#pragma once
// Brings the animator on its object up to date (a zero-time update) whenever it is enabled, so the
// first drawn frame already shows the animator's state.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Animator.h"

namespace UniAnimator
{

class ForceAnimatorUpdateOnEnable : public Platform::Behaviour
{
public:
    // Taken from its own object when created.
    Platform::Handle<Platform::Animator> animator;

    void OnCreated() override;
    void OnEnabled() override;
};

} // namespace UniAnimator
