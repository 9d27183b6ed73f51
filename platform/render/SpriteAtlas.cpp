/*
 * Keeps sprites in a list searched linearly by exact name.
 */
#include "platform/render/SpriteAtlas.h"

namespace Platform
{

void SpriteAtlas::Add(std::shared_ptr<const Sprite> sprite)
{
    // Null is refused because both searches dereference every held sprite.
    if (!sprite)
    {
        return;
    }
    for (auto& held : m_sprites)
    {
        if (held->Name() == sprite->Name())
        {
            // Replacing in place keeps names unique and the sprite's position in the list
            // unchanged.
            held = std::move(sprite);
            return;
        }
    }
    m_sprites.push_back(std::move(sprite));
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    for (const auto& held : m_sprites)
    {
        if (held->Name() == name)
        {
            return held;
        }
    }
    return nullptr;
}

} // namespace Platform
