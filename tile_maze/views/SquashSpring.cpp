/*
 * Advances a damped spring whose rest point moves further below zero the faster the ball goes.
 */
#include "tile_maze/views/SquashSpring.h"

using Platform::Vector3;

Vector3 SquashSpring::Step(const SquashSpringValues& values, Vector3 position, float deltaTime)
{
    Vector3 velocity{};
    if (firstUpdate)
    {
        firstUpdate = false;
    }
    else
    {
        if (deltaTime <= 0.0f)
        {
            return velocity;
        }
        velocity = (position - _lastPosition) / deltaTime;
    }
    _lastPosition = position;
    if (velocity.x != 0.0f)
    {
        _ballDirectionHorizontal = true;
    }
    if (velocity.z != 0.0f)
    {
        _ballDirectionHorizontal = false;
    }
    // With default values, speed 10 pulls towards -0.2; from rest, a 0.02 s step adds -0.2 * 15 *
    // 0.02 = -0.06, damped to -0.042.
    _squashVelocity +=
        (-_squash - velocity.Magnitude() * values.VelocityStretch) * values.Strength * deltaTime;
    const float damped = _squashVelocity * (1.0f - values.Dampening);
    _squash += damped;
    _squashVelocity = damped;
    return velocity;
}
