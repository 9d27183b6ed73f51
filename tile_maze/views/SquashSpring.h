#pragma once
// The squash and stretch spring of the ball views, stepped once per frame after every update from
// the ball's position. A frame without time (a time scale of 0) is skipped, so no velocity is ever
// divided by zero.

#include "platform/math/Vector3.h"

struct SquashSpringValues
{
    float Strength{15.0f};
    // Applied once per frame, not per second.
    float Dampening{0.3f};
    float VelocityStretch{0.02f};

    friend bool operator==(const SquashSpringValues&, const SquashSpringValues&) = default;
};

struct SquashSpring
{
    float _squash{0.0f};
    float _squashVelocity{0.0f};
    Platform::Vector3 _lastPosition{};
    bool firstUpdate{true};
    bool _ballDirectionHorizontal{false};

    // The velocity this step measured (zero on the first step).
    Platform::Vector3 Step(const SquashSpringValues& values, Platform::Vector3 position, float deltaTime);
};
