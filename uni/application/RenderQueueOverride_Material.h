#pragma once
// Keeps the render queue of one material at a set value, every frame.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace UniApplication
{

struct RenderQueueOverride_MaterialValues
{
    // Designer values.
    int renderQueue{3000};
    std::shared_ptr<Platform::Material> material;

    friend bool operator==(const RenderQueueOverride_MaterialValues&,
                           const RenderQueueOverride_MaterialValues&) = default;
};

class RenderQueueOverride_Material : public Platform::Behaviour, public RenderQueueOverride_MaterialValues
{
public:
    RenderQueueOverride_Material() = default;
    RenderQueueOverride_Material(const RenderQueueOverride_Material& other)
        : Platform::Behaviour(other), RenderQueueOverride_MaterialValues(other)
    {
    }

    void OnFrame() override;
};

// Sets the queue when it differs; nothing for a missing material.
void OverrideRenderQueue(Platform::Material* material, int renderQueue);

} // namespace UniApplication
