/*
 * Replaces the main texture on the target renderer's material, with Own looking for the renderer
 * while the handle is empty.
 */
#include "uni/renderers/ButtonRenderer_Texture.h"

#include "platform/render/Material.h"

namespace UniButton
{

void ButtonRenderer_Texture::Show(const std::shared_ptr<Platform::Texture2D>& look)
{
    if (Platform::Renderer* target = Own(spriteRenderer))
    {
        target->GetMaterial()->SetMainTexture(look);
    }
}

} // namespace UniButton
