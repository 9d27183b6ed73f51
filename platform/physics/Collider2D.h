#pragma once
// Base of the 2D colliders. A collider takes part in the physics world while it is enabled and its
// object is active in the hierarchy: as part of the nearest rigidbody on its object or a parent, or
// else as a static body of its own. Its shape follows the object's world position, rotation about z
// and lossy scale; a move of the transform from code is carried to the body before the next step or
// query. Disabling, hiding or destroying a collider that touches others sends the exit callbacks
// to both sides (not to objects on their way out): at once inside a frame, at the next step when it
// happens between frames.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace Platform
{

class Rigidbody2D;

namespace Detail
{
struct ColliderLink;
class ShapeSink2D;
class PhysicsWorld2D;
} // namespace Detail

struct Collider2DValues
{
    Vector2 m_offset{};
    float m_density{1.0f};
    bool m_isTrigger{false};
    std::shared_ptr<PhysicsMaterial2D> m_material;

    friend bool operator==(const Collider2DValues&, const Collider2DValues&) = default;
};

class Collider2D : public Component, private Collider2DValues
{
public:
    ~Collider2D() override;

    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    // A trigger reports overlaps (trigger callbacks) and never pushes anything.
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    // Mass per unit area; counts when the rigidbody takes its mass from its colliders.
    float Density() const { return m_density; }
    void SetDensity(float density);
    // Shared surface values; null means friction 0.4 and bounciness 0.
    const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    float Friction() const;
    float Bounciness() const;

    // The rigidbody this collider moves with, or null (static, or not in the world).
    Rigidbody2D* AttachedRigidbody() const;
    bool IsInWorld() const { return m_link != nullptr; }
    // World box around the shape (z from the object); zero size at the object when not in the world.
    Bounds GetBounds() const;
    bool OverlapPoint(Vector2 point) const;
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(int layerMask = -1) const;

    void OnEnabled() final;
    void OnDisabled() final;
    void OnTransformParentChanged() final;

    static constexpr float DEFAULT_FRICTION = 0.4f;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other) : Component(other), Collider2DValues(other) {}
    // Derived setters call this after changing the geometry.
    void ShapeChanged();

private:
    friend class Detail::PhysicsWorld2D;
    // The geometry in the collider's own space (offset applied, before the object's scale).
    virtual void DescribeShape(Detail::ShapeSink2D& sink) const = 0;

    Detail::ColliderLink* m_link{nullptr};

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
