#pragma once
// Sprites packed together and found by name. Atlases are shared data, registered as assets by
// path (Resources::RegisterAsset<SpriteAtlas>) or held by the components that use them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace Platform
{

class SpriteAtlas
{
public:
    explicit SpriteAtlas(std::string_view name = {}) : m_name(name) {}

    const std::string& Name() const { return m_name; }
    // A sprite with the name of one already held replaces it.
    void Add(std::shared_ptr<const Sprite> sprite);
    // nullptr when the atlas holds no sprite of that name.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    const std::vector<std::shared_ptr<const Sprite>>& GetSprites() const { return m_sprites; }
    int SpriteCount() const { return static_cast<int>(m_sprites.size()); }

private:
    std::string m_name;
    std::vector<std::shared_ptr<const Sprite>> m_sprites;
};

} // namespace Platform
