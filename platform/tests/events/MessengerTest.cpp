/*
 * Checks the table that files handlers under event names: order of delivery, removal, error lines,
 * and changes made while a broadcast is running. Listener writes the names of its called methods
 * into a list, so a case can compare the exact sequence of calls. Cases leave handlers filed and
 * others count from zero, so they rely on the table being empty when they start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/events/Messenger.h"

namespace
{
using Platform::Messenger;
using Platform::MessengerMode;
using Calls = std::vector<std::string>;

constexpr std::string_view EVENT = "ScrollDown";
constexpr std::string_view OTHER_EVENT = "UpdateAssets";

// A listener with a few named methods, each writing its name into a shared call list.
struct Listener
{
    Listener(Calls& callList, std::string listenerName) : calls(&callList), name(std::move(listenerName)) {}

    Calls* calls;
    std::string name;
    // Lets a case run code in the middle of a broadcast, such as adding or removing handlers.
    std::function<void()> onFirst;

    void First()
    {
        // Written before onFirst runs, so the call is on record whatever that code does to the
        // table.
        calls->push_back(name + ".First");
        if (onFirst)
        {
            onFirst();
        }
    }
    void Second() { calls->push_back(name + ".Second"); }
    void Throw() { throw std::runtime_error("listener failed"); }

    // Builds a new handler at each call. Handlers match by object and method, so a fresh one can
    // remove one that was added earlier.
    Messenger::Handler FirstHandler() { return Messenger::Handler::Method(*this, &Listener::First); }
    Messenger::Handler SecondHandler() { return Messenger::Handler::Method(*this, &Listener::Second); }
};

class ListenerComponent : public Platform::Behaviour
{
public:
    int heard{0};
    void Hear() { ++heard; }
};

TEST(Messenger, DeliversInSubscriptionOrderAndTwiceForATwiceAddedHandler)
{
    Calls calls;
    Listener a(calls, "a");
    Listener b(calls, "b");
    Messenger::AddListener(EVENT, b.SecondHandler());
    Messenger::AddListener(EVENT, a.FirstHandler());
    Messenger::AddListener(EVENT, b.SecondHandler());
    // Filed under another name, so it must show up neither in the calls nor in the count of 3.
    Messenger::AddListener(OTHER_EVENT, a.SecondHandler());

    Messenger::Broadcast(EVENT);

    EXPECT_EQ(calls, (Calls{"b.Second", "a.First", "b.Second"}));
    EXPECT_EQ(Messenger::ListenerCount(EVENT), 3);
}

TEST(Messenger, RemovingTakesOneFilingAndTheNameGoesWithItsLastHandler)
{
    Calls calls;
    Listener a(calls, "a");
    Messenger::AddListener(EVENT, a.FirstHandler());
    Messenger::AddListener(EVENT, a.FirstHandler());
    Messenger::AddListener(EVENT, a.SecondHandler());

    // Same owner, other method: a different handler.
    Messenger::RemoveListener(EVENT, a.SecondHandler());
    // Takes away one of the two equal filings; the other stays and is heard once below.
    Messenger::RemoveListener(EVENT, a.FirstHandler());
    EXPECT_EQ(Messenger::ListenerCount(EVENT), 1);
    Messenger::Broadcast(EVENT);
    EXPECT_EQ(calls, (Calls{"a.First"}));

    Messenger::RemoveListener(EVENT, a.FirstHandler());
    EXPECT_EQ(Messenger::ListenerCount(EVENT), 0);
    // The name itself is gone, not merely left with an empty list.
    EXPECT_EQ(Messenger::EventCount(), 0);
}

TEST(Messenger, ErrorsAreLogLines)
{
    struct Case
    {
        const char* what;
        std::function<void()> act;
        bool error;
    };
    Calls calls;
    Listener a(calls, "a");
    const Case cases[] = {
        {"broadcast nobody hears, not required", [] { Messenger::Broadcast(EVENT); }, false},
        {"broadcast nobody hears, required",
         [] { Messenger::Broadcast(EVENT, MessengerMode::REQUIRE_LISTENER); }, true},
        {"remove under a name without handlers", [&] { Messenger::RemoveListener(EVENT, a.FirstHandler()); },
         true},
        {"add an empty handler", [] { Messenger::AddListener(EVENT, Messenger::Handler{}); }, true},
    };
    for (const Case& c : cases)
    {
        Platform::LogCapture capture;
        c.act();
        // The error line must contain the event name, so a reader of the log can tell which event
        // was meant.
        EXPECT_EQ(capture.Contains(Platform::LogLevel::Error, EVENT), c.error) << c.what;
    }
    // Neither the refused empty handler nor the broadcasts may leave a name behind in the table.
    EXPECT_EQ(Messenger::EventCount(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST(Messenger, AListenerRemovingItselfMidBroadcastLetsTheOthersRun)
{
    Calls calls;
    Listener a(calls, "a");
    Listener b(calls, "b");
    // The handler removes itself while the broadcast that called it is still running. That must
    // not make the loop skip b.First, the next in line.
    a.onFirst = [&] { Messenger::RemoveListener(EVENT, a.FirstHandler()); };
    Messenger::AddListener(EVENT, a.FirstHandler());
    Messenger::AddListener(EVENT, b.FirstHandler());
    Messenger::AddListener(EVENT, b.SecondHandler());

    Messenger::Broadcast(EVENT);
    Messenger::Broadcast(EVENT);

    // The first broadcast reaches three handlers and the second only b's two, which makes five
    // calls.
    EXPECT_EQ(calls, (Calls{"a.First", "b.First", "b.Second", "b.First", "b.Second"}));
}

TEST(Messenger, ChangesDuringABroadcastApplyToLaterBroadcasts)
{
    Calls calls;
    Listener a(calls, "a");
    Listener b(calls, "b");
    // a adds b's first method and removes b's second one, which is still heard this time.
    a.onFirst = [&]
    {
        Messenger::AddListener(EVENT, b.FirstHandler());
        Messenger::RemoveListener(EVENT, b.SecondHandler());
    };
    Messenger::AddListener(EVENT, a.FirstHandler());
    Messenger::AddListener(EVENT, b.SecondHandler());

    Messenger::Broadcast(EVENT);
    // The set of handlers is settled when the broadcast starts: b.Second is still called after its
    // removal, and b.First is not called yet.
    EXPECT_EQ(calls, (Calls{"a.First", "b.Second"}));

    calls.clear();
    // Without this, the second broadcast would add b.First again and try to remove b.Second, which
    // is no longer filed.
    a.onFirst = nullptr;
    Messenger::Broadcast(EVENT);
    EXPECT_EQ(calls, (Calls{"a.First", "b.First"}));
}

TEST(Messenger, AThrowingHandlerStopsTheBroadcastAndKeepsTheTable)
{
    Calls calls;
    Listener a(calls, "a");
    Messenger::AddListener(EVENT, Messenger::Handler::Method(a, &Listener::Throw));
    Messenger::AddListener(EVENT, a.FirstHandler());

    // The exception passes through Broadcast to the caller, so a.First, filed after the throwing
    // handler, is not reached.
    EXPECT_THROW(Messenger::Broadcast(EVENT), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    // Both handlers stay filed, the throwing one included.
    EXPECT_EQ(Messenger::ListenerCount(EVENT), 2);
}

TEST(Messenger, AHandlerOfADestroyedComponentIsSkippedAndDropped)
{
    auto* gone = Platform::SceneObject::Create("gone")->AddComponent<ListenerComponent>();
    auto* kept = Platform::SceneObject::Create("kept")->AddComponent<ListenerComponent>();
    Messenger::AddListener(EVENT, Messenger::Handler::Method(*gone, &ListenerComponent::Hear));
    Messenger::AddListener(EVENT, Messenger::Handler::Method(*kept, &ListenerComponent::Hear));
    // The component goes away without removing its handler, and it does so at once, so the
    // broadcast meets a handler whose owner is already destroyed.
    Platform::Object::DestroyImmediate(&gone->GetSceneObject());

    Messenger::Broadcast(EVENT);

    EXPECT_EQ(kept->heard, 1);
    // The broadcast drops the dead handler itself, which takes the count from 2 to 1.
    EXPECT_EQ(Messenger::ListenerCount(EVENT), 1);
}

} // namespace
