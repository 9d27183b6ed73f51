/*
 * Follows pooled particle effects from spawn to return, using small effects with a root and a
 * child system. The player counts down the longest duration and then hands its object back to the
 * pool; playing again restarts the countdown, and stopping ends it at once. Time moves only when a
 * test steps frames, so the expected times are given with a tolerance in frames. Sounds are
 * counted through the silent audio backend.
 */
#include <gtest/gtest.h>

#include <string>

#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/framework/pool/ParticleSystemPlayer.h"
#include "brick/framework/sound/SoundManager.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestScene.h"

namespace
{
using Platform::Handle;
using Platform::ParticleSystem;
using Platform::SceneObject;
using Platform::Testing::StepFrames;
using Qel::ObjectPoolManager;
using Qel::ParticleSystemPlayer;

// Game seconds per step. The tolerances below are multiples of it, since a return can only happen
// on a frame.
constexpr float FRAME = 0.1f;
constexpr std::string_view BURST_PATH = "Test/Burst";
constexpr std::string_view FLASH_PATH = "Test/Flash";
constexpr std::string_view SOUND = "burst";

ParticleSystem* AddSystem(SceneObject& object, float duration)
{
    return object.AddComponentWith<ParticleSystem>(
        [duration](ParticleSystem& system)
        {
            system.Main().duration = duration;
            // A looping system would have no end for the countdown to wait for.
            system.Main().loop = false;
        });
}

// An effect whose root system lasts `rootSeconds` and whose child system lasts `childSeconds`;
// only the root system is tinted.
SceneObject* BuildEffect(float rootSeconds, float childSeconds)
{
    SceneObject* root = SceneObject::Create("Burst");
    ParticleSystem* tinted = AddSystem(*root, rootSeconds);
    AddSystem(*SceneObject::Create("Sparks", &root->GetTransform()), childSeconds);
    root->AddComponentWith<ParticleSystemPlayer>(
        [tinted](ParticleSystemPlayer& player)
        {
            player.m_coloringTargets = {tinted};
            // Carries the name that Sounds() counts by; the two must stay the same.
            player.m_sfxClip = Platform::AudioClip::Create(SOUND, 0.2f);
        });
    return root;
}

class ParticleSystemPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The child outlasts the root, so a return after about 1.2 seconds and not 0.5 shows that
        // all systems are considered.
        Platform::Resources::RegisterTemplate(BURST_PATH, [] { return BuildEffect(0.5f, 1.2f); });
        Platform::Resources::RegisterTemplate(FLASH_PATH, [] { return BuildEffect(0.0f, 0.0f); });
        burst = Platform::Resources::LoadTemplate(BURST_PATH);
    }

    // The template's only instance; a spawn leaves it under its group.
    static SceneObject& OnlyInstance(const SceneObject& tmpl)
    {
        // Nothing is checked for null here: the template must have been spawned, and with more
        // than one instance child 0 might be the wrong one.
        return ObjectPoolManager::Instance()
            ->FindCache(tmpl)
            ->Group()
            ->GetTransform()
            .GetChild(0)
            ->GetSceneObject();
    }
    static SceneObject* SpawnFx(const SceneObject* tmpl)
    {
        ObjectPoolManager::InstantiateVfx(tmpl, {1.0f, 2.0f, 0.0f});
        return &OnlyInstance(*tmpl);
    }

    // Game seconds until the effect is inactive again.
    static float SecondsUntilBack(SceneObject& effect)
    {
        // The loop also ends if the effect is destroyed and not returned, since the handle then
        // turns empty.
        const Handle<SceneObject> h(effect);
        const float start = Platform::Time::GameTime();
        // At most 100 frames, or 10 game seconds, so an effect that never goes back fails the time
        // check and does not hang the test.
        for (int i = 0; i < 100 && h && h->IsActiveSelf(); ++i)
        {
            StepFrames(1, FRAME);
        }
        return Platform::Time::GameTime() - start;
    }

    static int Sounds()
    {
        return Platform::SilentAudioBackend::Instance().Count(Platform::AudioEventKind::Started, SOUND);
    }

    SceneObject* burst{nullptr};
};

TEST_F(ParticleSystemPlayerTest, GoesBackAfterTheLongestSystemAndAReplayRestartsTheCountdown)
{
    SceneObject* fx = SpawnFx(burst);
    EXPECT_EQ(fx->GetTransform().Position(), Platform::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(fx->GetComponent<ParticleSystemPlayer>()->IsPlaying());
    // Accepts 1.05 to 1.35 seconds, which leaves room for a frame more or less but not for the
    // root's 0.5.
    EXPECT_NEAR(SecondsUntilBack(*fx), 1.2f, 1.5f * FRAME);
    EXPECT_EQ(fx->GetTransform().Parent(),
              &ObjectPoolManager::Instance()->FindCache(*burst)->Group()->GetTransform());

    ASSERT_EQ(SpawnFx(burst), fx) << "reused";
    // Nine frames use up 0.9 of the 1.2 seconds. Without a restart by Play the effect would be
    // back after about 0.3, well outside the tolerance.
    StepFrames(9, FRAME);
    fx->GetComponent<ParticleSystemPlayer>()->Play();
    EXPECT_NEAR(SecondsUntilBack(*fx), 1.2f, 1.5f * FRAME);
}

TEST_F(ParticleSystemPlayerTest, AnEffectOfNoDurationGoesBackAtOnce)
{
    SceneObject* fx = SpawnFx(Platform::Resources::LoadTemplate(FLASH_PATH));
    EXPECT_TRUE(fx->IsActiveSelf());
    EXPECT_LE(SecondsUntilBack(*fx), 2.0f * FRAME);
    EXPECT_EQ(ObjectPoolManager::Instance()->ActivatedCount(), 0);
}

TEST_F(ParticleSystemPlayerTest, AColouredSpawnTintsItsTargetsAndSoundsOnce)
{
    // The sound manager is set up before the spawn so that it is ready when the effect starts.
    SceneObject* soundRoot = SceneObject::Create("Sound");
    SceneObject* fxRoot = SceneObject::Create("Fx", &soundRoot->GetTransform());
    soundRoot
        ->AddComponentWith<Qel::Sound::SoundManager>(
            [fxRoot](Qel::Sound::SoundManager& sound)
            {
                sound.m_fxGroupRoot = &fxRoot->GetTransform();
                sound.m_maxFxBuffer = 4;
            })
        ->Initialize(nullptr);

    const Platform::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    ObjectPoolManager::InstantiateVfxWithColor(burst, {}, red);
    SceneObject* fx = &OnlyInstance(*burst);
    EXPECT_EQ(fx->GetComponent<ParticleSystem>()->Main().startColor, red);
    EXPECT_EQ(
        fx->GetTransform().GetChild(0)->GetSceneObject().GetComponent<ParticleSystem>()->Main().startColor,
        Platform::Color::White())
        << "not a colouring target";
    EXPECT_EQ(Sounds(), 1) << "made, activated and tinted in one frame: one sound";

    // Waits until the effect is idle again, so the next spawn reuses it and has to add exactly one
    // more sound.
    SecondsUntilBack(*fx);
    ObjectPoolManager::InstantiateVfxWithColor(burst, {}, red);
    EXPECT_EQ(Sounds(), 2);
}

TEST_F(ParticleSystemPlayerTest, StopSendsAPlayingEffectBackAndLeavesAnIdleOneAlone)
{
    SceneObject* fx = SpawnFx(burst);
    auto* player = fx->GetComponent<ParticleSystemPlayer>();
    // No frame is stepped before the checks, so the return has to happen within the call.
    player->Stop();
    EXPECT_FALSE(fx->IsActiveSelf());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(fx->GetComponent<ParticleSystem>()->IsStopped());

    // Begun after the first Stop. A second return of the same object would log a "Not managed
    // object" line here.
    Platform::LogCapture capture;
    player->Stop();
    EXPECT_TRUE(capture.Lines().empty()) << "an idle effect is not returned again";
}

TEST_F(ParticleSystemPlayerTest, AnEffectNotFromThePoolIsDestroyedOnlyWhileAPoolLives)
{
    // Copied straight from the template, so it belongs to no cache, and no manager exists yet.
    const Handle<SceneObject> loose(SceneObject::Instantiate(*burst));
    // Two seconds, well past the 1.2 the effect lasts.
    StepFrames(20, FRAME);
    ASSERT_TRUE(loose) << "no pool manager: it stays";
    EXPECT_TRUE(loose->IsActiveSelf());

    // Spawned only to bring a manager to life; the instance itself is not used.
    ObjectPoolManager::InstantiateWithPool(burst);
    Platform::LogCapture capture;
    // The first countdown has run out, so the effect must be played again to reach its end a
    // second time. Now the pool receives it, logs it as a stranger and destroys it.
    loose->GetComponent<ParticleSystemPlayer>()->Play();
    StepFrames(20, FRAME);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(capture.Contains("Not managed object - Burst"));
}

} // namespace
