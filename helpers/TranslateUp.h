#pragma once
// Drifts its object along its own up axis by moveUpPower world units every frame (per frame, not
// per second).

#include "platform/core/Component.h"

class TranslateUp : public Platform::Behaviour
{
public:
    float moveUpPower{0.1f};

    void OnFrame() override;
};
