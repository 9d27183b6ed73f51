/*
 * Hands the look's sprite to the target renderer, which Own looks up again while the handle is
 * empty.
 */
#include "uni/renderers/ButtonRenderer_SpriteTexture.h"

namespace UniButton
{

void ButtonRenderer_SpriteTexture::Show(const std::shared_ptr<const Platform::Sprite>& look)
{
    if (Platform::SpriteRenderer* target = Own(spriteRenderer))
    {
        target->SetSprite(look);
    }
}

} // namespace UniButton
