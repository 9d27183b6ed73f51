#pragma once
// Keeps the render queue of one material at a set value, every frame.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace UniApplication
{

class RenderQueueOverride_Material : public Platform::Behaviour
{
public:
    // Designer values.
    int renderQueue{3000};
    std::shared_ptr<Platform::Material> material;

    void OnFrame() override;
};

// Sets the queue when it differs; nothing for a missing material.
void OverrideRenderQueue(Platform::Material* material, int renderQueue);

} // namespace UniApplication
