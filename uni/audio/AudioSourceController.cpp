/*
 * Registers a controller with the audio manager and rewrites its source's mute flag, volume and
 * pitch late in each frame. Registration is tried in OnCreated, or once in OnStarted if no manager
 * existed by then.
 */
#include "uni/audio/AudioSourceController.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "uni/audio/AudioManager.h"

namespace UniAudio
{

void AudioSourceController::OnCreated()
{
    audioSource = GetSceneObject().GetComponent<Platform::AudioSource>();
    if (!audioSource)
    {
        Platform::Log::Warning("AudioSourceController on \"" + GetName() + "\" has no audio source.");
    }
    AudioManager* manager = AudioManager::Instance();
    // Remembers only that the manager was missing. A name the manager refused is not tried again
    // in OnStarted, which would warn twice.
    m_registerAtStart = manager == nullptr;
    if (manager)
    {
        manager->Register(*this);
    }
}

void AudioSourceController::OnStarted()
{
    if (!m_registerAtStart)
    {
        return;
    }
    m_registerAtStart = false;
    if (AudioManager* manager = AudioManager::Instance())
    {
        manager->Register(*this);
    }
    else
    {
        Platform::Log::Warning("AudioSourceController on \"" + GetName() + "\" found no audio manager.");
    }
}

void AudioSourceController::OnDestroyed()
{
    // The manager may be destroyed first, when there is nothing left to unregister from.
    if (AudioManager* manager = AudioManager::Instance())
    {
        manager->Unregister(*this);
    }
}

void AudioSourceController::OnLateFrame()
{
    Platform::AudioSource* source = audioSource.Get();
    if (!source)
    {
        return;
    }
    // Without a manager the source keeps its last mute flag, while volume and pitch are still
    // written.
    if (const AudioManager* manager = AudioManager::Instance())
    {
        source->SetMute(manager->Mute());
    }
    // An animated 0.5, a base of 0.8 and a scale of 1 give 0.4.
    source->SetVolume(animatedVolumePercent * notAnimatable.baseVolume * volumeScale);
    source->SetPitch(animatedPitchPercent * notAnimatable.basePitch * pitchScale);
}

} // namespace UniAudio
