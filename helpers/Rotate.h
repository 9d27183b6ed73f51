#pragma once
// A loading spinner: turns about its own z axis on real time, so it keeps turning while the game
// is paused. Degrees per second; negative turns clockwise.

#include "platform/core/Component.h"

class Rotate : public Platform::Behaviour
{
public:
    float loaderRotationSpeed{-100.0f};

    void OnFrame() override;
};
