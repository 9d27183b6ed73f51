/*
 * Produces one play command per fill: PickIndex chooses an entry, the entry or its fallback sound
 * supplies the values, and the sequence then adds its defaults and scales the volume. The position
 * moves on before the fallback is tried, so a failed fallback still uses up its turn.
 */
#include "uni/audio/SoundSequence.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "uni/audio/SoundAsset.h"

namespace UniAudio
{

int SoundSequence::PickIndex()
{
    const int count = static_cast<int>(sounds.size());
    switch (sequenceType)
    {
    case ESoundSequenceType::Sequential:
        // Wraps at the end: with three entries, index 2 gives 3 % 3 = 0. An empty list would
        // divide by zero, so FillPlaySoundCommand refuses it first.
        return (currentIndex + 1) % count;
    case ESoundSequenceType::Random:
        return Platform::Random::Range(0, count);
    case ESoundSequenceType::Shuffle:
        if (shuffledIndices.empty() || static_cast<int>(shuffledIndices.size()) != count ||
            currentShuffleIndex >= static_cast<int>(shuffledIndices.size()) || currentShuffleIndex < 0)
        {
            Reshuffle();
        }
        return shuffledIndices[static_cast<std::size_t>(currentShuffleIndex++)];
    }
    return 0;
}

void SoundSequence::Reshuffle()
{
    shuffledIndices.clear();
    currentShuffleIndex = 0;
    std::vector<int> pool;
    pool.reserve(sounds.size());
    for (int i = 0; i < static_cast<int>(sounds.size()); ++i)
    {
        pool.push_back(i);
    }
    while (!pool.empty())
    {
        // Drawing without replacement puts each index into the order once, so an entry comes back
        // only after the whole order is used.
        const int position = Platform::Random::Range(0, static_cast<int>(pool.size()));
        shuffledIndices.push_back(pool[static_cast<std::size_t>(position)]);
        pool.erase(pool.begin() + position);
    }
}

bool SoundSequence::FillPlaySoundCommand(PlaySoundCommand& command)
{
    command.Clear();
    if (sounds.empty())
    {
        Platform::Log::Error("Sound sequence without entries: nothing is played.");
        return false;
    }
    currentIndex = PickIndex();
    const PlaySoundCommand& entry = sounds[static_cast<std::size_t>(currentIndex)].sound;
    if (!entry.audioClip && entry.fallbackSoundAsset)
    {
        Sound* fallback = entry.fallbackSoundAsset->GetSound();
        // Goes through the public call so that the fallback's own cycle guard applies.
        if (!fallback || !fallback->UpdatePlaySoundCommand(command))
        {
            return false;
        }
    }
    else
    {
        command.audioClip = entry.audioClip;
        command.volume = entry.volume;
        command.audioSourceName = entry.audioSourceName;
        command.setAndPlay = entry.setAndPlay;
        command.loop = entry.loop;
        command.pitch = entry.pitch;
        command.soundlayer = entry.soundlayer;
        command.fallbackSoundAsset.reset();
    }
    if (!audioSourceName.empty() && command.audioSourceName.empty())
    {
        command.audioSourceName = audioSourceName;
    }
    if (soundLayer && !command.soundlayer)
    {
        command.soundlayer = soundLayer;
    }
    // Master volumes multiply along fallbacks: 0.8 from a fallback's entry, with 0.5 on both
    // sequences, ends as 0.2.
    command.volume *= masterVolume;
    return true;
}

} // namespace UniAudio
