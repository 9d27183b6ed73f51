/*
 * Compares before writing, so a frame in which the material already has the wanted queue makes no
 * SetRenderQueue call.
 */
#include "uni/application/RenderQueueOverride_Material.h"

namespace UniApplication
{

void OverrideRenderQueue(Platform::Material* material, int renderQueue)
{
    if (material != nullptr && material->RenderQueue() != renderQueue)
    {
        material->SetRenderQueue(renderQueue);
    }
}

void RenderQueueOverride_Material::OnFrame()
{
    OverrideRenderQueue(material.get(), renderQueue);
}

} // namespace UniApplication
