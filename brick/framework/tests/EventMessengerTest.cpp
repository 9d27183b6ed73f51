/*
 * Exercises the typed EventMessenger through small listener components whose handlers append a tag
 * to one shared call list. Tests subscribe the probes, broadcast, and compare that list, which
 * gives both the order and the number of deliveries. The first test also looks into
 * Platform::Messenger to see under which name a message is filed, and the last reads captured log
 * lines. The list is emptied before each test but not between the broadcasts within one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brick/framework/EventMessenger.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/events/Messenger.h"

namespace
{
using Talvor::EventMessenger;
using Talvor::Message;
using Calls = std::vector<std::string>;

Calls g_calls;

// Stand-ins for the bus's listeners: components that pair subscription with removal.
class PlaySubsceneProbe : public Platform::Behaviour
{
public:
    void OnReplayLevel() { g_calls.push_back("play.replay"); }
};

// Can drop its own subscription from inside the handler, which makes a removal happen while the
// broadcast is still going round its listeners.
class HudProbe : public Platform::Behaviour
{
public:
    bool unsubscribeWhenHeard{false};
    void OnReplayLevel()
    {
        g_calls.push_back("hud.replay");
        if (unsubscribeWhenHeard)
        {
            EventMessenger::RemoveListener(Message::ReplayLevel, *this, &HudProbe::OnReplayLevel);
        }
    }
    void OnUpdateAssets() { g_calls.push_back("hud.assets"); }
};

class EventMessengerTest : public ::testing::Test
{
protected:
    void SetUp() override { g_calls.clear(); }

    template <class T> T* Make(const char* name)
    {
        return Platform::SceneObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(EventMessengerTest, FilesEveryMessageUnderItsValueName)
{
    struct Case
    {
        Message message;
        std::string_view name;
    };
    // The names are written out rather than taken from EnumName, so a renamed or shifted enum
    // value shows up as a mismatch.
    const Case cases[] = {
        {Message::GameStart, "GameStart"},
        {Message::OptionChanged, "OptionChanged"},
        {Message::ScrollDown, "ScrollDown"},
        {Message::UpdateLauncher, "UpdateLauncher"},
        {Message::BallRecoveryCompleted, "BallRecoveryCompleted"},
    };
    auto* hud = Make<HudProbe>("hud");
    for (const Case& c : cases)
    {
        EXPECT_EQ(Talvor::EnumName(c.message), c.name);
        EventMessenger::AddListener(c.message, *hud, &HudProbe::OnUpdateAssets);
        // The same handler is added under five messages, yet each name must count exactly one. Two
        // messages filed under one name would give 2.
        EXPECT_EQ(Platform::Messenger::ListenerCount(c.name), 1) << c.name;
    }
}

TEST_F(EventMessengerTest, ListenersHearInTheOrderTheySubscribed)
{
    auto* play = Make<PlaySubsceneProbe>("play");
    auto* hud = Make<HudProbe>("hud");
    EventMessenger::AddListener(Message::ReplayLevel, *play, &PlaySubsceneProbe::OnReplayLevel);
    EventMessenger::AddListener(Message::ReplayLevel, *hud, &HudProbe::OnReplayLevel);

    EventMessenger::Broadcast(Message::ReplayLevel, Talvor::MessengerMode::DONT_REQUIRE_LISTENER);

    EXPECT_EQ(g_calls, (Calls{"play.replay", "hud.replay"}));
}

TEST_F(EventMessengerTest, ATwiceSubscribedListenerHearsTwiceUntilBothAreRemoved)
{
    auto* hud = Make<HudProbe>("hud");
    EventMessenger::AddListener(Message::UpdateAssets, *hud, &HudProbe::OnUpdateAssets);
    EventMessenger::AddListener(Message::UpdateAssets, *hud, &HudProbe::OnUpdateAssets);
    EventMessenger::Broadcast(Message::UpdateAssets);
    // The list keeps growing across the three broadcasts: two calls at first, one more after one
    // removal makes 3, and none after the second leaves it at 3. One RemoveListener thus takes
    // away a single subscription, not both.
    EXPECT_EQ(g_calls.size(), 2u);

    EventMessenger::RemoveListener(Message::UpdateAssets, *hud, &HudProbe::OnUpdateAssets);
    EventMessenger::Broadcast(Message::UpdateAssets);
    EXPECT_EQ(g_calls.size(), 3u);

    EventMessenger::RemoveListener(Message::UpdateAssets, *hud, &HudProbe::OnUpdateAssets);
    EventMessenger::Broadcast(Message::UpdateAssets);
    EXPECT_EQ(g_calls.size(), 3u);
}

TEST_F(EventMessengerTest, AListenerLeavingInsideItsHandlerDoesNotStopTheOthers)
{
    auto* hud = Make<HudProbe>("hud");
    auto* play = Make<PlaySubsceneProbe>("play");
    // The leaving listener is subscribed first, so its removal happens before the other one has
    // had its turn; in the opposite order a skipped listener would go unnoticed.
    hud->unsubscribeWhenHeard = true;
    EventMessenger::AddListener(Message::ReplayLevel, *hud, &HudProbe::OnReplayLevel);
    EventMessenger::AddListener(Message::ReplayLevel, *play, &PlaySubsceneProbe::OnReplayLevel);

    EventMessenger::Broadcast(Message::ReplayLevel);
    EventMessenger::Broadcast(Message::ReplayLevel);

    // The first broadcast reaches both, though the hud leaves during it; the second reaches only
    // the play probe.
    EXPECT_EQ(g_calls, (Calls{"hud.replay", "play.replay", "play.replay"}));
}

TEST_F(EventMessengerTest, AMessageNobodyHearsIsDroppedQuietly)
{
    Platform::LogCapture capture;
    EventMessenger::Broadcast(Message::ScrollDown);
    EXPECT_TRUE(capture.Lines().empty());

    // The same unheard message is reported as an error once a listener is required, and the line
    // carries the message's name.
    EventMessenger::Broadcast(Message::ScrollDown, Talvor::MessengerMode::REQUIRE_LISTENER);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "ScrollDown"));
}

} // namespace
