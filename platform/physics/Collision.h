#pragma once
// What a 3D collision callback would receive. The 3D subset has no collision response and sends
// only trigger callbacks; the type exists so behaviours can declare the collision hooks.

#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Platform
{

struct ContactPoint
{
    Vector3 point{};
    Vector3 normal{};
    float separation{0.0f};
};

struct Collision
{
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;
    Vector3 relativeVelocity{};
    std::vector<ContactPoint> contacts;
};

} // namespace Platform
