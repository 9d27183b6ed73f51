/*
 * Forwards the static volume and pause calls to the one AudioSystem; no listener instance stores
 * either value, so they do not depend on a listener existing.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/detail/AudioSystem.h"

namespace Platform
{

float AudioListener::Volume()
{
    return AudioDetail::AudioSystem::Get().ListenerVolume();
}
void AudioListener::SetVolume(float volume)
{
    AudioDetail::AudioSystem::Get().SetListenerVolume(volume);
}
bool AudioListener::IsPaused()
{
    return AudioDetail::AudioSystem::Get().ListenerPaused();
}
void AudioListener::SetPaused(bool paused)
{
    AudioDetail::AudioSystem::Get().SetListenerPaused(paused);
}

} // namespace Platform
