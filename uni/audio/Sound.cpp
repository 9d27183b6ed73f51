/*
 * Guards the filling of play commands against cycles: m_filling stays set while a sound fills, so
 * coming back to it through a fallback fails with a cleared command.
 */
#include "uni/audio/Sound.h"

#include "platform/core/Log.h"

namespace UniAudio
{

bool Sound::UpdatePlaySoundCommand(PlaySoundCommand& command)
{
    if (m_filling)
    {
        Platform::Log::Error(
            "Sound fallbacks form a cycle: a sound falls back on itself; nothing is played.");
        command.Clear();
        return false;
    }
    m_filling = true;
    const bool filled = FillPlaySoundCommand(command);
    m_filling = false;
    if (!filled)
    {
        command.Clear();
    }
    return filled;
}

} // namespace UniAudio
