#pragma once
// Sounds as shared data, found by name. A sound asset is mutable: its sequence keeps its position.

#include <string>

#include "uni/audio/SoundSequence.h"

namespace UniAudio
{

class SoundAsset
{
public:
    virtual ~SoundAsset() = default;

    std::string name;

    virtual Sound* GetSound() = 0;

protected:
    SoundAsset() = default;
};

class SoundSequenceAsset final : public SoundAsset
{
public:
    SoundSequence soundSequence;

    Sound* GetSound() override { return &soundSequence; }
};

} // namespace UniAudio
