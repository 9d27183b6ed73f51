#pragma once
// Base of the 3D colliders (our own small 3D physics: rays and triggers, no collision response).
// A collider takes part while it is enabled and its object is active in the hierarchy; its shape
// follows the object's world position, rotation and lossy scale. Each step a trigger is tested
// against every other collider whose layer may collide with its own; disabling or destroying a
// collider that overlaps a trigger sends the exit callbacks.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"

namespace Platform
{

class Rigidbody;
struct RaycastHit;

namespace Detail
{
class PhysicsWorld3D;
struct Shape3D;
} // namespace Detail

struct ColliderValues
{
    Vector3 m_center{};
    bool m_isTrigger{false};

    friend bool operator==(const ColliderValues&, const ColliderValues&) = default;
};

class Collider : public Component, private ColliderValues
{
public:
    ~Collider() override;

    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 center);
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);

    // The nearest active and enabled rigidbody on the object or a parent.
    Rigidbody* AttachedRigidbody() const;
    bool IsInWorld() const { return m_index >= 0; }
    // World box around the shape.
    Bounds GetBounds() const;
    // This collider alone against the ray; a ray that starts inside does not hit.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnabled() final;
    void OnDisabled() final;

protected:
    Collider() = default;
    Collider(const Collider& other) : Component(other), ColliderValues(other) {}
    // A size or radius changed: the world works the shape out again.
    void ShapeChanged() { ++m_shapeVersion; }

private:
    friend class Detail::PhysicsWorld3D;
    // The shape in world space.
    virtual Detail::Shape3D WorldShape() const = 0;

    int m_index{-1};
    std::uint32_t m_shapeVersion{0};

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
