#pragma once
// A volume layer. Layers form a tree; a sound's volume is multiplied by its layer's volume and by
// every parent's above it.

#include <memory>
#include <string>

namespace UniAudio
{

class SoundLayer
{
public:
    std::string name;
    std::shared_ptr<SoundLayer> parent;
    float volume{1.0f};

    // volume × the parents' volumes, up the chain; 0 when the chain loops.
    float Volume() const;
    // The chain of parents comes back to a layer already on it (bad data: such a layer is silent).
    bool ChainLoops() const;
};

} // namespace UniAudio
