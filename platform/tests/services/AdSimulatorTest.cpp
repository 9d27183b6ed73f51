/*
 * Drives simulated ad units by advancing the Runner's time and compares the events they raise with
 * an expected sequence. Trace turns each event into a word, so a single comparison covers both
 * which events came and their order. The fixture sets a load delay of 0.5 seconds, an interstitial
 * of 1 and a video of 2, then initialises the network; the tests run time to just before or just
 * after those marks. Queued scripts choose the outcome of loads and videos, and settings apply
 * when none is queued.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/services/AdBanner.h"
#include "platform/services/AdInterstitial.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdRewardedVideo.h"
#include "platform/services/AdSimulator.h"

using namespace Platform;

namespace
{
// Records every event of a unit as a word, in order.
struct Trace
{
    std::vector<std::string> events;

    // The handlers capture this Trace by address, so it has to stay in place for as long as the
    // unit can raise events. Watching one unit twice would record each of its events twice.
    void Watch(AdUnit& unit)
    {
        unit.Loaded.Add([this] { events.push_back("loaded"); });
        unit.FailedToLoad.Add([this](const std::string& message) { events.push_back("failed: " + message); });
        unit.Opening.Add([this] { events.push_back("opening"); });
        unit.Closed.Add([this] { events.push_back("closed"); });
        unit.LeftApplication.Add([this] { events.push_back("left"); });
    }
    void Watch(AdRewardedVideo& video)
    {
        // The cast picks the AdUnit overload for the common events; without it the call would
        // choose this same function and recurse without end.
        Watch(static_cast<AdUnit&>(video));
        video.Started.Add([this] { events.push_back("started"); });
        video.Rewarded.Add(
            [this](const AdReward& reward) {
                // The cast keeps the word to a whole number, as in "rewarded coins 25".
                events.push_back("rewarded " + reward.type + " " +
                                 std::to_string(static_cast<int>(reward.amount)));
            });
    }
};

class AdSimulatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The expected times in the tests are worked out from these three values; changing one
        // shifts the points at which events are looked for.
        Settings::Set("ads.load_delay_seconds", "0.5");
        Settings::Set("ads.interstitial_seconds", "1");
        Settings::Set("ads.video_seconds", "2");
        AdNetwork::Initialize("sim-app");
    }

    static void Seconds(float seconds) { Runner::RunFor(seconds); }

    // A watched interstitial, loaded (its events so far are in the trace).
    std::shared_ptr<AdInterstitial> LoadedInterstitial()
    {
        auto interstitial = AdInterstitial::Create("unit-i");
        trace.Watch(*interstitial);
        interstitial->Load(AdRequest{});
        // Just past the 0.5 second delay, so the load is finished and "loaded" is the first word
        // in the trace.
        Seconds(0.6f);
        return interstitial;
    }

    // Loads the shared video and shows it.
    static void LoadAndShowVideo()
    {
        // No time runs after Show, so the seconds a caller then advances count from the moment the
        // video is shown. Handlers have to be attached beforehand for the load events to be seen.
        AdRewardedVideo::Instance()->Load(AdRequest{}, "unit-v");
        Seconds(0.6f);
        AdRewardedVideo::Instance()->Show();
    }

    Trace trace;
};
} // namespace

TEST_F(AdSimulatorTest, AScriptedNoFillThenAFill)
{
    auto interstitial = AdInterstitial::Create("unit-i");
    trace.Watch(*interstitial);
    // Loads take the scripted results in the order they were queued: the first fails, the second
    // fills.
    AdSimulator::ScriptLoad(AdFill::NoFill);
    AdSimulator::ScriptLoad(AdFill::Fill);

    interstitial->Load(AdRequest{});
    EXPECT_TRUE(interstitial->IsLoading());
    Seconds(0.4f);
    EXPECT_TRUE(trace.events.empty()) << "the load takes its delay";
    // Brings the total to 0.6 seconds, past the delay of 0.5 that the check at 0.4 had not yet
    // reached.
    Seconds(0.2f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"failed: No fill"}));
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_FALSE(interstitial->IsLoading());

    interstitial->Load(AdRequest{});
    Seconds(0.6f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"failed: No fill", "loaded"}));
    EXPECT_TRUE(interstitial->IsLoaded());
    EXPECT_EQ(AdSimulator::ScriptedLoadsLeft(), 0);
}

TEST_F(AdSimulatorTest, EventsComeInALaterFrameEvenWithoutADelay)
{
    Settings::Set("ads.load_delay_seconds", "0");
    auto interstitial = AdInterstitial::Create("unit-i");
    trace.Watch(*interstitial);
    interstitial->Load(AdRequest{});
    // Even with no delay nothing is raised inside Load itself, so a caller may attach handlers or
    // finish its own work before the result arrives one step later.
    EXPECT_TRUE(trace.events.empty());
    Runner::Step(1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded"}));
}

TEST_F(AdSimulatorTest, TheFillSettingDecidesOnceTheScriptIsUsedUp)
{
    // No script is queued, so this setting alone decides the result.
    Settings::Set("ads.fill", "0");
    auto interstitial = AdInterstitial::Create("unit-i");
    trace.Watch(*interstitial);
    interstitial->Load(AdRequest{});
    Seconds(1.0f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"failed: No fill"}));
}

TEST_F(AdSimulatorTest, ALoadBeforeTheNetworkIsInitialisedFails)
{
    // Undoes the initialization made by SetUp, which is the state this test needs.
    Runtime::ResetForTests();
    auto interstitial = AdInterstitial::Create("unit-i");
    trace.Watch(*interstitial);
    interstitial->Load(AdRequest{});
    Runner::Step(1);
    ASSERT_EQ(trace.events.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the wording of the message open.
    EXPECT_EQ(trace.events[0].rfind("failed: ", 0), 0u);
}

// Not based on the fixture, whose SetUp would already have initialised the network and used up the
// first call.
TEST(AdNetwork, StartsOnceAndKeepsTheFirstAppId)
{
    LogCapture log;
    AdNetwork::Initialize("sim-app");
    EXPECT_TRUE(AdNetwork::IsInitialized());
    AdNetwork::Initialize("sim-app");
    AdNetwork::Initialize("other-app");
    EXPECT_EQ(AdNetwork::AppId(), "sim-app");
    // Three calls leave two lines: the repeated call with the same id is silent, and only the
    // differing id draws a warning.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Ad network initialised for sim-app");
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[1].text, "Ad network already initialised for sim-app; app id ignored: other-app");

    // A test reset starts it afresh.
    Runtime::ResetForTests();
    EXPECT_FALSE(AdNetwork::IsInitialized());
    AdNetwork::Initialize("other-app");
    EXPECT_EQ(AdNetwork::AppId(), "other-app");
}

TEST_F(AdSimulatorTest, AShownInterstitialIsOnScreenThenClosesByItself)
{
    auto interstitial = LoadedInterstitial();
    interstitial->Show();
    EXPECT_FALSE(interstitial->IsLoaded()) << "an interstitial shows once";
    ASSERT_NE(AdSimulator::OnScreen(), nullptr);
    EXPECT_EQ(AdSimulator::OnScreen()->format, AdFormat::Interstitial);
    EXPECT_EQ(AdSimulator::OnScreen()->unitId, "unit-i");

    // Half of the one-second display; the next 0.6 seconds bring the total to 1.1, when the ad has
    // closed without any help.
    Seconds(0.5f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "opening"}));
    Seconds(0.6f);
    EXPECT_EQ(AdSimulator::OnScreen(), nullptr);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdSimulatorTest, ThePlayerCanCloseOrClickTheInterstitial)
{
    auto interstitial = LoadedInterstitial();
    interstitial->Show();
    Runner::Step(1);
    AdSimulator::ClickOnScreen();
    AdSimulator::CloseOnScreen();
    // The ad leaves the screen as soon as it is closed, while the events are compared after one
    // more step.
    EXPECT_EQ(AdSimulator::OnScreen(), nullptr);
    Runner::Step(1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "opening", "left", "closed"}));
}

TEST_F(AdSimulatorTest, ShowingWhatIsNotLoadedDoesNothing)
{
    auto interstitial = AdInterstitial::Create("unit-i");
    trace.Watch(*interstitial);
    interstitial->Show();
    AdRewardedVideo::Instance()->Show();
    Seconds(1.0f);
    EXPECT_EQ(AdSimulator::OnScreen(), nullptr);
    EXPECT_EQ(AdSimulator::ShowCount(), 0);
    EXPECT_TRUE(trace.events.empty());
}

// The first load uses up the scripted failure and would end at 0.5 seconds, but a second load
// starts at 0.2. By 1.2 seconds only the second has reported, so one unit never delivers the
// result of a load it has replaced.
TEST_F(AdSimulatorTest, ALaterLoadSupersedesOneStillRunning)
{
    auto interstitial = AdInterstitial::Create("unit-i");
    trace.Watch(*interstitial);
    AdSimulator::ScriptLoad(AdFill::NoFill);
    AdSimulator::ScriptLoad(AdFill::Fill);
    interstitial->Load(AdRequest{});
    Seconds(0.2f);
    interstitial->Load(AdRequest{});
    Seconds(1.0f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded"}));
}

// Covers two ways for a unit to end during a load. The destroyed one is still held, so it can be
// asked for its state, and a load requested after Destroy stays silent too. The dropped one loses
// its last reference; its handler captures the fixture, not the unit, and so does not keep it
// alive.
TEST_F(AdSimulatorTest, ADestroyedOrDroppedUnitRaisesNothing)
{
    auto destroyed = AdInterstitial::Create("unit-a");
    trace.Watch(*destroyed);
    destroyed->Load(AdRequest{});
    destroyed->Destroy();
    destroyed->Load(AdRequest{});

    auto dropped = AdInterstitial::Create("unit-b");
    dropped->Loaded.Add([this] { trace.events.push_back("dropped loaded"); });
    dropped->Load(AdRequest{});
    dropped.reset();

    Seconds(1.0f);
    EXPECT_TRUE(trace.events.empty());
    EXPECT_FALSE(destroyed->IsLoaded());
}

TEST_F(AdSimulatorTest, ARewardedVideoGrantsOnlyWhenItPlaysToTheEnd)
{
    trace.Watch(*AdRewardedVideo::Instance());
    // Each of the three showings below takes the next ending. The last grants its reward after
    // "closed", so code that handles rewards must not take closing as the final word.
    AdSimulator::ScriptVideo(AdVideoEnd::Completed);
    AdSimulator::ScriptVideo(AdVideoEnd::ClosedEarly);
    AdSimulator::ScriptVideo(AdVideoEnd::CompletedRewardAfterClose);

    LoadAndShowVideo();
    ASSERT_NE(AdSimulator::OnScreen(), nullptr);
    EXPECT_EQ(AdSimulator::OnScreen()->format, AdFormat::RewardedVideo);
    // The video lasts 2 seconds: at 1.5 it is still playing, and at 2.1 it has rewarded and
    // closed.
    Seconds(1.5f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "opening", "started"}));
    Seconds(0.6f);
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded Reward 1", "closed"}));
    EXPECT_EQ(AdSimulator::OnScreen(), nullptr);

    // Only the words are cleared. The handlers remain on the shared video, so watching it again
    // would double every event.
    trace.events.clear();
    LoadAndShowVideo();
    Seconds(3.0f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));

    trace.events.clear();
    LoadAndShowVideo();
    Seconds(2.5f);
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"loaded", "opening", "started", "closed", "rewarded Reward 1"}));
}

TEST_F(AdSimulatorTest, AVideoThePlayerClosesBeforeItsEndGrantsNothing)
{
    Settings::Set("ads.reward_type", "coins");
    Settings::Set("ads.reward_amount", "25");
    trace.Watch(*AdRewardedVideo::Instance());
    LoadAndShowVideo();
    Seconds(1.0f);
    AdSimulator::CloseOnScreen();
    // Runs past the point where the full video would have ended, to show that no reward follows
    // later.
    Seconds(2.0f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));

    trace.events.clear();
    LoadAndShowVideo();
    Seconds(2.5f);
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded coins 25", "closed"}));
}

TEST_F(AdSimulatorTest, TheRewardedVideoIsOneSharedObject)
{
    int rewards = 0;
    // A plain pointer used only to compare identity; it does not keep the object alive, which is
    // the point of the inner scope.
    const AdRewardedVideo* first = nullptr;
    {
        std::shared_ptr<AdRewardedVideo> video = AdRewardedVideo::Instance();
        first = video.get();
        video->Rewarded.Add([&rewards](const AdReward&) { ++rewards; });
    }
    // Every later call hands out that object, its handlers still attached, even with no caller
    // holding it in between.
    std::shared_ptr<AdRewardedVideo> later = AdRewardedVideo::Instance();
    EXPECT_EQ(later.get(), first);
    LoadAndShowVideo();
    Seconds(2.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(AdRewardedVideo::Instance().get(), first) << "showing uses the video up, not the object";
}

TEST_F(AdSimulatorTest, ABannerIsDrawnOnceLoadedUntilHiddenOrDestroyed)
{
    // A banner appears on its own once loaded, with no call to Show. Hiding is reversible without
    // another load, whereas after Destroy a call to Show changes nothing.
    auto banner = AdBanner::Create("unit-b", BANNER_AD_SIZE, AdPosition::Bottom);
    trace.Watch(*banner);
    AdRequest request;
    request.keywords = {"game"};
    banner->Load(request);
    EXPECT_EQ(AdSimulator::VisibleBanner(), nullptr);
    Seconds(0.6f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(AdSimulator::VisibleBanner(), banner);
    EXPECT_EQ(banner->LastRequest().keywords, (std::vector<std::string>{"game"}));

    AdSimulator::ClickBanner();
    Runner::Step(1);
    // A click raises "opening" and then "left", and no "closed" has come by this step.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "opening", "left"}));

    banner->Hide();
    EXPECT_EQ(AdSimulator::VisibleBanner(), nullptr);
    banner->Show();
    EXPECT_EQ(AdSimulator::VisibleBanner(), banner);
    banner->Destroy();
    EXPECT_EQ(AdSimulator::VisibleBanner(), nullptr);
    banner->Show();
    EXPECT_EQ(AdSimulator::VisibleBanner(), nullptr);
}
