#pragma once
// What a 2D collision callback receives. Seen from the receiving collider: `collider` is the other
// one, `otherCollider` the receiver's own; normals point from the other collider towards the
// receiver, and velocities are the receiver's minus the other's.

#include <array>

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Platform
{

class SceneObject;
class Transform;

struct ContactPoint2D
{
    Vector2 point{};
    Vector2 normal{};
    // Negative while the surfaces overlap.
    float separation{0.0f};
    Vector2 relativeVelocity{};
};

struct Collision2D
{
    static constexpr int MAX_CONTACTS = 4;

    Handle<Collider2D> collider;
    Handle<Collider2D> otherCollider;
    Handle<Rigidbody2D> rigidbody;
    Handle<Rigidbody2D> otherRigidbody;
    Vector2 relativeVelocity{};
    // Contacts as they were when the callback's event happened (none for an exit).
    int contactCount{0};
    std::array<ContactPoint2D, MAX_CONTACTS> contacts{};

    int ContactCount() const { return contactCount; }
    // Index outside 0..ContactCount()-1 reads a zero contact.
    const ContactPoint2D& GetContact(int index) const;
    // The other collider's object, or null once it is gone.
    SceneObject* GetSceneObject() const;
    Transform* GetTransform() const;
};

} // namespace Platform
