/*
 * Builds small scenes of boxes and circles and checks what ray casts, shape casts and overlap
 * queries report about them. The scene is made first and queried straight away: no simulation step
 * runs here, so a collider has to be visible to queries as soon as it is created, turned or made a
 * trigger. Expected distances follow from the placed shapes, usually centre minus half the size,
 * minus the radius or half width of a cast shape. Two tests also switch global query settings,
 * which affect the queries after the switch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tests/physics/PhysicsTesting.h"

using namespace Platform;
using namespace Platform::Testing;

namespace
{
// Compares axis by axis, so a failure shows which axis is off. The failure is reported at these
// lines, not at the caller's.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Keeps the order of the hits, so one comparison with a list of names checks count, identity and
// sorting together. A hit without a collider must not be passed in, as the pointer is followed
// unchecked.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits)
{
    std::vector<std::string> names;
    for (const RaycastHit2D& hit : hits)
    {
        names.push_back(hit.collider->GetName());
    }
    return names;
}
} // namespace

TEST(Physics2DQueries, RayReturnsTheNearerOfTwoBoxesAndAllHitsInOrder)
{
    // The farther box is created first, so creation order alone cannot produce the expected
    // near-to-far result.
    MakeBox("far", {6.0f, 0.0f}, {1.0f, 1.0f});
    MakeBox("near", {3.0f, 0.0f}, {1.0f, 1.0f});
    // The near box spans x 2.5 to 3.5, so the ray stops at 2.5, and the fraction is 2.5 / 10 =
    // 0.25.
    const RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetName(), "near");
    ExpectNear(hit.point, {2.5f, 0.0f});
    ExpectNear(hit.normal, {-1.0f, 0.0f});
    ExpectNear(hit.centroid, hit.point);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-6f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.GetTransform(), &hit.collider->GetTransform());

    // Without a length the ray is unlimited. A share of an endless ray has no meaning, so the
    // fraction is 0 although the distance, 6 - 0.5 = 5.5, is still given.
    const std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
    EXPECT_EQ(Names(all), (std::vector<std::string>{"near", "far"}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NEAR(all[1].distance, 5.5f, 1e-5f);
    EXPECT_EQ(all[1].fraction, 0.0f); // unlimited

    // From the other side the order turns round; a short ray stops before the second box.
    EXPECT_EQ(Names(Physics2D::RaycastAll({10.0f, 0.0f}, {-2.0f, 0.0f})),
              (std::vector<std::string>{"far", "near"}));
    // From x = 10 the far box's face at 6.5 is 3.5 away and the near one's at 3.5 is 6.5 away, so
    // a length of 5 reaches just the first.
    EXPECT_EQ(Names(Physics2D::RaycastAll({10.0f, 0.0f}, {-1.0f, 0.0f}, 5.0f)),
              (std::vector<std::string>{"far"}));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f));
    // A zero direction points nowhere and counts as a miss.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 0.0f}));
}

TEST(Physics2DQueries, LayerMasksAndTriggers)
{
    MakeBox("brick", {3.0f, 0.0f}, {1.0f, 1.0f}, 8);
    SceneObject* sensor = MakeBox("sensor", {1.5f, 0.0f}, {1.0f, 1.0f}, 0);
    sensor->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    struct Case
    {
        int mask;
        bool hitTriggers;
        std::vector<std::string> expected;
    };
    // The mask has one bit per layer and works independently of the trigger switch: the sensor
    // needs bit 0 and the switch, the brick just bit 8. Bit 3 matches neither object.
    const Case cases[] = {
        {Physics2D::ALL_LAYERS, true, {"sensor", "brick"}},
        {Physics2D::ALL_LAYERS, false, {"brick"}},
        {1 << 8, true, {"brick"}},
        {1 << 0, true, {"sensor"}},
        {1 << 3, true, {}},
    };
    for (const Case& c : cases)
    {
        Physics2D::SetQueriesHitTriggers(c.hitTriggers);
        EXPECT_EQ(Names(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, Physics2D::UNLIMITED, c.mask)),
                  c.expected);
        // This box covers x 0 to 4 and so both objects, which lets the overlap count be held
        // against the same expectation as the ray.
        EXPECT_EQ(Physics2D::OverlapBoxAll({2.0f, 0.0f}, {4.0f, 1.0f}, 0.0f, c.mask).size(),
                  c.expected.size());
    }
}

TEST(Physics2DQueries, CircleCastCentroidAndNormal)
{
    // The aiming guide's case: a wall surface 8 above, a ball of radius 0.17, straight up.
    MakeBox("top", {0.0f, 8.5f}, {20.0f, 1.0f});
    MakeBox("side", {5.5f, 0.0f}, {1.0f, 30.0f});
    // The ball's centre stops one radius short of the surface, 8 - 0.17 = 7.83. That is the
    // centroid, while the point lies on the wall itself.
    const RaycastHit2D up = Physics2D::CircleCast({0.0f, 0.0f}, 0.17f, {0.0f, 1.0f}, Mathf::INFINITY_F);
    ASSERT_TRUE(up);
    EXPECT_EQ(up.collider->GetName(), "top");
    EXPECT_NEAR(up.distance, 7.83f, 1e-4f);
    ExpectNear(up.centroid, {0.0f, 7.83f});
    ExpectNear(up.point, {0.0f, 8.0f});
    ExpectNear(up.normal, {0.0f, -1.0f});

    // At 45 degrees onto the side wall (its face at x = 5).
    const Vector2 diagonal = Vector2{1.0f, 1.0f}.Normalized();
    // The centre can get no nearer than x = 5 - 0.5 = 4.5, and on the diagonal y is then 4.5 too.
    // The top wall would stop it only at y = 7.5, so the side comes first.
    const RaycastHit2D side = Physics2D::CircleCast({0.0f, 0.0f}, 0.5f, diagonal);
    ASSERT_TRUE(side);
    EXPECT_EQ(side.collider->GetName(), "side");
    ExpectNear(side.centroid, {4.5f, 4.5f});
    ExpectNear(side.normal, {-1.0f, 0.0f});
    EXPECT_NEAR(side.distance, 4.5f * std::sqrt(2.0f), 1e-4f);
    // The guide's bounce: reflected direction and a second cast from one radius off the wall.
    const Vector2 reflected = Vector2::Reflect(diagonal, side.normal);
    // From about (4.15, 4.85) a path of 3 ends near (2.03, 6.97). The circle's upper edge is then
    // at 7.47, still below the top wall at 8.
    const RaycastHit2D next = Physics2D::CircleCast(side.centroid + reflected * 0.5f, 0.5f, reflected, 3.0f);
    EXPECT_FALSE(next);

    // Onto a circle: the normal runs from its centre to the cast's centroid.
    SceneObject* bumper = SceneObject::Create("bumper");
    bumper->GetTransform().SetPosition({-3.0f, 3.0f, 0.0f});
    bumper->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
    // The bumper's lowest point is y = 3 - 1 = 2, and the cast radius takes off another 0.5,
    // leaving 1.5.
    const RaycastHit2D round = Physics2D::CircleCast({-3.0f, 0.0f}, 0.5f, {0.0f, 1.0f});
    ASSERT_TRUE(round);
    EXPECT_EQ(round.collider->GetName(), "bumper");
    EXPECT_NEAR(round.distance, 1.5f, 1e-4f);
    ExpectNear(round.point, {-3.0f, 2.0f});

    // The swept strip is just 0.34 wide around x = 0, so it passes both the bumper, which ends at
    // x = -2, and the side wall.
    const std::vector<RaycastHit2D> all = Physics2D::CircleCastAll({0.0f, 0.0f}, 0.17f, {0.0f, 1.0f});
    EXPECT_EQ(Names(all), (std::vector<std::string>{"top"}));
}

TEST(Physics2DQueries, CastsThatStartInsideAColliderReportItAtZero)
{
    MakeBox("inside", {0.0f, 0.0f}, {2.0f, 2.0f});
    MakeBox("next", {4.0f, 0.0f}, {1.0f, 1.0f});
    // No surface is crossed at the start, so the normal is the reversed cast direction.
    const RaycastHit2D ray = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray.collider->GetName(), "inside");
    EXPECT_EQ(ray.distance, 0.0f);
    ExpectNear(ray.normal, {-1.0f, 0.0f});
    // The circle reaches back to x = 0.7 and so overlaps the box, whose face is at x = 1, though
    // its centre is outside.
    const RaycastHit2D circle = Physics2D::CircleCast({1.2f, 0.0f}, 0.5f, {1.0f, 0.0f});
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle.collider->GetName(), "inside");
    EXPECT_EQ(circle.distance, 0.0f);

    // Touching is not inside: moving off the surface finds the next collider, moving in meets the
    // surface at once.
    const RaycastHit2D away = Physics2D::CircleCast({1.5f, 0.0f}, 0.5f, {1.0f, 0.0f});
    ASSERT_TRUE(away);
    EXPECT_EQ(away.collider->GetName(), "next");
    const RaycastHit2D into = Physics2D::CircleCast({1.5f, 0.0f}, 0.5f, {-1.0f, 0.0f});
    ASSERT_TRUE(into);
    EXPECT_EQ(into.distance, 0.0f);
    ExpectNear(into.normal, {1.0f, 0.0f});

    // With this off, a collider overlapped at the start is skipped and the cast goes on to the one
    // behind it.
    Physics2D::SetQueriesStartInColliders(false);
    const RaycastHit2D past = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(past);
    EXPECT_EQ(past.collider->GetName(), "next");
    const RaycastHit2D circlePast = Physics2D::CircleCast({1.2f, 0.0f}, 0.5f, {1.0f, 0.0f});
    ASSERT_TRUE(circlePast);
    EXPECT_EQ(circlePast.collider->GetName(), "next");
}

TEST(Physics2DQueries, BoxCastStopsWhereTheFacesMeet)
{
    MakeBox("wall", {5.0f, 0.0f}, {1.0f, 10.0f});
    const RaycastHit2D hit = Physics2D::BoxCast({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    ExpectNear(hit.centroid, {4.0f, 0.0f});
    ExpectNear(hit.normal, {-1.0f, 0.0f});
    // The faces meet along a whole side, so no particular y is expected of the point.
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    // Turned 45 degrees, its corner leads.
    const RaycastHit2D turned = Physics2D::BoxCast({0.0f, 0.0f}, {1.0f, 1.0f}, 45.0f, {1.0f, 0.0f});
    EXPECT_NEAR(turned.distance, 4.5f - std::sqrt(0.5f), 1e-4f);
}

TEST(Physics2DQueries, OverlapBoxReachesTheCellsAroundIt)
{
    // A 7x7 board of unit cells; a box of side 4 around the centre reaches two rows and columns.
    for (int x = -3; x <= 3; ++x)
    {
        for (int y = -3; y <= 3; ++y)
        {
            MakeBox("cell", {static_cast<float>(x), static_cast<float>(y)}, {1.0f, 1.0f});
        }
    }
    // Side 4 reaches to 2. Cells at 2 begin at 1.5 and count, cells at 3 begin at 2.5 and do not:
    // 5 x 5 = 25.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {4.0f, 4.0f}, 0.0f).size(), 25u);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0.0f, 0.0f}, {2.0f, 2.0f}, 0.0f).size(), 9u);
    std::vector<Collider2D*> results;
    EXPECT_EQ(Physics2D::OverlapBoxAll({10.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, results), 0);
    EXPECT_NE(Physics2D::OverlapBox({3.4f, 3.4f}, {0.1f, 0.1f}, 0.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.0f, 0.0f}, 0.4f).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.5f, 0.5f}, 0.1f).size(), 4u); // where four cells meet
}

TEST(Physics2DQueries, OverlapPointOnEachShape)
{
    SceneObject* ball = MakeBall("ball", {0.0f, 0.0f}, 0.5f, {});
    SceneObject* box = MakeBox("box", {3.0f, 0.0f}, {2.0f, 1.0f});
    // After the turn the box is 1 wide and 2 high, so (3.0, 0.9) is inside and (3.9, 0.0) outside.
    // Unturned, both answers would be reversed.
    box->GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    struct Case
    {
        Vector2 point;
        const char* expected;
    };
    const Case cases[] = {
        {{0.3f, 0.3f}, "ball"},  {{0.4f, 0.4f}, nullptr}, {{3.0f, 0.9f}, "box"},
        {{3.9f, 0.0f}, nullptr}, {{3.4f, -0.9f}, "box"},
    };
    for (const Case& c : cases)
    {
        Collider2D* found = Physics2D::OverlapPoint(c.point);
        EXPECT_EQ(found ? found->GetName() : "none", c.expected ? c.expected : "none")
            << c.point.x << "," << c.point.y;
        if (c.expected)
        {
            EXPECT_TRUE(found && found->OverlapPoint(c.point));
            EXPECT_EQ(Physics2D::OverlapPointAll(c.point).size(), 1u);
        }
    }
    // A collider's own test looks at its own shape alone: this point is in the box, not in the
    // ball.
    EXPECT_FALSE(ball->GetComponent<CircleCollider2D>()->OverlapPoint({3.0f, 0.0f}));
}
