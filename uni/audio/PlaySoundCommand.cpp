/*
 * Resets a command for reuse; the soundlayer stays, so Volume() still multiplies by its chain.
 */
#include "uni/audio/PlaySoundCommand.h"

#include "uni/audio/SoundAsset.h"

namespace UniAudio
{

void PlaySoundCommand::Clear()
{
    audioClip.reset();
    fallbackSoundAsset.reset();
    volume = 1.0f;
    pitch = 1.0f;
    setAndPlay = false;
    loop = false;
    audioSourceName.clear();
}

} // namespace UniAudio
