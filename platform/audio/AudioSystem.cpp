/*
 * Runs the clock for sounding sources. Track adds a source by handle, OnAdvanceTweens steps it and
 * drops it once it is finished or destroyed, and listener changes go straight to the back end.
 */
#include "platform/audio/detail/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"

namespace Platform::AudioDetail
{

AudioSystem& AudioSystem::Get()
{
    static AudioSystem s_system;
    // A static initializer runs once, so the system is added to the runtime only once.
    static const bool s_registered = []
    {
        Runtime::AddSystem(&s_system);
        return true;
    }();
    (void)s_registered;
    return s_system;
}

void AudioSystem::Track(AudioSource& source)
{
    const Handle<AudioSource> handle(source);
    // A duplicate entry would advance the source twice per frame.
    if (std::find(m_sounding.begin(), m_sounding.end(), handle) == m_sounding.end())
    {
        m_sounding.push_back(handle);
    }
}

void AudioSystem::SetListenerVolume(float volume)
{
    m_listenerVolume = Mathf::Clamp01(volume);
    Backend().OnListenerChanged(m_listenerVolume, m_listenerPaused);
}

void AudioSystem::SetListenerPaused(bool paused)
{
    m_listenerPaused = paused;
    Backend().OnListenerChanged(m_listenerVolume, m_listenerPaused);
}

void AudioSystem::OnAdvanceTweens(float /*delta*/, float unscaledDelta)
{
    // Sound runs on real time. By index: a back end call may start other sources.
    for (std::size_t i = 0; i < m_sounding.size(); ++i)
    {
        AudioSource* source = m_sounding[i].Get();
        if (!source || !source->Advance(unscaledDelta))
        {
            // Only emptied here and erased after the loop, so indices stay valid while callbacks
            // append sources.
            m_sounding[i].Reset();
        }
    }
    std::erase_if(m_sounding, [](const Handle<AudioSource>& h) { return h.Id().IsNull(); });
}

void AudioSystem::OnReset()
{
    m_sounding.clear();
    // With null, Backend() falls back to the silent one.
    m_backend = nullptr;
    m_listenerVolume = 1.0f;
    m_listenerPaused = false;
    SilentAudioBackend::Instance().Clear();
}

} // namespace Platform::AudioDetail
