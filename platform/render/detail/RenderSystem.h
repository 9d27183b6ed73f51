#pragma once
// Steps what the drawing model animates: animators and particle systems in the tween phase (game
// or real time as each asks), trails after the late-frame hooks.

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/detail/LiveList.h"

namespace Platform
{
class Animator;
class ParticleSystem;
class TrailRenderer;
} // namespace Platform

namespace Platform::RenderDetail
{

class RenderSystem final : public RuntimeSystem
{
public:
    // Registers itself with the runtime on first use.
    static RenderSystem& Get();

    void Track(Animator& animator);
    void Track(ParticleSystem& system);
    void Track(TrailRenderer& trail);
    // Shared by the particle systems; seeded the same after every reset.
    RandomGenerator& Random() { return m_random; }

    void OnAdvanceTweens(float delta, float unscaledDelta) override;
    void OnDraw() override;
    void OnReset() override;

    static constexpr std::uint32_t SEED = 0x5EED1234u;

private:
    LiveList<Animator> m_animators;
    LiveList<ParticleSystem> m_particles;
    LiveList<TrailRenderer> m_trails;
    RandomGenerator m_random{SEED};
};

} // namespace Platform::RenderDetail
