#pragma once
// Keeps the render queue of its renderer's material at a set value, every frame: the shared
// material (every renderer using it follows) or the renderer's own instance.

#include "platform/core/Component.h"

namespace UniApplication
{

class RenderQueueOverride : public Platform::Behaviour
{
public:
    // Designer values.
    int renderQueue{3000};
    bool useSharedMaterial{true};

    // Nothing without a renderer on its object, or a shared material without one set.
    void OnFrame() override;
};

} // namespace UniApplication
