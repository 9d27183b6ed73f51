#pragma once
// Switches an animator on whenever this component is enabled; without one set, it takes the
// animator on its own object (and keeps it).

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Animator.h"

namespace UniActivation
{

class ActivateAnimatorOnEnable : public Platform::Behaviour
{
public:
    Platform::Handle<Platform::Animator> animator;

    void OnEnabled() override;
};

} // namespace UniActivation
