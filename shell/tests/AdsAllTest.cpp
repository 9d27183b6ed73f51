/*
 * Tests when the ads facade lets an interstitial through, what it then shows, and how its requests
 * are timed. The two parameterised suites run tables of cases: one replays clock readings against
 * the gate, the other brings the shell to a numbered pass and checks the screen and the analytics
 * events. Both detect a pass by _countToShowMyAds rising by one. The timer tests step the
 * simulated run and count loads instead. The fixture supplies the clock, the shell and the
 * recorded events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/services/AdInterstitial.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Text.h"
#include "shell/MyAds.h"
#include "shell/MyRate.h"
#include "shell/MyTipView.h"
#include "shell/tests/AdsTesting.h"

using namespace Platform;

namespace
{
// The stored flag of a device on which no interstitial gate has passed yet.
constexpr const char* FIRST_INTERSTITIAL_KEY = "AdsManager_FirstInterstitial8";

// ---- The gate: frequency, time since the stamp, first-interstitial flag ----

struct GateCase
{
    const char* name;
    int frequency;
    // False makes the test clear the stored flag first, which shortens the expected wait from 60
    // to 45 seconds.
    bool neverPassedOnDevice;
    // Clock readings of the opportunities, in seconds from the first.
    std::vector<float> times;
    // Read by the index of the matching time, so both lists need the same length.
    std::vector<bool> passes;
};

// The first opportunity sets the stamp and does not pass. Limits are inclusive: 60 passes where 59
// fails, and 45 where 44 fails. A pass moves the stamp: after one at 60, 100 is refused (40
// seconds) and 105 accepted (45). Refused tries leave it alone, so after the clock goes back the
// gate still opens at 45.
const GateCase GATE_CASES[] = {
    {"FrequencyTwoFirstDevice", 2, true, {0, 50, 65}, {false, false, true}},
    {"FrequencyZeroFirstOpportunityOnlyStamps", 0, true, {0, 59, 60}, {false, false, true}},
    {"FortyFiveSecondsOncePassedOnDevice", 0, false, {0, 44, 45}, {false, false, true}},
    {"CountKeepsGrowingUntilTheTimeAllows",
     3,
     false,
     {0, 10, 20, 50, 60},
     {false, false, false, true, false}},
    {"SpacingDropsToFortyFiveAfterTheFirstPass", 0, true, {0, 60, 100, 105}, {false, true, false, true}},
    {"ClockSetBackKeepsTheGateShutUntilItCatchesUp",
     0,
     false,
     {0, -3600, -10, 44, 45},
     {false, false, false, false, true}},
};

class InterstitialGate : public AdsFixture, public testing::WithParamInterface<GateCase>
{
};

TEST_P(InterstitialGate, PassesOnlyWhenCountAndTimeAllow)
{
    const GateCase& c = GetParam();
    if (!c.neverPassedOnDevice)
    {
        // Done before the shell starts, so it comes up as on a device that has already had a pass.
        AdsAll::SetFirstInterstitial(false);
    }
    StartShell();
    Ads().interstitialFrequency = c.frequency;
    const AdsAll::TimePoint start = now;
    for (std::size_t i = 0; i < c.times.size(); ++i)
    {
        // Times count from the first opportunity, not from the previous one. Without this reset,
        // the readings 0, 60, 100 would add up to 160 at the third step.
        now = start;
        Advance(c.times[i]);
        const int before = Ads()._countToShowMyAds;
        Ads().ShowInterstitial();
        const bool passed = Ads()._countToShowMyAds == before + 1;
        EXPECT_EQ(passed, c.passes[i]) << "opportunity " << i << " at " << c.times[i] << " s";
        if (passed)
        {
            // A pass restarts the count and clears the flag. The stored value is read with a
            // default of -1 so that a missing key cannot look like a stored 0.
            EXPECT_EQ(Ads().interstitialOpportunityCount, 0);
            EXPECT_FALSE(AdsAll::FirstInterstitial());
            EXPECT_EQ(Prefs::GetInt(FIRST_INTERSTITIAL_KEY, -1), 0);
        }
    }
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialGate, testing::ValuesIn(GATE_CASES),
                         [](const testing::TestParamInfo<GateCase>& info) { return info.param.name; });

// ---- What a pass shows ----

enum class Outcome
{
    Network,
    OwnPromotion,
    RatePopup,
    // With no ad to show, an event is still logged; its value tells an online device from an
    // offline one.
    NothingOnline,
    NothingOffline,
    // The pass is counted, but nothing appears and no event is logged.
    Silent,
};

struct PassCase
{
    const char* name;
    // The number, from 1, of the pass whose result is checked.
    int pass;
    bool interstitialLoaded;
    bool promotionAvailable;
    // Copied to _removeFullScreenIn1Section just before the checked pass.
    bool runFlag;
    bool online;
    Outcome outcome;
};

// Normally the network ad wins over the own promotion, but on pass 3 the order is reversed. Passes
// 6 and 14 show the rating pop-up even when ads are ready, and pass 15 does not. The run flag
// silences network ads and promotions, yet leaves the rating pop-up of pass 6 in place.
const PassCase PASS_CASES[] = {
    {"NetworkWhenLoaded", 1, true, false, false, true, Outcome::Network},
    {"NetworkBeforeOwnPromotion", 1, true, true, false, true, Outcome::Network},
    {"OwnPromotionWhenNoNetworkAd", 1, false, true, false, true, Outcome::OwnPromotion},
    {"NothingOnline", 1, false, false, false, true, Outcome::NothingOnline},
    {"NothingOffline", 1, false, false, false, false, Outcome::NothingOffline},
    {"ThirdPassPrefersOwnPromotion", 3, true, true, false, true, Outcome::OwnPromotion},
    {"ThirdPassWithoutPromotionTakesNetwork", 3, true, false, false, true, Outcome::Network},
    {"SixthPassRatePopup", 6, true, true, false, true, Outcome::RatePopup},
    {"SixthPassRatePopupEvenWithRunFlag", 6, true, true, true, true, Outcome::RatePopup},
    {"FourteenthPassRatePopup", 14, true, false, false, true, Outcome::RatePopup},
    {"FifteenthPassNoRatePopup", 15, false, false, false, true, Outcome::NothingOnline},
    {"RunFlagSilencesNetwork", 2, true, false, true, true, Outcome::Silent},
    {"RunFlagFirstPassSilentYetPassed", 1, true, true, true, true, Outcome::Silent},
    {"RunFlagSilencesOwnPromotion", 3, false, true, true, true, Outcome::Silent},
};

class InterstitialPass : public AdsFixture, public testing::WithParamInterface<PassCase>
{
protected:
    void Pass()
    {
        // A wait of 100 seconds is beyond both the 60 and the 45 second limit, so time does not
        // hold back a pass.
        Advance(100.0f);
        const int before = Ads()._countToShowMyAds;
        Ads().ShowInterstitial();
        // A fatal assertion leaves this helper but not the test that called it.
        ASSERT_EQ(Ads()._countToShowMyAds, before + 1);
    }
};

bool RateVisible()
{
    // A missing instance counts as hidden.
    return MyRate::instance && MyRate::instance->GetSceneObject().IsActiveSelf();
}

TEST_P(InterstitialPass, ShowsWhatThePolicyPicks)
{
    const PassCase& c = GetParam();
    StartShell();
    Ads().ShowInterstitial(); // the run's first opportunity only sets the stamp
    // Runs the passes before the checked one, with no ad or promotion loaded by the test yet. For
    // pass 15 that is 14 passes, two of which open the rating pop-up.
    for (int i = 1; i < c.pass; ++i)
    {
        Pass();
    }
    // Closes a pop-up left from those earlier passes, which would otherwise fail the check that it
    // is hidden.
    MyRate::instance->CloseRate();
    if (c.interstitialLoaded)
    {
        LoadInterstitial();
    }
    if (c.promotionAvailable)
    {
        LoadBundledPromotion();
    }
    Ads()._removeFullScreenIn1Section = c.runFlag;
    if (!c.online)
    {
        Application::SetInternetReachability(NetworkReachability::NotReachable);
    }
    // Drops the events of the earlier passes, so that the single event expected below belongs to
    // the checked one.
    analytics->events.clear();

    Pass();

    auto only = [&](const char* value)
    {
        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0], (AnalyticsEvent{"Internstital", "ShowInterstitial", value}));
    };
    switch (c.outcome)
    {
    case Outcome::Network:
        only("AdsNetworkAdapter");
        ASSERT_NE(AdSimulator::OnScreen(), nullptr);
        EXPECT_EQ(AdSimulator::OnScreen()->format, AdFormat::Interstitial);
        break;
    case Outcome::OwnPromotion:
        only("InterMyAds");
        // The own promotion is not a network ad, so the simulator must have nothing on screen.
        EXPECT_EQ(AdSimulator::OnScreen(), nullptr);
        break;
    case Outcome::NothingOnline:
        only("Noads_HasWify");
        break;
    case Outcome::NothingOffline:
        only("Noads_NoWify");
        break;
    case Outcome::RatePopup:
        EXPECT_TRUE(analytics->events.empty());
        EXPECT_TRUE(RateVisible());
        EXPECT_EQ(AdSimulator::OnScreen(), nullptr);
        break;
    case Outcome::Silent:
        EXPECT_TRUE(analytics->events.empty());
        EXPECT_EQ(AdSimulator::OnScreen(), nullptr);
        break;
    }
    if (c.outcome != Outcome::RatePopup)
    {
        EXPECT_FALSE(RateVisible());
    }
    EXPECT_EQ(Prefs::GetInt(FIRST_INTERSTITIAL_KEY, -1), 0) << "every pass clears the first-pass flag";
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialPass, testing::ValuesIn(PASS_CASES),
                         [](const testing::TestParamInfo<PassCase>& info) { return info.param.name; });

// ---- Timers ----

using AdsTimers = AdsFixture;

TEST_F(AdsTimers, FirstInterstitialRequestComesThirtySecondsAfterStart)
{
    StartShell();
    // The 30 second mark is approached from both sides, 29.8 and then 30.1, which leaves room for
    // the length of a frame.
    Runner::RunFor(29.8f);
    EXPECT_EQ(Adapter().interstitial, nullptr);
    Runner::RunFor(0.3f);
    ASSERT_NE(Adapter().interstitial, nullptr);
    // One more step lets the simulated load finish.
    Runner::Step(1);
    EXPECT_TRUE(Adapter().CheckInsterstitialAvailable());
    const auto first = Adapter().interstitial;
    Runner::RunFor(30.0f);
    EXPECT_EQ(Adapter().interstitial, first) << "a loaded interstitial is not requested again";
}

TEST_F(AdsTimers, UnloadedInterstitialIsReplacedEveryThirtySecondsAndTheOldOneDestroyed)
{
    StartShell(false);
    Runner::RunFor(30.1f);
    // Holding this shared pointer keeps the old ad alive after the adapter has replaced it, so its
    // destroyed state can still be read.
    const std::shared_ptr<AdInterstitial> first = Adapter().interstitial;
    ASSERT_NE(first, nullptr);
    Runner::RunFor(30.0f);
    ASSERT_NE(Adapter().interstitial, first);
    EXPECT_TRUE(first->IsDestroyed());
}

TEST_F(AdsTimers, RunFlagStopsTheTimedRequest)
{
    StartShell();
    Ads()._removeFullScreenIn1Section = true;
    // Long enough to cover two of the 30 second request times.
    Runner::RunFor(61.0f);
    EXPECT_EQ(Adapter().interstitial, nullptr);
}

// CheckVideoAvailable also requests a video when none is loaded and seven seconds have gone by. At
// 3.0 it does not; at 7.1 it does, and asking again at once adds nothing. At 14.0, 6.9 seconds
// after that request, RequestVideo is still refused, and at 14.2 it goes through.
TEST_F(AdsTimers, VideoRequestsAreSpacedBySevenSeconds)
{
    StartShell(false);
    const int start = AdSimulator::LoadCount();
    Runner::RunFor(3.0f);
    EXPECT_FALSE(Ads().CheckVideoAvailable());
    EXPECT_EQ(AdSimulator::LoadCount(), start);
    Runner::RunFor(4.1f);
    EXPECT_FALSE(Ads().CheckVideoAvailable());
    EXPECT_EQ(AdSimulator::LoadCount(), start + 1);
    EXPECT_FALSE(Ads().CheckVideoAvailable());
    Runner::RunFor(6.9f);
    Ads().RequestVideo();
    EXPECT_EQ(AdSimulator::LoadCount(), start + 1);
    Runner::RunFor(0.2f);
    Ads().RequestVideo();
    EXPECT_EQ(AdSimulator::LoadCount(), start + 2);
}

TEST_F(AdsTimers, ShowVideoWithNothingLoadedShowsTheToastAndRequestsWhenDue)
{
    StartShell(false);
    // Just past the seven second spacing, so the failed show is also allowed to request a new
    // video.
    Runner::RunFor(7.1f);
    const int before = AdSimulator::LoadCount();
    Ads().ShowVideo();
    ASSERT_TRUE(MyTipView::instance->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(MyTipView::instance->lblText->GetText(), "No Video available! Check Wifi");
    EXPECT_EQ(AdSimulator::LoadCount(), before + 1);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(AdSimulator::OnScreen(), nullptr);
    // The toast must have hidden itself by 2.1 seconds after it appeared.
    Runner::RunFor(2.1f);
    EXPECT_FALSE(MyTipView::instance->GetSceneObject().IsActiveSelf());
}

TEST_F(AdsTimers, ShowVideoPlaysTheLoadedVideoAndReportsIt)
{
    StartShell();
    // The video asked for at the start needs a step to become ready.
    Runner::Step(1);
    ASSERT_TRUE(Ads().CheckVideoAvailable());
    Ads().ShowVideo();
    ASSERT_NE(AdSimulator::OnScreen(), nullptr);
    EXPECT_EQ(AdSimulator::OnScreen()->format, AdFormat::RewardedVideo);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0], (AnalyticsEvent{"VideoRW", "Video", "AdsNetworkAdapter"}));
}

TEST_F(AdsTimers, FacadeSwitchesTheLogOffWhenCreated)
{
    StartShell();
    // StartAtHub switched it on again for the tests; a new facade would not, so check the creation.
    Testing::LoadScene("Fresh", [] {});
    Object::DestroyImmediate(&AdsAll::Instance->GetSceneObject());
    // Switched on after the old facade is gone, so a log found off below can be put down to the
    // new one.
    Log::SetEnabled(true);
    SceneObject::Create("Ads")->AddComponent<AdsAll>();
    EXPECT_FALSE(Log::IsEnabled());
}
} // namespace
