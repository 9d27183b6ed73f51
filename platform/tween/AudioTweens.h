#pragma once
// Tweens of audio sources for the effects library: a volume fade and a pitch glide. Kept in a
// header so the tween library needs no link to the sound library.

#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace Platform::Tweens
{

namespace AudioDetail
{
// A float setting of the source, read and written through its handle so a destroyed source is
// never touched.
template <float (AudioSource::*Get)() const, void (AudioSource::*Set)(float)>
Tween SourceTween(AudioSource& source, float to, float duration)
{
    const Handle<AudioSource> h(source);
    return To([h] { return h ? (h.Get()->*Get)() : 0.0f; },
              [h](float v)
              {
                  if (h)
                  {
                      (h.Get()->*Set)(v);
                  }
              },
              to, duration)
        .SetLink(source);
}
} // namespace AudioDetail

inline Tween Fade(AudioSource& source, float volume, float duration)
{
    return AudioDetail::SourceTween<&AudioSource::Volume, &AudioSource::SetVolume>(source, volume, duration);
}

inline Tween Pitch(AudioSource& source, float pitch, float duration)
{
    return AudioDetail::SourceTween<&AudioSource::Pitch, &AudioSource::SetPitch>(source, pitch, duration);
}

} // namespace Platform::Tweens
