/*
 * Plays a set of particle systems as one effect and returns the object to the pool when a
 * countdown runs out. OnCreated gathers the systems, Play starts them and sets the countdown, and
 * OnLateFrame counts it down. The countdown moves only while m_isPlaying is set, so an effect that
 * was not played is not sent back by it.
 */
#include "brick/framework/pool/ParticleSystemPlayer.h"

#include <algorithm>

#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/framework/sound/SoundManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Qel
{

void ParticleSystemPlayer::OnCreated()
{
    m_particles.clear();
    for (Platform::ParticleSystem* system :
         GetSceneObject().GetComponentsInChildren<Platform::ParticleSystem>(true))
    {
        m_particles.emplace_back(system);
    }
}

void ParticleSystemPlayer::OnEnabled()
{
    if (m_playAtEnable)
    {
        Play();
    }
}

void ParticleSystemPlayer::Play()
{
    for (const auto& handle : m_particles)
    {
        if (Platform::ParticleSystem* system = handle.Get())
        {
            // Systems of 1.5 and 3 seconds give 3, while 4 seconds left from an earlier play stay
            // 4.
            m_duration = std::max(m_duration, system->Main().duration);
            system->Play(false);
        }
    }
    // The pool's activation and a coloured play land in one frame: one sound for both.
    const std::int64_t frame = Platform::Time::FrameCount();
    if (m_sfxClip && m_soundFrame != frame)
    {
        m_soundFrame = frame;
        if (Sound::SoundManager* sound = Sound::SoundManager::Instance())
        {
            sound->PlayFx(m_sfxClip, 1.0f, Sound::Sfx::PlayMode::None, 0.0f);
        }
    }
    m_isPlaying = true;
}

void ParticleSystemPlayer::PlayWithColor(Platform::Color color)
{
    for (const auto& handle : m_coloringTargets)
    {
        if (Platform::ParticleSystem* system = handle.Get())
        {
            system->Main().startColor = color;
        }
    }
    Play();
}

void ParticleSystemPlayer::Stop()
{
    // An object already back in the pool is inactive, and returning it again would only log an
    // error.
    if (!IsActiveAndEnabled())
    {
        return;
    }
    for (const auto& handle : m_particles)
    {
        if (Platform::ParticleSystem* system = handle.Get())
        {
            system->Stop(false);
        }
    }
    m_isPlaying = false;
    ObjectPoolManager::DestroyWithPool(&GetSceneObject());
}

void ParticleSystemPlayer::OnLateFrame()
{
    if (!m_isPlaying)
    {
        return;
    }
    m_duration -= Platform::Time::DeltaTime();
    if (m_duration <= 0.0f)
    {
        // Cleared before the return, so that a later activation without a play does not resume
        // this finished countdown.
        m_isPlaying = false;
        ObjectPoolManager::DestroyWithPool(&GetSceneObject());
    }
}

} // namespace Qel
