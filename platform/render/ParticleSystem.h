#pragma once
// A small particle simulation: particles are emitted at a rate and in bursts while the system plays
// (for `duration` seconds, over and over when looping), fly in a straight line from the emitter
// with the start speed, fall with the gravity modifier and die after their lifetime. Game time
// drives it unless the main module asks for unscaled time.
//
// Playing, stopping, pausing and clearing take the particle systems of child objects along unless
// told otherwise. A stopped system keeps simulating the particles it has until they die; Emit
// works whether or not it plays.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Math.h"

namespace Platform
{

enum class ParticleStopBehavior
{
    StopEmitting,
    StopEmittingAndClear,
};

enum class ParticleSimulationSpace
{
    Local,
    World,
};

// The settings a designer gives the system.
struct ParticleMainModule
{
    float duration{5.0f};
    bool loop{true};
    bool playOnAwake{true};
    float startDelay{0.0f};
    float startLifetime{5.0f};
    float startSpeed{5.0f};
    float startSize{1.0f};
    Color startColor{Color::White()};
    float gravityModifier{0.0f};
    int maxParticles{1000};
    float simulationSpeed{1.0f};
    ParticleSimulationSpace simulationSpace{ParticleSimulationSpace::Local};
    bool useUnscaledTime{false};

    friend bool operator==(const ParticleMainModule&, const ParticleMainModule&) = default;
};

struct ParticleBurst
{
    float time{0.0f};
    int count{1};

    friend bool operator==(const ParticleBurst&, const ParticleBurst&) = default;
};

struct ParticleEmissionModule
{
    bool enabled{true};
    float rateOverTime{10.0f};
    std::vector<ParticleBurst> bursts;

    friend bool operator==(const ParticleEmissionModule&, const ParticleEmissionModule&) = default;
};

// Directions are spread inside a cone of this half-angle around the emitter's up axis; 180 emits
// in every direction.
struct ParticleShapeModule
{
    float angle{25.0f};

    friend bool operator==(const ParticleShapeModule&, const ParticleShapeModule&) = default;
};

struct Particle
{
    // In the emitter's space (Local) or in world space (World).
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size{1.0f};
    float remainingLifetime{0.0f};
    float startLifetime{0.0f};
};

struct ParticleSystemValues
{
    ParticleMainModule m_main;
    ParticleEmissionModule m_emission;
    ParticleShapeModule m_shape;

    friend bool operator==(const ParticleSystemValues&, const ParticleSystemValues&) = default;
};

class ParticleSystem : public Component, private ParticleSystemValues
{
public:
    static constexpr float GRAVITY = 9.81f;

    ParticleSystem() = default;
    // A copy takes the settings, not the particles or the play state.
    ParticleSystem(const ParticleSystem& other) : Component(other), ParticleSystemValues(other) {}

    ParticleMainModule& Main() { return m_main; }
    const ParticleMainModule& Main() const { return m_main; }
    ParticleEmissionModule& Emission() { return m_emission; }
    const ParticleEmissionModule& Emission() const { return m_emission; }
    ParticleShapeModule& Shape() { return m_shape; }
    const ParticleShapeModule& Shape() const { return m_shape; }

    // Starts from time 0 when stopped, resumes when paused, does nothing while playing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits at once, up to the particle limit.
    void Emit(int count);

    // Emitting, or with particles left (with children: any of them).
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsStopped() const { return m_state == State::Stopped; }
    bool IsEmitting() const { return m_state != State::Stopped && m_emitting; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Seconds into the current cycle.
    float PlaybackTime() const { return m_time; }
    const std::vector<Particle>& Particles() const { return m_particles; }

    // One simulation step; the render module calls it every frame with game or real time.
    void Advance(float deltaSeconds);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    enum class State
    {
        Stopped,
        Playing,
        Paused,
    };
    template <class F> void ForTree(bool withChildren, F&& apply);
    void EmitOne();
    void Emitting(float from, float to);

    std::vector<Particle> m_particles;
    State m_state{State::Stopped};
    bool m_emitting{false};
    float m_time{0.0f};
    float m_delayLeft{0.0f};

    friend struct Platform::DesignerAccess;
};

} // namespace Platform
