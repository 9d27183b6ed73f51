/*
 * Steps the time-driven render components once they have registered through Track. Animators and
 * particle systems advance in the tween phase, trails in the draw phase, and inactive or disabled
 * ones are skipped but stay tracked. It also owns the random generator that particle emission
 * draws from.
 */
#include "platform/render/detail/RenderSystem.h"

#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace Platform::RenderDetail
{

RenderSystem& RenderSystem::Get()
{
    static RenderSystem s_system;
    // Registers with the runtime exactly once, on the first Get; until then the runtime has no
    // reference to this system.
    static const bool s_registered = []
    {
        Runtime::AddSystem(&s_system);
        return true;
    }();
    (void)s_registered;
    return s_system;
}

void RenderSystem::Track(Animator& animator)
{
    m_animators.Add(animator);
}
void RenderSystem::Track(ParticleSystem& system)
{
    m_particles.Add(system);
}
void RenderSystem::Track(TrailRenderer& trail)
{
    m_trails.Add(trail);
}

void RenderSystem::OnAdvanceTweens(float delta, float unscaledDelta)
{
    m_animators.ForEach(
        [delta, unscaledDelta](Animator& a)
        {
            if (a.IsActiveAndEnabled())
            {
                a.Update(a.UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : delta);
            }
        });
    m_particles.ForEach(
        [delta, unscaledDelta](ParticleSystem& s)
        {
            if (s.IsActiveAndEnabled())
            {
                // The clock is chosen per system on every step, so changing useUnscaledTime takes
                // effect at the next one.
                s.Advance(s.Main().useUnscaledTime ? unscaledDelta : delta);
            }
        });
}

void RenderSystem::OnDraw()
{
    const float delta = Time::DeltaTime();
    m_trails.ForEach(
        [delta](TrailRenderer& t)
        {
            if (t.IsActiveAndEnabled())
            {
                t.Advance(delta);
            }
        });
}

void RenderSystem::OnReset()
{
    m_animators.Clear();
    m_particles.Clear();
    m_trails.Clear();
    // Reseeding restarts the random sequence, so emission after a reset does not depend on what
    // ran before.
    m_random.Seed(SEED);
}

} // namespace Platform::RenderDetail
