#pragma once
// Brings the animator on its object up to date (a zero-time update) whenever it is enabled, so the
// first drawn frame already shows the animator's state.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Animator.h"

namespace UniAnimator
{

struct ForceAnimatorUpdateOnEnableValues
{
    // Taken from its own object when created.
    Platform::Handle<Platform::Animator> animator;

    friend bool operator==(const ForceAnimatorUpdateOnEnableValues&,
                           const ForceAnimatorUpdateOnEnableValues&) = default;
};

class ForceAnimatorUpdateOnEnable : public Platform::Behaviour, public ForceAnimatorUpdateOnEnableValues
{
public:
    ForceAnimatorUpdateOnEnable() = default;
    ForceAnimatorUpdateOnEnable(const ForceAnimatorUpdateOnEnable& other)
        : Platform::Behaviour(other), ForceAnimatorUpdateOnEnableValues(other)
    {
    }

    void OnCreated() override;
    void OnEnabled() override;
};

} // namespace UniAnimator
