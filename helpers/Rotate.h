#pragma once
// A loading spinner: turns about its own z axis on real time, so it keeps turning while the game
// is paused. Degrees per second; negative turns clockwise.

#include "platform/core/Component.h"

struct RotateValues
{
    float loaderRotationSpeed{-100.0f};

    friend bool operator==(const RotateValues&, const RotateValues&) = default;
};

class Rotate : public Platform::Behaviour, public RotateValues
{
public:
    Rotate() = default;
    Rotate(const Rotate& other) : Platform::Behaviour(other), RotateValues(other) {}

    void OnFrame() override;
};
