#pragma once
// A minimal 3D body: each physics step a non-kinematic body gains the global 3D gravity (when it uses
// gravity) and moves its transform by its velocity. There is no collision response; colliders on it
// and its children count as one body for triggers.

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Vector3.h"

namespace Platform
{

namespace Detail
{
class PhysicsWorld3D;
} // namespace Detail

enum class ForceMode
{
    Force,
    Acceleration,
    Impulse,
    VelocityChange,
};

struct RigidbodyValues
{
    bool m_useGravity{true};
    bool m_isKinematic{false};
    float m_mass{1.0f};
    float m_drag{0.0f};

    friend bool operator==(const RigidbodyValues&, const RigidbodyValues&) = default;
};

class Rigidbody final : public Component, private RigidbodyValues
{
public:
    Rigidbody() = default;
    // Copies the settings; the copy starts at rest.
    Rigidbody(const Rigidbody& other) : Component(other), RigidbodyValues(other) {}
    ~Rigidbody() override;

    Vector3 Velocity() const { return m_velocity; }
    void SetVelocity(Vector3 velocity);
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool use) { m_useGravity = use; }
    // A kinematic body moves only through its transform or MovePosition.
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic) { m_isKinematic = kinematic; }
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    float Drag() const { return m_drag; }
    void SetDrag(float drag);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Moves the body to the target at the next step.
    void MovePosition(Vector3 position);

    void OnEnabled() final;
    void OnDisabled() final;

private:
    friend class Detail::PhysicsWorld3D;

    Vector3 m_velocity{};
    // Accumulated until the next step: a velocity change, and an acceleration.
    Vector3 m_pendingVelocity{};
    Vector3 m_pendingAcceleration{};
    bool m_hasMoveTarget{false};
    Vector3 m_moveTarget{};
    int m_index{-1};

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
