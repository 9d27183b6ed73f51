#pragma once
// Result of a 3D ray cast. Reads as false when nothing was hit (or the hit collider is gone).

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Platform
{

class Transform;

struct RaycastHit
{
    Vector3 point{};
    Vector3 normal{};
    float distance{0.0f};
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Transform* GetTransform() const;
};

} // namespace Platform
