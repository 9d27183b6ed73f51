/*
 * Answers icon requests from one cache per category, filled on demand from that category's sprite
 * atlas. A name not yet cached is looked for in the atlas, and the white sprite made on awaking
 * stands in when the search fails. That sprite has to exist before the first request, because a
 * missing name would otherwise be cached with no sprite at all.
 */
#include "brick/framework/table/IconTable.h"

#include "brick/framework/LetterCase.h"
#include "brick/framework/Log.h"
#include "platform/render/Texture2D.h"

namespace Qel::Table
{

namespace
{
constexpr std::string_view NOT_IMPLEMENTED_ERROR = "IconTable: Initialize is not implemented.";
constexpr std::string_view WHITE_TEXTURE_NAME = "white";
constexpr int WHITE_TEXTURE_SIZE = 4;
constexpr float DEFAULT_ICON_SIZE = 2.0f;

std::shared_ptr<const Platform::Sprite> MakeDefaultSprite()
{
    auto white = Platform::Texture2D::Create(WHITE_TEXTURE_SIZE, WHITE_TEXTURE_SIZE, WHITE_TEXTURE_NAME);
    for (int y = 0; y < WHITE_TEXTURE_SIZE; ++y)
    {
        for (int x = 0; x < WHITE_TEXTURE_SIZE; ++x)
        {
            white->SetPixel(x, y, Platform::Color32{255, 255, 255, 255});
        }
    }
    white->Apply();
    // The sprite covers 2 by 2 pixels of the 4 by 4 texture, from its (0, 0) corner.
    return Platform::Sprite::Create(white, Platform::Rect{0.0f, 0.0f, DEFAULT_ICON_SIZE, DEFAULT_ICON_SIZE},
                                    Platform::Vector2{1.0f, 1.0f});
}

// The atlas's sprite of that name, spelled as asked or else in any letter case.
std::shared_ptr<const Platform::Sprite> FindSprite(const Platform::SpriteAtlas& atlas, std::string_view name)
{
    // The exact spelling goes first, so it wins over an earlier sprite in the atlas that differs
    // only in letter case.
    if (auto exact = atlas.GetSprite(name))
    {
        return exact;
    }
    for (const auto& sprite : atlas.GetSprites())
    {
        if (Qel::Detail::EqualsIgnoreCase(sprite->Name(), name))
        {
            return sprite;
        }
    }
    return nullptr;
}
} // namespace

void IconTable::OnAwakeSingleton()
{
    SystemBehaviour::OnAwakeSingleton();
    m_defSprite = MakeDefaultSprite();
}

std::shared_ptr<const Platform::Sprite> IconTable::GetIcon(std::string_view iconName, Category category)
{
    const auto index = static_cast<std::size_t>(category);
    // The category's value is the position in the list, so Shop reads entry 1. A negative value
    // turns into a huge index in the cast, and the one comparison refuses it too. Nothing is
    // cached on this path, so an atlas set later is still found.
    if (index >= m_atlasInfos.size() || !m_atlasInfos[index].m_spriteAtlas)
    {
        return nullptr;
    }
    InternalAtlasInfo& cache = m_categories[category];
    cache.m_category = category;
    std::string key = Qel::Detail::ToLower(iconName);
    if (const auto cached = cache.m_dict.find(key); cached != cache.m_dict.end())
    {
        return cached->second;
    }
    std::shared_ptr<const Platform::Sprite> sprite = FindSprite(*m_atlasInfos[index].m_spriteAtlas, iconName);
    if (!sprite)
    {
        sprite = m_defSprite;
    }
    cache.m_dict.emplace(std::move(key), sprite);
    return sprite;
}

void IconTable::Initialize(std::function<void(bool)> /*callback*/)
{
    Log::Error(NOT_IMPLEMENTED_ERROR);
}

} // namespace Qel::Table
