#include "uni/audio/SoundLayer.h"

namespace UniAudio
{

bool SoundLayer::ChainLoops() const
{
    // Two walkers, one twice as fast: they meet only on a loop. No allocation, no recursion.
    const SoundLayer* slow = this;
    const SoundLayer* fast = this;
    while (fast && fast->parent)
    {
        slow = slow->parent.get();
        fast = fast->parent->parent.get();
        if (slow == fast)
        {
            return true;
        }
    }
    return false;
}

float SoundLayer::Volume() const
{
    if (ChainLoops())
    {
        return 0.0f;
    }
    float product = 1.0f;
    for (const SoundLayer* layer = this; layer; layer = layer->parent.get())
    {
        product *= layer->volume;
    }
    return product;
}

} // namespace UniAudio
