/*
 * Recolours the target renderer's material, reading its present main colour first because
 * LookColor may have to keep that alpha.
 */
#include "uni/renderers/ButtonRenderer_MaterialColor.h"

#include "platform/render/Material.h"

namespace UniButton
{

void ButtonRenderer_MaterialColor::Show(Platform::Color look)
{
    if (Platform::Renderer* target = Own(spriteRenderer))
    {
        Platform::Material& material = *target->GetMaterial();
        material.SetMainColor(LookColor(look, material.GetMainColor()));
    }
}

} // namespace UniButton
