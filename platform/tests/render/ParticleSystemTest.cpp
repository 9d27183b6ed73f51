/*
 * Checks when particles are born, move and die by running frames of 1/60 s and counting those that
 * remain. Burst builds a system that waits to be started, so a test can still change its settings
 * before calling Play or Emit. Emitting, playing and being alive are separate states: a system
 * that has stopped emitting stays alive until its last particle is gone.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

using namespace Platform;

namespace
{
void Frames(int n)
{
    Runner::Step(n, 1.0f / 60.0f);
}

// Returns a system that emits 5 particles at time 0 and 20 a second for half a second, each living
// 1 s. The scene object owns it. Given a parent, it becomes a child that the parent's Play and
// Stop also reach.
ParticleSystem& Burst(const char* name, Transform* parent = nullptr)
{
    SceneObject* o = SceneObject::Create(name, parent);
    return *o->AddComponentWith<ParticleSystem>(
        [](ParticleSystem& p)
        {
            p.Main().duration = 0.5f;
            p.Main().loop = false;
            p.Main().playOnAwake = false;
            p.Main().startLifetime = 1.0f;
            p.Emission().rateOverTime = 20.0f;
            p.Emission().bursts.push_back({0.0f, 5});
        });
}
} // namespace

TEST(ParticleSystemTest, EmitsWhilePlayingThenDiesAfterItsLastParticle)
{
    ParticleSystem& p = Burst("hit");
    EXPECT_FALSE(p.IsAlive());
    p.Play();
    Frames(1);
    EXPECT_EQ(p.ParticleCount(), 5) << "the burst at time 0";
    Frames(29); // 0.5 s: emission over, 5 + 20 * 0.5 emitted
    EXPECT_EQ(p.ParticleCount(), 15);
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsAlive());
    EXPECT_TRUE(p.IsPlaying());
    // That makes 92 frames, about 1.53 s, just past the 1.5 s at which the last particles die.
    Frames(62); // the last ones were born at 0.5 s and live 1 s
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_FALSE(p.IsAlive());
    EXPECT_FALSE(p.IsPlaying());
}

TEST(ParticleSystemTest, ParticlesFlyAtTheStartSpeedInTheStartColour)
{
    ParticleSystem& p = Burst("spark");
    p.Main().startSpeed = 3.0f;
    p.Main().startColor = Color::Red();
    p.Emit(4);
    EXPECT_EQ(p.ParticleCount(), 4) << "emit works on a stopped system";
    Frames(30);
    for (const Particle& particle : p.Particles())
    {
        // 30 frames are 0.5 s, at speed 3 a path of 1.5. Only the distance is checked, so the
        // direction does not matter.
        EXPECT_NEAR(particle.position.Magnitude(), 1.5f, 1e-3f);
        EXPECT_EQ(particle.color, Color::Red());
    }
}

TEST(ParticleSystemTest, StopWithChildrenStopsTheWholeEffect)
{
    ParticleSystem& parent = Burst("effect");
    ParticleSystem& child = Burst("sparks", &parent.GetTransform());
    parent.Main().loop = true;
    child.Main().loop = true;
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    Frames(10);
    parent.Stop();
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_TRUE(parent.IsAlive()) << "stopped, but particles remain";
    const int left = child.ParticleCount();
    Frames(5);
    // Only 15 frames have run, far less than the lifetime of 1 s, so no particle has died and any
    // change would come from new ones.
    EXPECT_EQ(child.ParticleCount(), left) << "no new particles";
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive());
}

TEST(ParticleSystemTest, LoopingSystemKeepsEmittingAndPauseHoldsIt)
{
    ParticleSystem& p = Burst("smoke");
    p.Main().loop = true;
    p.Main().startLifetime = 0.2f;
    p.Play();
    Frames(120);
    EXPECT_TRUE(p.IsEmitting());
    EXPECT_GT(p.ParticleCount(), 0);
    p.Pause();
    const float time = p.PlaybackTime();
    const int count = p.ParticleCount();
    // These 0.5 s are longer than the 0.2 s lifetime, so the count only holds if a pause stops
    // ageing as well as emission.
    Frames(30);
    EXPECT_FLOAT_EQ(p.PlaybackTime(), time);
    EXPECT_EQ(p.ParticleCount(), count);
    p.Play();
    EXPECT_TRUE(p.IsPlaying());
}

TEST(ParticleSystemTest, PlaysOnAwakeWhenItsObjectIsActivatedAndClearsWhenDeactivated)
{
    SceneObject* o = SceneObject::Create("painted");
    // Inactive before the component is added, so that play on awake has to wait for the activation
    // below.
    o->SetActive(false);
    ParticleSystem* p = o->AddComponent<ParticleSystem>();
    EXPECT_FALSE(p->IsPlaying());
    o->SetActive(true);
    EXPECT_TRUE(p->IsPlaying());
    Frames(10);
    EXPECT_GT(p->ParticleCount(), 0);
    o->SetActive(false);
    // Deactivating removes the particles at once, with no frame run in between.
    EXPECT_EQ(p->ParticleCount(), 0);
}

TEST(ParticleSystemTest, RunsOnGameTimeUnlessAskedForUnscaledTime)
{
    ParticleSystem& game = Burst("game");
    ParticleSystem& menu = Burst("menu");
    menu.Main().useUnscaledTime = true;
    game.Play();
    menu.Play();
    // Game time now stands still while frames go on, so only the system on unscaled time advances:
    // 30 / 60 = 0.5 s.
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(game.PlaybackTime(), 0.0f);
    EXPECT_NEAR(menu.PlaybackTime(), 0.5f, 1e-3f);
}
