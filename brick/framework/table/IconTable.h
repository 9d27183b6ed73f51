#pragma once
// The persistent service that hands out icon sprites by name, one sprite atlas per category.
// Names are matched without regard to letter case and every answer is cached, the default icon
// too, so a missing icon is looked for once.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brick/framework/SystemBehaviour.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"

namespace Qel::Table
{

struct IconTableValues
{
    enum class Category
    {
        Icon = 0,
        Shop = 1,
        Ship = 2,
    };
    struct AtlasInfo
    {
        static constexpr std::string_view TYPE_FULL_NAME = "Qel.Table.IconTable.AtlasInfo";
        static constexpr std::string_view TYPE_NAME = "AtlasInfo";

        // Informative only: the lookup goes by the entry's position.
        Category m_category{Category::Icon};
        std::shared_ptr<const Platform::SpriteAtlas> m_spriteAtlas;

        friend bool operator==(const AtlasInfo&, const AtlasInfo&) = default;
    };
    // Designer value: one entry per category, at the category's value.
    std::vector<AtlasInfo> m_atlasInfos;

    friend bool operator==(const IconTableValues&, const IconTableValues&) = default;
};

class IconTable : public Generic::SystemBehaviour<IconTable>, public IconTableValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Table.IconTable";
    static constexpr std::string_view TYPE_NAME = "IconTable";

    struct InternalAtlasInfo
    {
        static constexpr std::string_view TYPE_FULL_NAME = "Qel.Table.IconTable.InternalAtlasInfo";
        static constexpr std::string_view TYPE_NAME = "InternalAtlasInfo";

        Category m_category{Category::Icon};
        // By lower-case name.
        std::map<std::string, std::shared_ptr<const Platform::Sprite>, std::less<>> m_dict;
    };

    IconTable() = default;
    // A copy takes the atlases, not the caches; it makes its own default icon.
    IconTable(const IconTable& other) : Generic::SystemBehaviour<IconTable>(other), IconTableValues(other) {}

    // None when the category has no atlas; the default icon when its atlas has no such sprite.
    std::shared_ptr<const Platform::Sprite> GetIcon(std::string_view iconName, Category category);
    // 2 by 2 white pixels with the pivot at (1, 1).
    const std::shared_ptr<const Platform::Sprite>& DefaultSprite() const { return m_defSprite; }

    // Not supported: the service needs no initialisation. Writes an error line and does nothing.
    void Initialize(std::function<void(bool)> callback) override;

protected:
    void OnAwakeSingleton() override;

private:
    std::shared_ptr<const Platform::Sprite> m_defSprite;
    std::map<Category, InternalAtlasInfo> m_categories;
};

} // namespace Qel::Table
