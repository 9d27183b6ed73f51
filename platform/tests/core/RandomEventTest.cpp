/*
 * Checks the random generator's bounds and seeding, then how events behave when their listeners
 * change. Generators are compared by drawing from them in step, so equal seeds must give equal
 * draws. The event tests raise an event twice around a change and compare who was called.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

using namespace Platform;

// The int range leaves out its upper bound while the float range and Value may return theirs. An
// empty or reversed int range gives the first argument, so (5, 2) yields 5.
TEST(Random, BoundsConventions)
{
    RandomGenerator g(42);
    for (int i = 0; i < 2000; ++i)
    {
        const int v = g.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        const float f = g.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        const float u = g.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(g.Range(5, 5), 5);
    EXPECT_EQ(g.Range(5, 2), 5);
    EXPECT_EQ(Random::Range(9, 9), 9);
}

TEST(Random, SameSeedSameSequence)
{
    RandomGenerator a(7);
    RandomGenerator b(7);
    RandomGenerator c(8);
    bool differs = false;
    for (int i = 0; i < 50; ++i)
    {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // `|=` does not short-circuit, so c is drawn from in each turn and stays in step with a
        // and b.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

// Start-up seeding without a chosen seed: distinct seeds from call to call, and the global
// generator follows the seed it is given.
TEST(Random, EntropySeedsDifferAndSeedTheGlobalGenerator)
{
    std::set<std::uint32_t> seeds;
    for (int i = 0; i < 16; ++i)
    {
        seeds.insert(Random::EntropySeed());
    }
    // Allows one chance repeat among the 16 draws.
    EXPECT_GE(seeds.size(), 15u);
    const std::uint32_t seed = *seeds.begin();
    Random::InitState(seed);
    // A range of 2^30 values makes an accidental match very unlikely.
    const int first = Random::Range(0, 1 << 30);
    RandomGenerator same(seed);
    EXPECT_EQ(first, same.Range(0, 1 << 30));
}

TEST(Event, SubscriptionOrderAndRemovalWhileRaising)
{
    Event<int> e;
    std::vector<int> calls;
    // Declared before the lambda that captures it, because the id is known only once Add has
    // returned.
    ListenerId second = 0;
    e.Add([&](int v) { calls.push_back(v * 1); });
    second = e.Add(
        [&](int v)
        {
            calls.push_back(v * 2);
            e.Remove(second);
            e.Add([&](int w) { calls.push_back(w * 100); });
        });
    e.Add([&](int v) { calls.push_back(v * 3); });
    e.Invoke(1);
    // Removing the second listener while it runs does not skip the third, and the listener it adds
    // waits for the next raise.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    calls.clear();
    e.Invoke(1);
    // The second listener is gone, so nothing more is added and 100 comes last.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 100}));
}

TEST(Event, OwnedListenerDiesWithItsOwner)
{
    Event<> e;
    int calls = 0;
    SceneObject* owner = SceneObject::Create("owner");
    e.Add(owner, [&] { ++calls; });
    e.Invoke();
    Object::DestroyImmediate(owner);
    e.Invoke();
    EXPECT_EQ(calls, 1);
    // Counted after another raise, so this does not tell whether the listener went with its owner
    // or during that raise.
    EXPECT_EQ(e.Count(), 0);
}
