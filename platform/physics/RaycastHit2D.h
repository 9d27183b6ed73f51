#pragma once
// Result of a 2D ray or shape cast. Reads as false when nothing was hit (or the hit collider is gone).

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Platform
{

class Transform;

struct RaycastHit2D
{
    // Where the surface was hit, and its outward normal there.
    Vector2 point{};
    Vector2 normal{};
    // Centre of the cast shape when it touches (the hit point for a ray).
    Vector2 centroid{};
    float distance{0.0f};
    // Distance over the cast's maximum distance; 0 for an unlimited cast.
    float fraction{0.0f};
    Handle<Collider2D> collider;
    Handle<Rigidbody2D> rigidbody;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Transform* GetTransform() const;
};

} // namespace Platform
