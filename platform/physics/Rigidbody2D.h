#pragma once
// A 2D rigid body. While enabled on an active object it carries every collider on its object and on
// children without a rigidbody of their own. Before each step a transform moved from code teleports
// the body; after the step a moving body writes its position and its rotation about z back to the
// transform (z and any tilt of the transform are kept). Angles are degrees, angular speeds degrees per
// second, lengths world units.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Vector2.h"

namespace Platform
{

namespace Detail
{
struct Body2D;
class PhysicsWorld2D;
} // namespace Detail

enum class RigidbodyType2D
{
    Dynamic,
    Kinematic,
    Static,
};

enum class CollisionDetectionMode2D
{
    Discrete,
    // Swept against other moving bodies too, so fast bodies do not pass through each other.
    Continuous,
};

enum class RigidbodySleepMode2D
{
    NeverSleep,
    StartAwake,
    StartAsleep,
};

// Kept for the drawing side; the physics steps are not interpolated.
enum class RigidbodyInterpolation2D
{
    None,
    Interpolate,
    Extrapolate,
};

enum class ForceMode2D
{
    Force,
    Impulse,
};

enum class RigidbodyConstraints2D : std::uint8_t
{
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b)
{
    return static_cast<RigidbodyConstraints2D>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag)
{
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) ==
           static_cast<std::uint8_t>(flag);
}

struct Rigidbody2DValues
{
    RigidbodyType2D m_type{RigidbodyType2D::Dynamic};
    bool m_simulated{true};
    bool m_useAutoMass{false};
    float m_mass{1.0f};
    float m_gravityScale{1.0f};
    float m_drag{0.0f};
    float m_angularDrag{0.05f};
    CollisionDetectionMode2D m_collisionDetection{CollisionDetectionMode2D::Discrete};
    RigidbodySleepMode2D m_sleepMode{RigidbodySleepMode2D::StartAwake};
    RigidbodyInterpolation2D m_interpolation{RigidbodyInterpolation2D::None};
    RigidbodyConstraints2D m_constraints{RigidbodyConstraints2D::None};

    friend bool operator==(const Rigidbody2DValues&, const Rigidbody2DValues&) = default;
};

class Rigidbody2D final : public Component, private Rigidbody2DValues
{
public:
    Rigidbody2D() = default;
    // Copies the settings; the copy starts at rest.
    Rigidbody2D(const Rigidbody2D& other) : Component(other), Rigidbody2DValues(other) {}
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return m_type; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return m_type == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);
    // An unsimulated body and its colliders take no part in anything.
    bool Simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);

    // Position and rotation of the body (a transform moved from code reaches the body at the next
    // step or query); setting them moves the body and its transform at once.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    // Without auto mass the body has this mass whatever its colliders' densities.
    float Mass() const;
    void SetMass(float mass);
    bool UseAutoMass() const { return m_useAutoMass; }
    void SetUseAutoMass(bool autoMass);
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    CollisionDetectionMode2D CollisionDetection() const { return m_collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);
    RigidbodySleepMode2D SleepMode() const { return m_sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    RigidbodyInterpolation2D Interpolation() const { return m_interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D interpolation) { m_interpolation = interpolation; }
    RigidbodyConstraints2D Constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool FreezeRotation() const { return HasFlag(m_constraints, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    // Centre of mass in the body's own frame, and in the world.
    Vector2 CenterOfMass() const;
    Vector2 WorldCenterOfMass() const;
    float Inertia() const;

    bool IsAwake() const;
    void WakeUp();
    // Stops the body (velocities to zero) until something wakes it.
    void Sleep();

    // Moves the body to the target during the next step, pushing what it meets on the way; meant for
    // kinematic bodies.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // A force given in the body's own axes.
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Velocity of the body's material at a world point.
    Vector2 GetPointVelocity(Vector2 point) const;

    int AttachedColliderCount() const;
    bool IsInWorld() const { return m_body != nullptr; }

    void OnEnabled() final;
    void OnDisabled() final;

private:
    friend class Detail::PhysicsWorld2D;
    void ApplyMass();
    void ApplySleepSettings();

    // Held here while the body is out of the world.
    Vector2 m_velocity{};
    float m_angularVelocity{0.0f};
    Detail::Body2D* m_body{nullptr};

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
