#pragma once
// Destroys its object `time` seconds (game time) after its first update.

#include "platform/core/Component.h"

class SelfDestroy : public Platform::Behaviour
{
public:
    float time{1.0f};

    void OnStarted() override;
};
