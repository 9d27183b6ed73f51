/*
 * Checks the geometry of the board: card metrics derived from the screen size, pile anchors,
 * pointer hit areas and the fan of the waste, plus how models share the instance pointer. The
 * metrics are static members of SoliteGameData, so a value set by one test stays until something
 * sets it again. Tests that depend on them therefore set them first, directly or by making a
 * model. Expected positions are in world units, 100 pixels to the unit, with the origin at the
 * centre of the screen.
 */
#include <gtest/gtest.h>

#include "SolitaireTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"

using namespace SolitaireTest;

TEST(SoliteGameData, MetricsFollowTheScreenWidth)
{
    SoliteGameData::SetMetrics(1080.0f, 1920.0f, 1.0f, 1.4f, 1.0f);
    // Both scales tested here fit an eighth of the world width plus 0.08: 10.8 / 8 + 0.08 = 1.43,
    // and below 8 / 8 + 0.08 = 1.08. The height is 1.4 times the scale, and the two vertical steps
    // are a third and a sixth of that height.
    EXPECT_NEAR(SoliteGameData::CARD_SCALE, 1.43f, 1e-5f);
    EXPECT_NEAR(SoliteGameData::CARD_HEIGHT, 2.002f, 1e-5f);
    EXPECT_NEAR(SoliteGameData::CARD_WIDTH, 1.43f, 1e-5f);
    EXPECT_NEAR(SoliteGameData::CARD_RATIO, 0.6673f, 1e-4f);
    EXPECT_NEAR(SoliteGameData::CARD_RATIO_HEIGHT, 0.3337f, 1e-4f);
    EXPECT_NEAR(SoliteGameData::CARDDRAW_RATIO, 1.43f / 3.0f, 1e-5f);
    EXPECT_EQ(SoliteGameData::CARD_PADDING_HEIGHT, SoliteGameData::CARD_HEIGHT);

    SoliteGameData::SetMetrics(800.0f, 1600.0f, 1.0f, 1.4f, 1.0f);
    EXPECT_NEAR(SoliteGameData::CARD_SCALE, 1.08f, 1e-5f);
    // Half the screen height in world units: 1600 / 100 / 2 = 8.
    EXPECT_EQ(SoliteGameData::OrthographicSize(), 8.0f);
}

TEST(SoliteGameData, StoredDrawModeSetting)
{
    EXPECT_EQ(SoliteGameData::ModeFromSetting(1), eModeDraw::OneCard);
    EXPECT_EQ(SoliteGameData::ModeFromSetting(0), eModeDraw::ThreeCard);
    // Only 1 selects one card; an unknown number falls to three cards, as does the 3 that the
    // settings panel stores.
    EXPECT_EQ(SoliteGameData::ModeFromSetting(7), eModeDraw::ThreeCard);
}

TEST(Compute, PortraitLayoutPlacesThePilesAcrossTheWidth)
{
    Compute& model = MakeModel();
    const float cw = SoliteGameData::CARD_WIDTH;
    const float ch = SoliteGameData::CARD_HEIGHT;
    // Seven cards leave eight equal gaps, counting both screen edges. With a card width of 1.43
    // that is (10.8 - 10.01) / 8 = 0.09875, which puts the centre of column 0 at -5.4 + 0.09875 +
    // 0.715 = -4.58625.
    const float gap = (10.8f - 7.0f * cw) / 8.0f;
    EXPECT_NEAR(SoliteGameData::CARD_PADDING_WIDTH, gap, 1e-5f);
    for (int c = 0; c < 7; ++c)
    {
        const Platform::Vector2 anchor = model.GetPositionCollum(c);
        EXPECT_NEAR(anchor.x, -5.4f + gap * (c + 1) + cw * (c + 0.5f), 1e-4f) << c;
        EXPECT_NEAR(anchor.y, 9.6f - 2.2f * ch, 1e-4f) << c;
    }
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(model.GetPositionCollum(7 + i).x, model.GetPositionCollum(i).x, 1e-5f);
        EXPECT_NEAR(model.GetPositionCollum(7 + i).y, 9.6f - ch, 1e-4f);
    }
    // The stock above column 6 and the waste above column 5, on the foundation row.
    EXPECT_NEAR(model.GetPositionOrigin().x, model.GetPositionCollum(6).x, 1e-4f);
    EXPECT_NEAR(model.GetPositionDraw().x, model.GetPositionCollum(5).x, 1e-4f);
    EXPECT_NEAR(model.GetPositionDraw().y, 9.6f - ch, 1e-4f);
    EXPECT_EQ(Compute::GetInstance(), &model);
}

TEST(Compute, TheNewestModelIsTheInstanceAndAnEarlierOneKeepsWorking)
{
    // A planner keeps a model of its own made before the scene's.
    Compute& earlier = MakeModel();
    // The handle turns false once its object is destroyed, so it shows whether the earlier model
    // survives both the arrival and the removal of the newer one.
    Platform::Handle<Platform::SceneObject> earlierObject(&earlier.GetSceneObject());
    Platform::LogCapture log;
    Compute& scene = *Platform::SceneObject::Create("Scene model")->AddComponent<Compute>();
    EXPECT_EQ(Compute::GetInstance(), &scene);
    Platform::Testing::StepFrames(1);
    ASSERT_EQ(Compute::GetInstance(), &scene);
    ASSERT_TRUE(earlierObject && earlierObject->IsActiveSelf());
    EXPECT_TRUE(log.Lines().empty());
    Platform::RandomGenerator random(3);
    scene.PrepareDeal(random);
    // Passing the newer model's deal through text shows that the earlier model still loads, and
    // that the saved form loses nothing Capture compares.
    EXPECT_TRUE(earlier.LoadDataGame(scene.Capture().ToText()));
    EXPECT_EQ(earlier.Capture(), scene.Capture());

    // The earlier one does not take the place back when the newest goes.
    Platform::Object::Destroy(&scene.GetSceneObject());
    Platform::Testing::StepFrames(1);
    // The instance becomes null although the earlier model is still alive, so code that reads it
    // must allow for null after the newest model is gone.
    EXPECT_EQ(Compute::GetInstance(), nullptr);
    EXPECT_TRUE(earlierObject);
}

TEST(Rule, PointerOverAColumn)
{
    SetPhoneMetrics();
    // Set by hand to make the horizontal reach a known half card plus 0.1.
    SoliteGameData::CARD_PADDING_WIDTH = 0.1f;
    const Rule rule;
    const Platform::Vector2 anchor{1.0f, 2.0f};
    const float reach = SoliteGameData::CARD_WIDTH * 0.5f + 0.1f;
    const float ch = SoliteGameData::CARD_HEIGHT;
    struct Case
    {
        Platform::Vector2 pointer;
        bool foundation;
        bool over;
    };
    // The two kinds of pile are open in opposite directions: a tableau column has no lower limit
    // and a foundation no upper one. With the anchor at y = 2, a tableau accepts y < 2 + ch and a
    // foundation y > 2 - ch.
    const Case cases[] = {
        {{1.0f + reach, 2.0f}, false, true},          // the horizontal bound is included
        {{1.0f - reach - 0.01f, 2.0f}, false, false}, // just outside it
        {{1.0f, 2.0f + ch - 0.01f}, false, true},     // a tableau column reaches one card above
        {{1.0f, 2.0f + ch}, false, false},            // strictly
        {{1.0f, -40.0f}, false, true},                // and down to the bottom of the screen
        {{1.0f, 2.0f - ch + 0.01f}, true, true},      // a foundation reaches one card below
        {{1.0f, 2.0f - ch}, true, false},             // strictly
        {{1.0f, 40.0f}, true, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(rule.CheckPosition(c.pointer, anchor, c.foundation), c.over)
            << c.pointer.x << ", " << c.pointer.y << (c.foundation ? " foundation" : " tableau");
    }
}

TEST(DrawPile, WasteFan)
{
    const Platform::Vector2 d{2.0f, 5.0f};
    constexpr float R = 0.5f;
    // Five cards: the top three at D, D - R, D - 2R, the two oldest under the third.
    const float expected[] = {1.0f, 1.0f, 1.0f, 1.5f, 2.0f};
    for (int i = 0; i < 5; ++i)
    {
        // Exact comparison works because multiples of 0.5 have no rounding error in binary
        // floating point. Card 3 of five has one newer card, so it sits at 2 - 0.5 = 1.5.
        EXPECT_EQ(DrawPile::GetFanPosition(i, 5, d, R).x, expected[i]) << i;
        EXPECT_EQ(DrawPile::GetFanPosition(i, 5, d, R).y, 5.0f);
    }
    EXPECT_EQ(DrawPile::GetFanPosition(0, 1, d, R).x, 2.0f);
    EXPECT_EQ(DrawPile::GetFanPosition(0, 2, d, R).x, 1.5f);
    EXPECT_EQ(DrawPile::GetFanPosition(1, 2, d, R).x, 2.0f);
}
