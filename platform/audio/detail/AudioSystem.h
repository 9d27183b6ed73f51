#pragma once
// Advances the sources that sound on real time, and holds the listener's global state and the
// installed back end.

#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Runtime.h"

namespace Platform::AudioDetail
{

class AudioSystem final : public RuntimeSystem
{
public:
    // Registers itself with the runtime on first use.
    static AudioSystem& Get();

    void Track(AudioSource& source);
    AudioBackend& Backend() { return m_backend ? *m_backend : SilentAudioBackend::Instance(); }
    void Install(AudioBackend* backend) { m_backend = backend; }

    float ListenerVolume() const { return m_listenerVolume; }
    void SetListenerVolume(float volume);
    bool ListenerPaused() const { return m_listenerPaused; }
    void SetListenerPaused(bool paused);

    void OnAdvanceTweens(float delta, float unscaledDelta) override;
    void OnReset() override;

private:
    std::vector<Handle<AudioSource>> m_sounding;
    AudioBackend* m_backend{nullptr};
    float m_listenerVolume{1.0f};
    bool m_listenerPaused{false};
    bool m_advancing{false};
};

} // namespace Platform::AudioDetail
