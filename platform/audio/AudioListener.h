#pragma once
// The scene's ear. The global volume scales every source (unless a source ignores it) and the
// global pause holds every source (unless a source ignores it); both are process-wide.

#include "platform/core/Component.h"

namespace Platform
{

class AudioListener : public Behaviour
{
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;

    // 0..1, 1 at start.
    static float Volume();
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPaused(bool paused);
};

} // namespace Platform
