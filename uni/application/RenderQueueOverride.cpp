/*
 * Looks up the renderer and its material anew each frame, so a swapped material gets the queue
 * too.
 */
#include "uni/application/RenderQueueOverride.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "uni/application/RenderQueueOverride_Material.h"

namespace UniApplication
{

void RenderQueueOverride::OnFrame()
{
    Platform::Renderer* renderer = GetComponent<Platform::Renderer>();
    if (renderer == nullptr)
    {
        return;
    }
    // Only the chosen side is evaluated, so the renderer's own material is not requested in shared
    // mode.
    OverrideRenderQueue(useSharedMaterial ? renderer->SharedMaterial().get() : renderer->GetMaterial().get(),
                        renderQueue);
}

} // namespace UniApplication
