/*
 * Runs the particle simulation as a small state machine: Play, Stop and Pause only change state,
 * and Advance does the work over time. Each Advance ages and moves the live particles, uses up the
 * start delay, then walks the cycle clock and hands each stretch of it to Emitting, which turns it
 * into Emit calls. The tree-wide calls share one recursive visitor. Emission draws its random
 * numbers from the render system, which also tracks the component from OnCreated on.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/detail/RenderSystem.h"

namespace Platform
{

namespace
{
// Applies the functor to each particle system on the object, then recurses into the children. The
// functor is passed by reference so that state it gathers, such as the flag in IsAlive, survives
// the recursion. Active state is not checked here.
template <class F> void VisitTree(const SceneObject& object, F& apply)
{
    for (const auto& component : object.Components())
    {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
        {
            apply(*system);
        }
    }
    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
    {
        VisitTree(t.GetChild(i)->GetSceneObject(), apply);
    }
}
} // namespace

template <class F> void ParticleSystem::ForTree(bool withChildren, F&& apply)
{
    // Without an owner there is no tree to walk, so only this system is affected.
    if (withChildren && Owner())
    {
        VisitTree(GetSceneObject(), apply);
    }
    else
    {
        apply(*this);
    }
}

void ParticleSystem::OnCreated()
{
    RenderDetail::RenderSystem::Get().Track(*this);
}

void ParticleSystem::OnEnabled()
{
    if (m_main.playOnAwake)
    {
        // Starts this system alone; a child goes by its own playOnAwake, not its parent's.
        Play(false);
    }
}

void ParticleSystem::OnDisabled()
{
    // Clearing as well as stopping means a re-enabled system begins empty, and its next Play
    // starts at time 0.
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Play(bool withChildren)
{
    ForTree(withChildren,
            [](ParticleSystem& s)
            {
                if (s.m_state == State::Playing)
                {
                    return;
                }
                // Only a stopped system rewinds; a paused one keeps its cycle time and whatever is
                // left of its delay.
                if (s.m_state == State::Stopped)
                {
                    s.m_time = 0.0f;
                    s.m_delayLeft = s.m_main.startDelay;
                    // A negative limit is raised to 0 first, since the cast to an unsigned size
                    // would turn it into a huge reservation.
                    s.m_particles.reserve(static_cast<std::size_t>(std::max(0, s.m_main.maxParticles)));
                }
                s.m_state = State::Playing;
                s.m_emitting = true;
            });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior)
{
    ForTree(withChildren,
            [behavior](ParticleSystem& s)
            {
                // Particles left alive keep moving, because Advance returns early only for Paused.
                s.m_state = State::Stopped;
                s.m_emitting = false;
                if (behavior == ParticleStopBehavior::StopEmittingAndClear)
                {
                    s.m_particles.clear();
                }
            });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForTree(withChildren,
            [](ParticleSystem& s)
            {
                if (s.m_state == State::Playing)
                {
                    s.m_state = State::Paused;
                }
            });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForTree(withChildren, [](ParticleSystem& s) { s.m_particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    bool alive = false;
    // A paused system still counts as alive if it was emitting, even with no particles yet.
    auto test = [&alive](const ParticleSystem& s)
    { alive = alive || s.IsEmitting() || !s.m_particles.empty(); };
    if (withChildren && Owner())
    {
        VisitTree(GetSceneObject(), test);
    }
    else
    {
        test(*this);
    }
    return alive;
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
    {
        EmitOne();
    }
}

void ParticleSystem::EmitOne()
{
    // Checked per particle, so a large Emit fills up to the limit: with 990 of 1000 alive,
    // Emit(50) adds 10.
    if (static_cast<int>(m_particles.size()) >= m_main.maxParticles)
    {
        return;
    }
    RandomGenerator& random = RenderDetail::RenderSystem::Get().Random();
    // A direction inside the cone around +y, then into the chosen space.
    const float spread = Mathf::Clamp(m_shape.angle, 0.0f, 180.0f);
    // Tilt is measured from +y and turn goes around it: tilt 0 gives (0, 1, 0), tilt 90 with turn
    // 0 gives (1, 0, 0).
    const float tilt = random.Range(0.0f, spread) * Mathf::DEG2RAD;
    const float turn = random.Range(0.0f, 360.0f) * Mathf::DEG2RAD;
    Vector3 direction{Mathf::Sin(tilt) * Mathf::Cos(turn), Mathf::Cos(tilt),
                      Mathf::Sin(tilt) * Mathf::Sin(turn)};
    Vector3 origin = Vector3::Zero();
    // World particles take the emitter's position and orientation once, at birth, so moving it
    // later leaves them behind. Local ones start at zero in the emitter's space.
    if (m_main.simulationSpace == ParticleSimulationSpace::World && Owner())
    {
        origin = GetTransform().Position();
        direction = GetTransform().TransformDirection(direction);
    }
    Particle p;
    p.position = origin;
    p.velocity = direction * m_main.startSpeed;
    p.color = m_main.startColor;
    p.size = m_main.startSize;
    p.startLifetime = m_main.startLifetime;
    p.remainingLifetime = m_main.startLifetime;
    m_particles.push_back(p);
}

void ParticleSystem::Emitting(float from, float to)
{
    if (!m_emission.enabled)
    {
        return;
    }
    for (const ParticleBurst& burst : m_emission.bursts)
    {
        // The range includes its start but not its end, so a burst on the boundary between two
        // steps fires once.
        if (burst.time >= from && burst.time < to)
        {
            Emit(burst.count);
        }
    }
    // Counted from the cycle's time, so rounding never loses a particle over a cycle.
    constexpr double NUDGE = 1e-4;
    const double rate = std::max(0.0f, m_emission.rateOverTime);
    // Takes the difference of two running totals, so fractions carry over between steps. At rate
    // 10, going from 0.1 to 0.25 gives floor(2.5001) - floor(1.0001) = 1 particle.
    const int whole =
        static_cast<int>(std::floor(rate * to + NUDGE)) - static_cast<int>(std::floor(rate * from + NUDGE));
    Emit(whole);
}

void ParticleSystem::Advance(float deltaSeconds)
{
    if (m_state == State::Paused)
    {
        return;
    }
    float dt = deltaSeconds * m_main.simulationSpeed;

    // Age and move what is there first, so particles emitted now start at the emitter.
    const Vector3 gravity{0.0f, -GRAVITY * m_main.gravityModifier, 0.0f};
    for (Particle& p : m_particles)
    {
        p.remainingLifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    // A system that does not loop stays Playing after its cycle ends, until its last particle has
    // died.
    if (m_state == State::Playing && !m_emitting && m_particles.empty())
    {
        m_state = State::Stopped;
    }
    if (m_state != State::Playing || !m_emitting)
    {
        return;
    }
    // Time beyond the delay goes into the cycle: with 0.5 left and a step of 0.7, emission covers
    // the remaining 0.2.
    if (m_delayLeft > 0.0f)
    {
        const float used = std::min(m_delayLeft, dt);
        m_delayLeft -= used;
        dt -= used;
        if (m_delayLeft > 0.0f)
        {
            return;
        }
    }
    // The lower bound keeps the loop below finite: with a duration of 0 a looping system would
    // never use up dt.
    const float duration = std::max(m_main.duration, 0.0001f);
    // A long step may run over the end of more than one cycle.
    while (dt > 0.0f)
    {
        const float left = duration - m_time;
        if (dt < left)
        {
            Emitting(m_time, m_time + dt);
            m_time += dt;
            break;
        }
        // Finishes the current cycle before wrapping. With duration 5, time 4.9 and a step of 0.3,
        // this emits for 4.9 to 5, then the next pass for 0 to 0.2.
        Emitting(m_time, duration);
        dt -= left;
        if (!m_main.loop)
        {
            m_time = duration;
            m_emitting = false;
            break;
        }
        m_time = 0.0f;
    }
    // Covers a cycle that ended in this step with no particles alive, so the system need not wait
    // for another Advance.
    if (!m_emitting && m_particles.empty())
    {
        m_state = State::Stopped;
    }
}

} // namespace Platform
