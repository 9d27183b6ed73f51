/*
 * Checks and stores what callers ask of a 3D body; the motion itself happens in PhysicsWorld3D.
 * Forces add up in two pending fields that the world's next step applies and clears, while a
 * velocity set here replaces the current one directly. Enabling registers the body, and disabling
 * or destroying it takes it out.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/detail/PhysicsWorld3D.h"

namespace Platform
{

using Detail::PhysicsWorld3D;

namespace
{
bool Finite(Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

Rigidbody::~Rigidbody()
{
    // The test also keeps Get from creating a world just to remove nothing from it.
    if (m_index >= 0)
    {
        PhysicsWorld3D::Get().Remove(*this);
    }
}

void Rigidbody::OnEnabled()
{
    PhysicsWorld3D::Get().Add(*this);
}

void Rigidbody::OnDisabled()
{
    if (m_index >= 0)
    {
        PhysicsWorld3D::Get().Remove(*this);
    }
}

void Rigidbody::SetVelocity(Vector3 velocity)
{
    if (Finite(velocity))
    {
        m_velocity = velocity;
    }
    else
    {
        Log::Error("A rigidbody velocity must be finite; the value was ignored.");
    }
}

void Rigidbody::SetMass(float mass)
{
    if (std::isfinite(mass))
    {
        // The floor keeps AddForce from dividing by zero.
        m_mass = std::max(mass, 0.0001f);
    }
}

void Rigidbody::SetDrag(float drag)
{
    if (std::isfinite(drag))
    {
        m_drag = std::max(drag, 0.0f);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    if (!Finite(force))
    {
        Log::Error("A force must be finite; the value was ignored.");
        return;
    }
    switch (mode)
    {
    case ForceMode::Force:
        // Scaled by dt in the step, unlike an impulse: force 10 on mass 2 gives acceleration 5, so
        // velocity grows by 0.1 at dt 0.02.
        m_pendingAcceleration += force / m_mass;
        break;
    case ForceMode::Acceleration:
        m_pendingAcceleration += force;
        break;
    case ForceMode::Impulse:
        m_pendingVelocity += force / m_mass;
        break;
    case ForceMode::VelocityChange:
        m_pendingVelocity += force;
        break;
    }
}

void Rigidbody::MovePosition(Vector3 position)
{
    if (Finite(position))
    {
        m_hasMoveTarget = true;
        m_moveTarget = position;
    }
}

} // namespace Platform
