/*
 * Checks when a DelayedActive component reveals its targets, by stepping game time in fixed frames
 * and noting when each target is first seen active. Build makes a root with three child targets
 * and the component under test; ShownAt then runs the clock and returns one time per target, or
 * NEVER. Both share the fixture's target list, so a test that builds more than once has to empty
 * it first. A separate test checks that Shuffle keeps a list's items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "brick/framework/helper/DelayedActive.h"
#include "brick/framework/helper/GenericExt.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestScene.h"

namespace
{
using Platform::SceneObject;
using Platform::Testing::StepFrames;
using Qel::Helper::DelayedActive;

constexpr float FRAME = 0.05f;
constexpr int TARGETS = 3;
constexpr float NEVER = -1.0f;

class DelayedActiveTest : public ::testing::Test
{
protected:
    // Appends to `targets` rather than replacing them. The values are set in the AddComponentWith
    // callback because the effect of enabling is already expected when Build returns.
    DelayedActive* Build(float delay, float interval, bool autoActivate)
    {
        SceneObject* root = SceneObject::Create("Stars");
        for (int i = 0; i < TARGETS; ++i)
        {
            targets.push_back(SceneObject::Create("Star", &root->GetTransform()));
        }
        return root->AddComponentWith<DelayedActive>(
            [&](DelayedActive& d)
            {
                d.m_targetObjects.assign(targets.begin(), targets.end());
                d.m_delayAtStart = delay;
                d.m_interval = interval;
                d.m_autoActivate = autoActivate;
            });
    }

    // Seconds after now at which each target was first seen active, NEVER when not within `seconds`.
    std::vector<float> ShownAt(float seconds)
    {
        std::vector<float> shown(targets.size(), NEVER);
        const float start = Platform::Time::GameTime();
        for (float t = 0.0f; t < seconds; t += FRAME)
        {
            // The step comes before the look, so a target that is active from the start is
            // reported at about one frame, not at zero.
            StepFrames(1, FRAME);
            for (std::size_t i = 0; i < targets.size(); ++i)
            {
                // Only the first sighting is kept; a target that is hidden again later still
                // counts as shown.
                if (shown[i] == NEVER && targets[i]->IsActiveSelf())
                {
                    shown[i] = Platform::Time::GameTime() - start;
                }
            }
        }
        return shown;
    }

    std::vector<SceneObject*> targets;
};

TEST_F(DelayedActiveTest, StartingByItselfShowsOnePerIntervalAfterTheDelay)
{
    Build(1.0f, 0.5f, true);
    EXPECT_FALSE(targets[0]->IsActiveSelf()) << "enabling hides every target";
    const std::vector<float> shown = ShownAt(3.5f);
    // The first target also waits out an interval: 1.0 + 0.5 = 1.5, then 2.0 and 2.5. Sampling
    // sees a change up to a frame late, hence a tolerance of 1.5 × 0.05 = 0.075 s.
    const float expected[TARGETS] = {1.5f, 2.0f, 2.5f};
    for (int i = 0; i < TARGETS; ++i)
    {
        EXPECT_NEAR(shown[static_cast<std::size_t>(i)], expected[i], 1.5f * FRAME) << "target " << i;
    }
}

TEST_F(DelayedActiveTest, ALimitStopsTheRunAndABadIntervalShowsNothing)
{
    struct Case
    {
        int limit;
        float interval;
        std::vector<bool> shown;
    };
    // A limit of 1 still shows two targets, those at index 0 and 1. A limit of 5 exceeds the three
    // targets and shows them all, and 0 shows them all too. With an interval of zero or less
    // nothing appears.
    const Case cases[] = {
        {1, 0.2f, {true, true, false}},    {5, 0.2f, {true, true, true}},      {0, 0.2f, {true, true, true}},
        {-1, 0.0f, {false, false, false}}, {-1, -1.0f, {false, false, false}},
    };
    for (const Case& c : cases)
    {
        // Forgets the previous case's targets, so that indexes 0 to 2 refer to the ones Build is
        // about to make.
        targets.clear();
        DelayedActive* delayed = Build(0.0f, c.interval, false);
        delayed->Activate(c.limit);
        const std::vector<float> shown = ShownAt(2.0f);
        for (int i = 0; i < TARGETS; ++i)
        {
            EXPECT_EQ(shown[static_cast<std::size_t>(i)] != NEVER, c.shown[static_cast<std::size_t>(i)])
                << "limit " << c.limit << " interval " << c.interval << " target " << i;
        }
        // Two seconds are ample for three steps of 0.2 s, so the run must have ended in every
        // case, including those that showed nothing.
        EXPECT_FALSE(delayed->IsRunning()) << "limit " << c.limit;
    }
}

TEST_F(DelayedActiveTest, DisablingHidesAndEnablingAgainRestarts)
{
    DelayedActive* delayed = Build(0.0f, 0.1f, true);
    ShownAt(1.0f);
    ASSERT_TRUE(targets[2]->IsActiveSelf());
    delayed->SetEnabled(false);
    EXPECT_FALSE(targets[0]->IsActiveSelf());
    EXPECT_FALSE(targets[2]->IsActiveSelf());
    delayed->SetEnabled(true);
    EXPECT_TRUE(delayed->IsRunning());
    // Disabling has hidden the third target, so seeing it active again proves a second run and not
    // a leftover of the first.
    EXPECT_NE(ShownAt(1.0f)[2], NEVER);
}

TEST(GenericExtTest, ShuffleKeepsTheItems)
{
    // A fixed seed makes the shuffle repeatable; with a free one the check that the order changed
    // could fail by chance.
    Platform::Random::InitState(7);
    std::vector<int> empty;
    Qel::Generic::GenericExt::Shuffle(empty);
    EXPECT_TRUE(empty.empty());

    std::vector<int> one{42};
    Qel::Generic::GenericExt::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<int> original = many;
    Qel::Generic::GenericExt::Shuffle(many);
    EXPECT_NE(many, original) << "ten swaps at seed 7 move something";
    // The original is ascending, so sorting the shuffled list must give it back exactly if no item
    // was lost or doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, original);
}

} // namespace
