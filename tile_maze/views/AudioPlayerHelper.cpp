/*
 * Forwards to the shared audio player and returns its result.
 */
#include "tile_maze/views/AudioPlayerHelper.h"

#include "helpers/AudioPlayer.h"

Platform::AudioSource* AudioPlayerHelper::Play(const std::shared_ptr<const Platform::AudioClip>& clip)
{
    return AudioPlayer::GetOrCreateInstance()->Play(clip);
}
