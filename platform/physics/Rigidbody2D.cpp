/*
 * Keeps a 2D body's settings in its own fields and mirrors them to a Box2D body while m_body is
 * set. Enabling registers it with the 2D world and disabling takes it out; without m_body,
 * settings are just stored and readers fall back to fields, the transform or zero. Numbers given
 * to setters pass through Accept first, so a non-finite value changes nothing. Angles are degrees
 * on this side and radians in Box2D. MovePosition and MoveRotation leave targets in m_body,
 * whereas SetPosition and SetRotation act at once.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/detail/Convert2D.h"
#include "platform/physics/detail/PhysicsWorld2D.h"

namespace Platform
{

using Detail::FromB2;
using Detail::PhysicsWorld2D;
using Detail::ToB2;

namespace
{
// Non-finite values would corrupt the physics world: refused with a log line.
bool Accept(Vector2 v, const char* what)
{
    if (std::isfinite(v.x) && std::isfinite(v.y))
    {
        return true;
    }
    Log::Error(std::string("A rigidbody ") + what + " must be finite; the value was ignored.");
    return false;
}

bool Accept(float value, const char* what)
{
    if (std::isfinite(value))
    {
        return true;
    }
    Log::Error(std::string("A rigidbody ") + what + " must be finite; the value was ignored.");
    return false;
}

} // namespace

Rigidbody2D::~Rigidbody2D()
{
    if (m_body)
    {
        PhysicsWorld2D::Get().RemoveBody(*this, false);
    }
}

void Rigidbody2D::OnEnabled()
{
    PhysicsWorld2D::Get().AddBody(*this);
}

void Rigidbody2D::OnDisabled()
{
    if (m_body)
    {
        PhysicsWorld2D::Get().RemoveBody(*this);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type)
{
    // An unchanged type returns early, so live contacts are not ended for nothing.
    if (type == m_type)
    {
        return;
    }
    m_type = type;
    if (m_body)
    {
        PhysicsWorld2D& world = PhysicsWorld2D::Get();
        // Box2D ends the body's contacts; they begin again in the next step.
        world.Change(
            [&]
            {
                // SetType makes Box2D recompute the mass from the fixtures, so UpdateMass has to
                // come after it.
                m_body->body->SetType(ToB2(type));
                world.UpdateMass(*m_body);
            });
    }
}

// False gives a dynamic body whatever the type was before.
void Rigidbody2D::SetIsKinematic(bool kinematic)
{
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated)
{
    if (simulated == m_simulated)
    {
        return;
    }
    m_simulated = simulated;
    if (m_body)
    {
        PhysicsWorld2D::Get().Change([&] { m_body->body->SetEnabled(simulated); });
    }
}

Vector2 Rigidbody2D::Position() const
{
    if (m_body)
    {
        return FromB2(m_body->body->GetPosition());
    }
    const Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position)
{
    if (!Accept(position, "position"))
    {
        return;
    }
    Transform& transform = GetTransform();
    transform.SetPosition({position.x, position.y, transform.Position().z});
    if (m_body)
    {
        // Transform and body are written together, so Position gives the new value at once with or
        // without a body.
        m_body->body->SetTransform(ToB2(position), m_body->body->GetAngle());
        PhysicsWorld2D::Get().MarkSynced(*m_body);
    }
}

float Rigidbody2D::Rotation() const
{
    if (m_body)
    {
        return m_body->body->GetAngle() * Mathf::RAD2DEG;
    }
    return GetTransform().EulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees)
{
    if (!Accept(degrees, "rotation"))
    {
        return;
    }
    Transform& transform = GetTransform();
    // Only the turn about z belongs to 2D; the x and y angles are put back as they were.
    const Vector3 euler = transform.EulerAngles();
    transform.SetEulerAngles({euler.x, euler.y, degrees});
    if (m_body)
    {
        m_body->body->SetTransform(m_body->body->GetPosition(), degrees * Mathf::DEG2RAD);
        PhysicsWorld2D::Get().MarkSynced(*m_body);
    }
}

Vector2 Rigidbody2D::Velocity() const
{
    return m_body ? FromB2(m_body->body->GetLinearVelocity()) : m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity)
{
    if (!Accept(velocity, "velocity"))
    {
        return;
    }
    m_velocity = velocity;
    if (m_body)
    {
        m_body->body->SetLinearVelocity(ToB2(velocity));
    }
}

float Rigidbody2D::AngularVelocity() const
{
    return m_body ? m_body->body->GetAngularVelocity() * Mathf::RAD2DEG : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    if (!Accept(degreesPerSecond, "angular velocity"))
    {
        return;
    }
    // A body that may not turn keeps still (Box2D would still integrate a set speed).
    m_angularVelocity = FreezeRotation() ? 0.0f : degreesPerSecond;
    if (m_body)
    {
        // Sends the stored value, not the argument, so a frozen rotation stays at zero.
        m_body->body->SetAngularVelocity(m_angularVelocity * Mathf::DEG2RAD);
    }
}

void Rigidbody2D::SetGravityScale(float scale)
{
    if (!Accept(scale, "gravity scale"))
    {
        return;
    }
    m_gravityScale = scale;
    if (m_body)
    {
        m_body->body->SetGravityScale(scale);
        // Box2D does not integrate a sleeping body, so without waking it the new scale would have
        // no effect until something else did.
        m_body->body->SetAwake(true);
    }
}

float Rigidbody2D::Mass() const
{
    // Box2D reports zero mass for static and kinematic bodies, so those return the stored one.
    if (m_body && m_type == RigidbodyType2D::Dynamic)
    {
        return m_body->body->GetMass();
    }
    return m_mass;
}

void Rigidbody2D::SetMass(float mass)
{
    if (!Accept(mass, "mass"))
    {
        return;
    }
    // A dynamic body needs positive mass, so 0 or -5 becomes 0.0001.
    m_mass = std::fmax(mass, 0.0001f);
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass)
{
    m_useAutoMass = autoMass;
    ApplyMass();
}

void Rigidbody2D::ApplyMass()
{
    if (m_body)
    {
        PhysicsWorld2D::Get().UpdateMass(*m_body);
    }
}

void Rigidbody2D::SetDrag(float drag)
{
    if (!Accept(drag, "drag"))
    {
        return;
    }
    // Negative damping would speed the body up, so it is raised to 0.
    m_drag = std::fmax(drag, 0.0f);
    if (m_body)
    {
        m_body->body->SetLinearDamping(m_drag);
    }
}

void Rigidbody2D::SetAngularDrag(float drag)
{
    if (!Accept(drag, "angular drag"))
    {
        return;
    }
    m_angularDrag = std::fmax(drag, 0.0f);
    if (m_body)
    {
        m_body->body->SetAngularDamping(m_angularDrag);
    }
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode)
{
    m_collisionDetection = mode;
    if (m_body)
    {
        // Box2D also checks a bullet body continuously against other dynamic bodies, so a fast one
        // does not pass through them between steps.
        m_body->body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
    }
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode)
{
    m_sleepMode = mode;
    ApplySleepSettings();
}

void Rigidbody2D::ApplySleepSettings()
{
    if (m_body)
    {
        // Forbidding sleep also wakes a body that is asleep.
        m_body->body->SetSleepingAllowed(m_sleepMode != RigidbodySleepMode2D::NeverSleep);
    }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints)
{
    m_constraints = constraints;
    if (m_body)
    {
        // Box2D recomputes its own mass here; ours goes back on top.
        m_body->body->SetFixedRotation(FreezeRotation());
        ApplyMass();
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze)
{
    const auto bits = static_cast<std::uint8_t>(m_constraints);
    const auto flag = static_cast<std::uint8_t>(RigidbodyConstraints2D::FreezeRotation);
    // Sets or clears the one flag and leaves the other constraint bits as they were.
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | flag : bits & ~flag));
}

Vector2 Rigidbody2D::CenterOfMass() const
{
    return m_body ? FromB2(m_body->body->GetLocalCenter()) : Vector2{};
}

Vector2 Rigidbody2D::WorldCenterOfMass() const
{
    return m_body ? FromB2(m_body->body->GetWorldCenter()) : Position();
}

float Rigidbody2D::Inertia() const
{
    if (!m_body)
    {
        return 0.0f;
    }
    const b2Body& body = *m_body->body;
    // Box2D gives inertia about the body's origin; subtracting mass times the squared centre
    // distance moves it to the centre of mass. With 20 reported, mass 2 and centre (3, 0), the
    // result is 20 - 2 * 9 = 2.
    return body.GetInertia() - body.GetMass() * b2Dot(body.GetLocalCenter(), body.GetLocalCenter());
}

bool Rigidbody2D::IsAwake() const
{
    return m_body && m_body->body->IsAwake();
}

void Rigidbody2D::WakeUp()
{
    if (m_body)
    {
        m_body->body->SetAwake(true);
    }
}

void Rigidbody2D::Sleep()
{
    if (m_body)
    {
        m_body->body->SetAwake(false);
    }
}

void Rigidbody2D::MovePosition(Vector2 position)
{
    if (!Accept(position, "position"))
    {
        return;
    }
    // With no body there is nothing to hold a target, so the move happens at once.
    if (!m_body)
    {
        SetPosition(position);
        return;
    }
    // Only noted here: the pose does not change yet, and a second call before the target is used
    // replaces the first.
    m_body->moveTo = true;
    m_body->moveTarget = ToB2(position);
}

void Rigidbody2D::MoveRotation(float degrees)
{
    if (!Accept(degrees, "rotation"))
    {
        return;
    }
    if (!m_body)
    {
        SetRotation(degrees);
        return;
    }
    m_body->rotateTo = true;
    m_body->rotateTarget = degrees * Mathf::DEG2RAD;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode)
{
    // Without a body the force is dropped silently, not kept for later.
    if (!m_body || !Accept(force, "force"))
    {
        return;
    }
    if (mode == ForceMode2D::Impulse)
    {
        // An impulse changes velocity immediately, by force / mass: 10 on mass 2 adds 5. A force
        // instead builds up until the next step and acts over its duration. The true argument
        // wakes a sleeping body.
        m_body->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
    else
    {
        m_body->body->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode)
{
    if (m_body && Accept(force, "force"))
    {
        // GetWorldVector rotates without translating: on a body turned 90 degrees, (1, 0) becomes
        // (0, 1).
        AddForce(FromB2(m_body->body->GetWorldVector(ToB2(force))), mode);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode)
{
    if (!m_body || !Accept(force, "force") || !Accept(position, "position"))
    {
        return;
    }
    if (mode == ForceMode2D::Impulse)
    {
        // The position is a world point; a push off the centre of mass also spins the body.
        m_body->body->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    }
    else
    {
        m_body->body->ApplyForce(ToB2(force), ToB2(position), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode)
{
    if (!m_body || !Accept(torque, "torque"))
    {
        return;
    }
    if (mode == ForceMode2D::Impulse)
    {
        m_body->body->ApplyAngularImpulse(torque, true);
    }
    else
    {
        m_body->body->ApplyTorque(torque, true);
    }
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 point) const
{
    // Includes the spin's share at that world point: at 2 radians per second, a point 3 units
    // right of the centre of mass gains (0, 6). Without a body the spin is left out.
    return m_body ? FromB2(m_body->body->GetLinearVelocityFromWorldPoint(ToB2(point))) : m_velocity;
}

int Rigidbody2D::AttachedColliderCount() const
{
    return m_body ? static_cast<int>(m_body->colliders.size()) : 0;
}

} // namespace Platform
