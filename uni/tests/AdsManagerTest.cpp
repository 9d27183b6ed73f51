/*
 * Checks when an interstitial opportunity may pass, how ad requests reach a selected caller, and
 * how that caller is chosen. In the pacing tests the manager hands a passed opportunity to
 * whichever facade made itself current, so the facade is created first. In the call-layer tests a
 * request goes from the manager to the call manager and on to the last selected caller, and the
 * end of a rewarded ad comes back along the same route. The tests give these objects no pointers
 * to one another, except for the callers passed to Select.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TestScene.h"
#include "platform/services/AdsFacade.h"
#include "uni/SingletonClaim.h"
#include "uni/ads/AdsCallManager.h"
#include "uni/ads/AdsCaller.h"
#include "uni/ads/AdsCallerSelector.h"
#include "uni/ads/AdsCallerSelector_ByRuntimePlatform.h"
#include "uni/ads/AdsManager.h"
#include "uni/tests/RemovedByNextFrame.h"

using namespace UniAds;
using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Prefs;
using Platform::SceneObject;

namespace
{
// Big steps: the pacing reads real time, which the runner advances by each frame's delta.
void WaitSeconds(float seconds)
{
    // The table's times are multiples of 0.25 s, which a float holds exactly, so 10 s is 40 frames
    // with no rounding drift near the limits.
    Platform::Testing::StepSeconds(seconds, 0.25f);
}

// The application's facade as the framework sees it: it counts the opportunities handed on.
class CountingFacade : public Platform::AdsFacade
{
public:
    int interstitialOpportunityCount{0};

    // Without this registration the manager would find no facade, because the tests never pass it
    // one.
    void OnCreated() override { MakeCurrent(*this); }
    void ShowInterstitial() override { ++interstitialOpportunityCount; }
};

CountingFacade* MakeFacade()
{
    return SceneObject::Create("AdsFacade")->AddComponent<CountingFacade>();
}

AdsManager* MakeManager(int frequency = 1, bool debugTest = false)
{
    return SceneObject::Create("AdsManager")
        ->AddComponentWith<AdsManager>(
            [&](AdsManager& m)
            {
                m.interstitialFrequency = frequency;
                m.debug_testInterstitial = debugTest;
            });
}

struct Opportunity
{
    // Seconds after the manager's creation.
    float at;
    bool passes;
};

struct PacingCase
{
    const char* name;
    // Whether no interstitial ever passed on this installation.
    bool firstInstall;
    // Number of opportunities needed before one may pass; 1 leaves the delay as the sole limit.
    int frequency;
    bool debugTest;
    float timeScale;
    std::vector<Opportunity> opportunities;
};

class Pacing : public ::testing::TestWithParam<PacingCase>
{
};

TEST_P(Pacing, PassesOpportunitiesAfterTheirCountAndDelay)
{
    const PacingCase& c = GetParam();
    if (!c.firstInstall)
    {
        // Done before the manager is created, so it starts on an installation that already counts
        // as having shown an interstitial.
        AdsManager::SetFirstInterstitial(false);
    }
    CountingFacade* facade = MakeFacade();
    // Separates the manager's clock from the application's. An opportunity at 29 s comes 34 s
    // after the start of the application, so a 30 s delay measured from there would wrongly let it
    // pass.
    WaitSeconds(5.0f); // the scene starts a while after the application
    AdsManager* manager = MakeManager(c.frequency, c.debugTest);
    Platform::Time::SetTimeScale(c.timeScale);

    int passed = 0;
    float now = 0.0f;
    for (const Opportunity& o : c.opportunities)
    {
        // Table times are absolute, so this waits for the difference: going from 61 to 70 steps 9
        // s.
        WaitSeconds(o.at - now);
        now = o.at;
        EXPECT_EQ(manager->NotifyInterstitialPlacementOpportunity(), o.passes) << "at " << o.at << " s";
        passed += o.passes ? 1 : 0;
    }
    EXPECT_EQ(facade->interstitialOpportunityCount, passed);
    // The flag must be cleared by the first pass and stay cleared. Each row of the table has at
    // least one pass, so both this check and the next expect the cleared value.
    EXPECT_EQ(AdsManager::FirstInterstitial(), c.firstInstall && passed == 0);
    // The default of 1 makes a missing key read as a first installation, so a 0 here proves that
    // the cleared flag was really stored.
    EXPECT_EQ(Prefs::GetInt(AdsManager::firstInterstitial_keySave, 1), c.firstInstall && passed == 0 ? 1 : 0);
    // This counter goes up for dropped opportunities as well as passed ones.
    EXPECT_EQ(manager->temp, static_cast<int>(c.opportunities.size()));
}

// On a first installation the delay is 60 s from the manager's creation, later 30 s from the last
// pass: after 61, 90 is too early by a second and 92 passes. With a frequency of 3, the calls at
// 32, 33 and 60 bring the count to three, but 60 is just 29 s after 31 and is dropped. The count
// is kept, so 62 passes at once instead of starting a new round of three.
INSTANTIATE_TEST_SUITE_P(
    Table, Pacing,
    ::testing::Values(
        PacingCase{"FreshInstallWaitsAMinuteThenHalfAMinute",
                   true,
                   1,
                   false,
                   1.0f,
                   {{10, false},
                    {59, false},
                    {61, true},
                    {70, false},
                    {90, false},
                    {92, true},
                    {121, false},
                    {123, true}}},
        PacingCase{"LaterRunsWaitHalfAMinuteFromTheScenesStart",
                   false,
                   1,
                   false,
                   1.0f,
                   {{29, false}, {31, true}, {45, false}, {62, true}}},
        PacingCase{"EveryThirdOpportunityAtMostAndDroppedOnesKeepTheCount",
                   false,
                   3,
                   false,
                   1.0f,
                   {{5, false}, {10, false}, {31, true}, {32, false}, {33, false}, {60, false}, {62, true}}},
        PacingCase{"ThePausedGameStillCountsRealTime", false, 1, false, 0.0f, {{31, true}}},
        PacingCase{
            "DebugLetsEveryOpportunityThrough", true, 1, true, 1.0f, {{1, true}, {2, true}, {2.5f, true}}}),
    [](const ::testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

TEST(AdsManager, WithoutTheFacadeAnOpportunityIsLoggedAndNothingCountsAsShown)
{
    // Debug mode takes the pacing out of the way, so the refusal can only come from the absent
    // facade.
    AdsManager* manager = MakeManager(1, true);
    LogCapture log;
    EXPECT_FALSE(manager->NotifyInterstitialPlacementOpportunity());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no ads facade"));
    EXPECT_TRUE(AdsManager::FirstInterstitial());
    // The opportunity stays counted because nothing was shown; a pass would have started the count
    // again.
    EXPECT_EQ(manager->interstitialOpportunityCount, 1);
}

TEST(AdsManager, ADuplicateWarnsAndRemovesItsObject)
{
    AdsManager* first = MakeManager();
    // Capturing starts after the first manager exists, so the warning must come from creating the
    // second.
    LogCapture log;
    AdsManager* second = MakeManager();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, Uni::SINGLETON_ONCE_WARNING));
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_TRUE(UniTesting::RemovedByNextFrame(*second));
}

// ---- The call layer --------------------------------------------------------------------------

struct RecordingCaller : AdsCaller
{
    // Calls are kept in order as text, so one comparison checks which calls arrived, their
    // arguments and their sequence.
    std::vector<std::string> calls;
    void ShowInterstitial() override { calls.push_back("interstitial"); }
    void ShowBanner(bool visible) override { calls.push_back(visible ? "banner on" : "banner off"); }
    void DestroyBanner() override { calls.push_back("destroy banner"); }
    void ShowRewardedAd() override { calls.push_back("rewarded"); }
    void Initialize() override { calls.push_back("initialize"); }
    void Terminate() override { calls.push_back("terminate"); }
};

TEST(AdsCallManager, WithoutACallerRequestsAreLoggedAndFailAndNothingIsAvailable)
{
    AdsCallManager* calls = SceneObject::Create("AdsCallManager")->AddComponent<AdsCallManager>();
    AdsManager* manager = MakeManager();
    LogCapture log;
    EXPECT_FALSE(calls->ShowInterstitial());
    // Goes through both layers, which is why a log line from each is expected below.
    EXPECT_FALSE(manager->ShowInterstitial());
    EXPECT_TRUE(log.Contains("AdsManager : ShowInterstitial"));
    EXPECT_TRUE(log.Contains("AdsCallManager : ShowInterstitial"));
    EXPECT_FALSE(calls->ShowBanner(true));
    EXPECT_TRUE(log.Contains("AdsCallManager : ShowBanner : True"));
    EXPECT_FALSE(calls->DestroyBanner());
    EXPECT_FALSE(calls->BannerAvailable());
    EXPECT_FALSE(calls->InterstitialAvailable());
    EXPECT_FALSE(manager->RewardedAdAvailable());

    std::vector<bool> ends;
    AdsManager::onRewardedAdEnd.Add([&](bool success) { ends.push_back(success); });
    // Starts as true so that a callback that never ran cannot be mistaken for a refusal.
    bool granted = true;
    int told = 0;
    manager->ShowRewardedAd(
        [&](bool success)
        {
            granted = success;
            ++told;
        });
    // No frame is stepped after the request, so a refused request must report its end before
    // ShowRewardedAd returns, and exactly once.
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(granted);
    EXPECT_FALSE(manager->rewardedVideoInProgress);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("AdsManager : OnRewardedAdEnd : False"));
}

TEST(AdsManager, WithoutTheCallManagerNothingIsShownAndTheRewardedRequestEndsUnwatched)
{
    AdsManager* manager = MakeManager();
    LogCapture log;
    EXPECT_FALSE(manager->ShowInterstitial());
    int bannerEvents = 0;
    AdsManager::onShowBanner.Add([&](bool) { ++bannerEvents; });
    manager->ShowBanner(true);
    // The banner event is raised even though no call manager exists to carry out the request.
    EXPECT_EQ(bannerEvents, 1);
    bool granted = true;
    manager->ShowRewardedAd([&](bool success) { granted = success; });
    EXPECT_FALSE(granted);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no AdsCallManager"));
}

TEST(AdsCallManager, ForwardsToTheSelectedCallerAndRelaysTheRewardedEnd)
{
    AdsCallManager* calls = SceneObject::Create("AdsCallManager")->AddComponent<AdsCallManager>();
    AdsManager* manager = MakeManager();
    auto* first = SceneObject::Create("First")->AddComponent<RecordingCaller>();
    auto* second = SceneObject::Create("Second")->AddComponent<RecordingCaller>();
    calls->Select(first);
    // Selecting a new caller terminates the previous one, so the first sees its own start and end
    // and none of the requests that follow.
    calls->Select(second);
    EXPECT_EQ(first->calls, (std::vector<std::string>{"initialize", "terminate"}));

    EXPECT_TRUE(manager->ShowInterstitial());
    manager->ShowBanner(false);
    EXPECT_TRUE(calls->DestroyBanner());
    // The recorder overrides no availability query, so this true is a default and not an answer of
    // its own.
    EXPECT_TRUE(manager->RewardedAdAvailable());
    // A count other than zero, so the zero checked at the end shows that a completed rewarded ad
    // restarts the interstitial count.
    manager->interstitialOpportunityCount = 2;
    std::vector<bool> granted;
    manager->ShowRewardedAd([&](bool success) { granted.push_back(success); });
    EXPECT_EQ(second->calls, (std::vector<std::string>{"initialize", "interstitial", "banner off",
                                                       "destroy banner", "rewarded"}));
    // The recorder notes the request without ending it, so the ad stays in progress until the end
    // is reported below.
    EXPECT_TRUE(manager->rewardedVideoInProgress);

    LogCapture log;
    second->NotifyRewardAdEnd(true);
    second->NotifyRewardAdEnd(true);
    EXPECT_EQ(granted, std::vector<bool>{true}) << "a second end of the same request is ignored";
    EXPECT_EQ(manager->interstitialOpportunityCount, 0);
    EXPECT_TRUE(log.Contains("AdsCallManager : OnRewardedAdEnd : True"));
    EXPECT_TRUE(log.Contains("AdsManager : OnRewardedAdEnd : True"));
}

TEST(AdsCallManager, ADuplicateRemovesItsObjectSilently)
{
    AdsCallManager* first = SceneObject::Create("First")->AddComponent<AdsCallManager>();
    LogCapture log;
    AdsCallManager* second = SceneObject::Create("Second")->AddComponent<AdsCallManager>();
    // Unlike a second AdsManager, which warns, a second call manager must log nothing at all.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(AdsCallManager::Instance(), first);
    EXPECT_TRUE(UniTesting::RemovedByNextFrame(*second));
}

struct SelectorCase
{
    const char* name;
    std::vector<Platform::RuntimePlatform> platforms;
    bool invert;
    bool selects;
};

class CallerSelection : public ::testing::TestWithParam<SelectorCase>
{
};

TEST_P(CallerSelection, ByRuntimePlatform)
{
    const SelectorCase& c = GetParam();
    // Set before the selector is created, so the platform it compares with its list is known.
    Platform::Application::SetPlatform(Platform::RuntimePlatform::Android);
    AdsCallManager* calls = SceneObject::Create("AdsCallManager")->AddComponent<AdsCallManager>();
    SceneObject* backEnd = SceneObject::Create("BackEnd");
    auto* caller = backEnd->AddComponent<RecordingCaller>();
    backEnd->AddComponentWith<AdsCallerSelector_ByRuntimePlatform>(
        [&](AdsCallerSelector_ByRuntimePlatform& s)
        {
            s.runtimePlatforms = c.platforms;
            s.invert = c.invert;
        });
    // The selector gets a frame to act in before the result is read.
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(calls->Caller() == caller, c.selects);
}

// A caller is selected when being listed differs from the invert flag. Android on the list with
// invert set gives no selection, while an empty list with invert set selects on any platform.
INSTANTIATE_TEST_SUITE_P(
    Table, CallerSelection,
    ::testing::Values(SelectorCase{"Listed",
                                   {Platform::RuntimePlatform::IPhone, Platform::RuntimePlatform::Android},
                                   false,
                                   true},
                      SelectorCase{"NotListed", {Platform::RuntimePlatform::IPhone}, false, false},
                      SelectorCase{"ListedInverted", {Platform::RuntimePlatform::Android}, true, false},
                      SelectorCase{"EmptyInverted", {}, true, true}),
    [](const ::testing::TestParamInfo<SelectorCase>& info) { return std::string(info.param.name); });

TEST(AdsCallerSelector, TheBaseNeverSelectsAndAlwaysDoes)
{
    AdsCallManager* calls = SceneObject::Create("AdsCallManager")->AddComponent<AdsCallManager>();
    SceneObject* never = SceneObject::Create("Never");
    // This object has a caller too, so the base selector's failure to select is not due to having
    // nothing to offer.
    never->AddComponent<RecordingCaller>();
    never->AddComponent<AdsCallerSelector>();
    SceneObject* always = SceneObject::Create("Always");
    auto* chosen = always->AddComponent<RecordingCaller>();
    always->AddComponent<AdsCallerSelector_Always>();
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(calls->Caller(), chosen);
}

} // namespace
