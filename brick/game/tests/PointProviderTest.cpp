/*
 * Checks two small building blocks without loading a level: the conversions between integer
 * points, text and the platform's float vectors, and the lookup by which a Destroyable answers
 * GetValue for a provider type. The lookup tests build scene objects by hand, attach provider
 * components and then ask the brick component on the root.
 */
#include <gtest/gtest.h>

#include "brick/game/cells/Destroyable.h"
#include "brick/game/math/Point.h"
#include "brick/game/provider/Providers.h"
#include "platform/core/SceneObject.h"

namespace
{
using Talvor::ProviderType;
using Talvor::Math::Point;

TEST(Point, TextConversionsAndEquality)
{
    EXPECT_EQ(Point(3, 7).ToString(), "3, 7");
    EXPECT_EQ(Point(-1, 2).ToString(), "-1, 2");
    struct Case
    {
        Platform::Vector2 from;
        Point expected;
    };
    // Conversion cuts toward zero; it neither floors nor rounds. -0.7 gives 0 where a floor would
    // give -1, and 14.99 gives 14 where rounding would give 15.
    const Case cases[] = {{{2.9f, -0.7f}, {2, 0}},
                          {{-2.9f, 0.7f}, {-2, 0}},
                          {{8.0f, 14.99f}, {8, 14}},
                          {{-0.01f, -1.5f}, {0, -1}}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Point(c.from), c.expected) << c.from.x << ", " << c.from.y;
    }
    EXPECT_EQ(Point(Platform::Vector3(4.5f, 1.2f, 9.0f)), Point(4, 1));
    EXPECT_EQ(Point(2.9f, -0.7f), Point(2, 0));
    EXPECT_EQ(Point(4, -3).ToVector3(), Platform::Vector3(4, -3, 0));
    EXPECT_EQ(Point(4, -3).ToVector2(), Platform::Vector2(4, -3));
    Point p;
    p.Set(5, 6);
    EXPECT_EQ(p.column(), 5);
    EXPECT_EQ(p.row(), 6);
    p.row(1);
    EXPECT_TRUE(p == Point(5, 1));
    EXPECT_TRUE(p != Point(1, 5));
}

TEST(Providers, AnEntityAnswersOneValuePerTypeFromItsObjectAndChildren)
{
    Platform::SceneObject* root = Platform::SceneObject::Create("Cell");
    root->AddComponent<Talvor::Provider::Score>()->m_score = 2;
    Platform::SceneObject* child = Platform::SceneObject::Create("Child", &root->GetTransform());
    child->AddComponent<Talvor::Provider::Life>()->m_life = 3;
    // A second provider of a type already found is not the entity's.
    child->AddComponent<Talvor::Provider::Score>()->m_score = 9;
    auto* brick = root->AddComponent<Talvor::Destroyable>();
    // The score of 2 on the brick's own object wins over the child's 9, Life is found on the
    // child, and Money, which nothing here provides, answers 0.
    EXPECT_EQ(brick->GetValue(ProviderType::Score), 2);
    EXPECT_EQ(brick->GetValue(ProviderType::Life), 3);
    EXPECT_EQ(brick->GetValue(ProviderType::Money), 0);

    Platform::SceneObject* bare = Platform::SceneObject::Create("Bare");
    auto* plain = bare->AddComponent<Talvor::Destroyable>();
    for (ProviderType type : {ProviderType::Score, ProviderType::Life, ProviderType::Money})
    {
        EXPECT_EQ(plain->GetValue(type), 0);
    }
}

// A provider left at its defaults is worth 1, unlike a missing provider, which counts as 0.
TEST(Providers, DefaultValuesAreOne)
{
    EXPECT_EQ(Talvor::Provider::Score().Value(), 1);
    EXPECT_EQ(Talvor::Provider::Life().Value(), 1);
    EXPECT_EQ(Talvor::Provider::Money().Value(), 1);
    EXPECT_EQ(Talvor::Provider::Money().Type(), ProviderType::Money);
}

} // namespace
