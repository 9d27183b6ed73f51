/*
 * Checks a one-shot latch, a typed event, a value that reports its changes and a component that
 * raises an event when its launch handler is called. The tests share one pattern: add listeners
 * that write into local variables, fire, and compare the record with the expected one. Where a
 * listener belongs to an object, the test destroys that object between adding and firing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "helpers/FireEvent.h"
#include "helpers/FireOnGameLaunch.h"
#include "helpers/HashedValue.h"
#include "helpers/TemplateEvent.h"
#include "platform/core/SceneObject.h"

using namespace Platform;

namespace
{

TEST(FireEvent, ActionsAddedBeforeWaitAndRunInOrderOnce)
{
    FireEvent latch;
    std::vector<int> ran;
    latch.AddListener([&] { ran.push_back(1); });
    latch.AddListener([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(latch.Invoked());

    latch.Invoke();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(latch.Invoked());
    // A latch fires once, so the second call must leave the record at {1, 2}.
    latch.Invoke();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(FireEvent, AnActionAddedAfterFiringRunsAtOnceExactlyOnce)
{
    FireEvent latch;
    latch.Invoke();
    int runs = 0;
    // The latch has already fired, so the action runs inside AddListener and nothing is stored.
    // NO_LISTENER tells the caller there is nothing to remove later.
    EXPECT_EQ(latch.AddListener([&] { ++runs; }), FireEvent::NO_LISTENER);
    EXPECT_EQ(runs, 1);
    latch.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(latch.ListenerCount(), 0);
}

TEST(FireEvent, AnEmptyLatchFires)
{
    FireEvent latch;
    latch.Invoke();
    EXPECT_TRUE(latch.Invoked());
}

TEST(FireEvent, RemovingTakesOneStoredAction)
{
    FireEvent latch;
    // No id has been handed out yet, so this removal finds nothing and must not disturb what is
    // added next.
    latch.RemoveListener(1);
    int runs = 0;
    auto count = [&] { ++runs; };
    // The same callable is added twice, so only the id tells the entries apart. Removing the first
    // leaves one, and the count ends at 1 rather than 0 or 2.
    const FireEvent::ListenerId first = latch.AddListener(count);
    latch.AddListener(count);
    latch.RemoveListener(first);
    latch.Invoke();
    EXPECT_EQ(runs, 1);
}

TEST(FireEvent, ResetStoresAgain)
{
    FireEvent latch;
    latch.Invoke();
    // After a reset AddListener stores again instead of running at once, which is why runs is
    // still 0 until the next Invoke.
    latch.Reset();
    EXPECT_FALSE(latch.Invoked());
    int runs = 0;
    latch.AddListener([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    latch.Invoke();
    EXPECT_EQ(runs, 1);
}

TEST(FireEvent, AFailingActionLeavesItUnfiredAndAnotherInvokeDoesNotRepeatWhatRan)
{
    FireEvent latch;
    std::vector<std::string> ran;
    bool fail = true;
    latch.AddListener([&] { ran.push_back("first"); });
    latch.AddListener(
        [&]
        {
            // Recorded before the throw, so the failed attempt shows too and "second" appears
            // twice in the final list.
            ran.push_back("second");
            if (fail)
            {
                throw std::runtime_error("not ready");
            }
        });
    latch.AddListener([&] { ran.push_back("third"); });

    EXPECT_THROW(latch.Invoke(), std::runtime_error);
    EXPECT_FALSE(latch.Invoked());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

    fail = false;
    // The retry resumes at the action that threw: "first" is not repeated, "second" runs again and
    // "third" gets its first turn.
    latch.Invoke();
    EXPECT_TRUE(latch.Invoked());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "second", "third"}));
}

TEST(FireEvent, AnActionAddedWhileFiringRunsInTheSamePass)
{
    FireEvent latch;
    std::vector<int> ran;
    // Enough entries that the list moves when it grows.
    for (int i = 0; i < 8; ++i)
    {
        // The index is captured by value because the stored action runs after the loop variable is
        // gone.
        latch.AddListener(
            [&, i]
            {
                ran.push_back(i);
                if (i == 0)
                {
                    // The new action must join the end of the pass under way, giving 8 + 1 = 9
                    // entries with 100 last. The nested Invoke must not start a second pass, or
                    // entries would repeat.
                    latch.AddListener([&] { ran.push_back(100); });
                    latch.Invoke();
                }
            });
    }
    latch.Invoke();
    ASSERT_EQ(ran.size(), 9u);
    EXPECT_EQ(ran.back(), 100);
    EXPECT_TRUE(latch.Invoked());
}

class Waiter : public Behaviour
{
public:
    int runs{0};
    void Count() { ++runs; }
};

TEST(FireEvent, AMethodRunsOnlyWhileItsOwnerLives)
{
    FireEvent latch;
    Waiter* kept = SceneObject::Create("Kept")->AddComponent<Waiter>();
    SceneObject* gone = SceneObject::Create("Gone");
    Waiter* lost = gone->AddComponent<Waiter>();
    EXPECT_NE(latch.AddListener(*kept, &Waiter::Count), FireEvent::NO_LISTENER);
    latch.AddListener(*lost, &Waiter::Count);
    // The latch still has an entry for the destroyed component when it fires, and must skip it.
    // From here on the raw pointer to that component must not be used.
    Object::DestroyImmediate(gone);
    latch.Invoke();
    EXPECT_EQ(kept->runs, 1);
    // After firing, the method runs at once.
    EXPECT_EQ(latch.AddListener(*kept, &Waiter::Count), FireEvent::NO_LISTENER);
    EXPECT_EQ(kept->runs, 2);
    Object::DestroyImmediate(&kept->GetSceneObject());
}

TEST(TemplateEvent, ListenersGetTheTypedArgumentsInOrder)
{
    enum class Kind
    {
        Move,
        Paint,
    };
    TemplateEvent<int, Kind> points;
    std::vector<std::string> heard;
    points.AddListener([&](int n, Kind k)
                       { heard.push_back("a" + std::to_string(n) + (k == Kind::Paint ? "p" : "m")); });
    // The id is kept so that this listener alone can be removed; the second call then adds "a7m"
    // but no "b7".
    const ListenerId second =
        points.AddListener([&](int n, Kind) { heard.push_back("b" + std::to_string(n)); });
    points.Invoke(5, Kind::Paint);
    points.RemoveListener(second);
    points.Invoke(7, Kind::Move);
    EXPECT_EQ(heard, (std::vector<std::string>{"a5p", "b5", "a7m"}));

    TemplateEvent<std::string, std::string, bool> three;
    std::string got;
    three.AddListener([&](std::string a, std::string b, bool c) { got = a + b + (c ? "!" : ""); });
    three.Invoke("x", "y", true);
    EXPECT_EQ(got, "xy!");
}

TEST(TemplateEvent, AListenerTiedToAnObjectIsDroppedWithIt)
{
    TemplateEvent<bool> toggled;
    SceneObject* owner = SceneObject::Create("Owner");
    int heard = 0;
    toggled.AddListener(owner, [&](bool) { ++heard; });
    toggled.Invoke(true);
    // Destroying the owner is enough to end the listener, without a RemoveListener call, so the
    // count stays at 1.
    Object::DestroyImmediate(owner);
    toggled.Invoke(false);
    EXPECT_EQ(heard, 1);
}

TEST(HashedValue, OnlyAChangeIsTold)
{
    HashedValue<int> value(3);
    int told = 0;
    value.OnValueChangedEvent.Add([&] { ++told; });
    value.SetValue(3);
    // From 3, setting 3 is no change, the first 4 is one and the second 4 is not, so one report is
    // expected.
    value.SetValue(4);
    value.SetValue(4);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(value.Value(), 4);

    HashedValue<std::shared_ptr<int>> reference;
    reference.OnValueChangedEvent.Add([&] { ++told; });
    // A default shared_ptr is already null, so this is no change and the counter carried over from
    // the int value stays at 1.
    reference.SetValue(nullptr);
    EXPECT_EQ(told, 1);
    reference.SetValue(std::make_shared<int>(1));
    EXPECT_EQ(told, 2);
}

TEST(FireOnGameLaunch, RaisesItsWiredEvent)
{
    FireOnGameLaunch* launcher = SceneObject::Create("L")->AddComponent<FireOnGameLaunch>();
    int raised = 0;
    launcher->invokable.Add([&] { ++raised; });
    // The handler is called directly, which checks the link from it to the wired event.
    launcher->OnGameLaunched();
    EXPECT_EQ(raised, 1);
}

} // namespace
