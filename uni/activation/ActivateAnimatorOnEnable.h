#pragma once
// Switches an animator on whenever this component is enabled; without one set, it takes the
// animator on its own object (and keeps it).

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Animator.h"

namespace UniActivation
{

struct ActivateAnimatorOnEnableValues
{
    Platform::Handle<Platform::Animator> animator;

    friend bool operator==(const ActivateAnimatorOnEnableValues&,
                           const ActivateAnimatorOnEnableValues&) = default;
};

class ActivateAnimatorOnEnable : public Platform::Behaviour, public ActivateAnimatorOnEnableValues
{
public:
    ActivateAnimatorOnEnable() = default;
    ActivateAnimatorOnEnable(const ActivateAnimatorOnEnable& other)
        : Platform::Behaviour(other), ActivateAnimatorOnEnableValues(other)
    {
    }

    void OnEnabled() override;
};

} // namespace UniActivation
