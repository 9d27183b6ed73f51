/*
 * Looks icons up by name and category in a table that holds one filled atlas. SetUp runs before
 * each test and builds the table anew: Shop holds a single sprite, Icon has an entry with no atlas
 * and Ship has no entry. The tests tell three results apart: the stored sprite, a shared white
 * default for a name the atlas lacks, and null for a category without an atlas.
 */
#include <gtest/gtest.h>

#include <memory>

#include "brick/framework/table/IconTable.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture2D.h"

namespace
{
using Category = Qel::Table::IconTable::Category;
using Qel::Table::IconTable;

std::shared_ptr<const Platform::Sprite> NamedSprite(const char* name)
{
    Platform::SpriteDef def;
    def.name = name;
    // An 8 by 8 texture cannot be mistaken for that of the default sprite, whose rectangle is
    // checked to be 2 by 2.
    def.texture = Platform::Texture2D::Create(8, 8);
    return Platform::Sprite::Create(def);
}

class IconTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto shop = std::make_shared<Platform::SpriteAtlas>("shop");
        shop->Add(m_coin);
        // The Icon entry is left without an atlas; Ship has no entry at all.
        icons = Platform::SceneObject::Create("icons")->AddComponentWith<IconTable>(
            [&](IconTable& table)
            {
                table.m_atlasInfos = {IconTable::AtlasInfo{Category::Icon, nullptr},
                                      IconTable::AtlasInfo{Category::Shop, shop}};
            });
    }

    // Made while the fixture is constructed, so it exists by the time SetUp adds it to the atlas.
    std::shared_ptr<const Platform::Sprite> m_coin = NamedSprite("Coin");
    IconTable* icons{nullptr};
};

TEST_F(IconTableTest, NamesMatchWithoutRegardToCase)
{
    EXPECT_EQ(icons->GetIcon("coin", Category::Shop), m_coin);
    EXPECT_EQ(icons->GetIcon("Coin", Category::Shop), m_coin);
    EXPECT_EQ(icons->GetIcon("COIN", Category::Shop), m_coin);
}

TEST_F(IconTableTest, AMissingIconIsTheWhiteDefaultEveryTime)
{
    const auto first = icons->GetIcon("gem", Category::Shop);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, icons->DefaultSprite());
    // Another spelling of a missing name must give the same pointer, which shows that one default
    // is shared and not made per request.
    EXPECT_EQ(icons->GetIcon("Gem", Category::Shop), first);
    EXPECT_EQ(first->TextureRect().width, 2.0f);
    EXPECT_EQ(first->TextureRect().height, 2.0f);
    EXPECT_EQ(first->TextureRect().x, 0.0f);
    EXPECT_EQ(first->Pivot(), (Platform::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(first->Texture()->GetPixel(0, 0), (Platform::Color32{255, 255, 255, 255}));
}

TEST_F(IconTableTest, ACategoryWithoutAnAtlasHasNoIcons)
{
    EXPECT_EQ(icons->GetIcon("coin", Category::Icon), nullptr);
    EXPECT_EQ(icons->GetIcon("coin", Category::Ship), nullptr);
}

TEST_F(IconTableTest, InitializeIsNotSupported)
{
    Platform::LogCapture capture;
    icons->Initialize(nullptr);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "IconTable"));
}

} // namespace
