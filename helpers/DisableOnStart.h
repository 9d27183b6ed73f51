#pragma once
// Deactivates its object at its first update (authored visible, hidden in play).

#include "platform/core/Component.h"

class DisableOnStart : public Platform::Behaviour
{
public:
    void OnStarted() override;
};
