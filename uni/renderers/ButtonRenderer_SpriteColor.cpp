/*
 * Tints the sprite renderer, reading its present colour first because LookColor may keep that
 * alpha.
 */
#include "uni/renderers/ButtonRenderer_SpriteColor.h"

namespace UniButton
{

void ButtonRenderer_SpriteColor::Show(Platform::Color look)
{
    if (Platform::SpriteRenderer* target = Own(spriteRenderer))
    {
        target->SetColor(LookColor(look, target->GetColor()));
    }
}

} // namespace UniButton
