#pragma once
// Keeps the render queue of its renderer's material at a set value, every frame: the shared
// material (every renderer using it follows) or the renderer's own instance.

#include "platform/core/Component.h"

namespace UniApplication
{

struct RenderQueueOverrideValues
{
    // Designer values.
    int renderQueue{3000};
    bool useSharedMaterial{true};

    friend bool operator==(const RenderQueueOverrideValues&, const RenderQueueOverrideValues&) = default;
};

class RenderQueueOverride : public Platform::Behaviour, public RenderQueueOverrideValues
{
public:
    RenderQueueOverride() = default;
    RenderQueueOverride(const RenderQueueOverride& other)
        : Platform::Behaviour(other), RenderQueueOverrideValues(other)
    {
    }

    // Nothing without a renderer on its object, or a shared material without one set.
    void OnFrame() override;
};

} // namespace UniApplication
