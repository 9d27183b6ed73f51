#pragma once
// A list of entries played in order, shuffled or at random. Each entry is the template of a play
// command; the sequence adds its source, its layer and its master volume where the entry has none.
// The position in the list (and the shuffled order) lasts as long as the sequence.

#include <memory>
#include <string>
#include <vector>

#include "uni/audio/Sound.h"
#include "uni/audio/SoundLayer.h"

namespace UniAudio
{

enum class ESoundSequenceType
{
    Sequential = 0,
    Shuffle = 1,
    Random = 2,
};

class SoundSequence : public Sound
{
public:
    struct SoundProperty
    {
        PlaySoundCommand sound;
    };

    ESoundSequenceType sequenceType{ESoundSequenceType::Sequential};
    // At least one entry; an empty list plays nothing (logged).
    std::vector<SoundProperty> sounds{SoundProperty{}};
    // For entries that name no source.
    std::string audioSourceName;
    float masterVolume{1.0f};
    // For entries without a layer.
    std::shared_ptr<SoundLayer> soundLayer;

    // The entry last played.
    int currentIndex{0};
    std::vector<int> shuffledIndices;
    // The next position in shuffledIndices.
    int currentShuffleIndex{-1};

    // The entry of the next play (advances the position).
    int PickIndex();

protected:
    bool FillPlaySoundCommand(PlaySoundCommand& command) override;

private:
    void Reshuffle();
};

} // namespace UniAudio
