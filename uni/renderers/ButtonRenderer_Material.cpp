/*
 * Shows each look by assigning a whole shared material to the renderer, leaving the materials' own
 * properties unchanged.
 */
#include "uni/renderers/ButtonRenderer_Material.h"

namespace UniButton
{

void ButtonRenderer_Material::SetUp()
{
    if (buttonRenderer)
    {
        buttonRenderer->SetSharedMaterial(up);
    }
}

void ButtonRenderer_Material::SetDown()
{
    if (buttonRenderer)
    {
        buttonRenderer->SetSharedMaterial(down);
    }
}

} // namespace UniButton
