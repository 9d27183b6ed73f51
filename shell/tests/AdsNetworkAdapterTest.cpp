/*
 * Drives the ad-network adapter over the simulated network and checks what it leaves behind: the
 * ad objects it holds, the requests they carried and the lines it logs. The tests start the shell
 * through StartShell, call the adapter directly and then read its public pointers. An object about
 * to be replaced is first copied into a local shared_ptr, so its destroyed state can still be read
 * once the adapter has let go of it. Loads finish in frames, so a test that waits for one must
 * step the runner.
 */
#include <gtest/gtest.h>

#include "platform/services/AdBanner.h"
#include "platform/services/AdInterstitial.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdRewardedVideo.h"
#include "shell/DataGame.h"
#include "shell/tests/AdsTesting.h"

using namespace Platform;

namespace
{
using AdapterTest = AdsFixture;

TEST_F(AdapterTest, StartsTheNetworkWithABottomBannerShownAndAVideoRequested)
{
    StartShell();
    EXPECT_TRUE(AdNetwork::IsInitialized());
    EXPECT_EQ(AdNetwork::AppId(), DataGame::IDApp());
    EXPECT_TRUE(AdNetwork::PausesAppOnBackground());
    ASSERT_NE(Adapter().bannerView, nullptr);
    EXPECT_EQ(Adapter().bannerView->Position(), AdPosition::Bottom);
    EXPECT_EQ(Adapter().bannerView->UnitId(), DataGame::AdBannerAndorid());
    // Compared by pointer: the banner on screen must be the very one the adapter holds, not
    // another with the same unit id.
    EXPECT_EQ(AdSimulator::VisibleBanner(), Adapter().bannerView);
    ASSERT_NE(Adapter().rewardBasedVideo, nullptr);
    EXPECT_EQ(Adapter().rewardBasedVideo->UnitId(), DataGame::AdReWardD());
    EXPECT_TRUE(Adapter().CheckVideoAvailable());
}

TEST_F(AdapterTest, ReplacedInterstitialIsDestroyedAndTheNewOneTargeted)
{
    StartShell();
    Adapter().RequestInterstitial();
    // Holding the old object also keeps its address taken, so the new interstitial cannot compare
    // equal to it by chance.
    const std::shared_ptr<AdInterstitial> first = Adapter().interstitial;
    Adapter().RequestInterstitial();
    ASSERT_NE(Adapter().interstitial, first);
    EXPECT_TRUE(first->IsDestroyed());
    const AdRequest& request = Adapter().interstitial->LastRequest();
    EXPECT_EQ(request.testDevices, std::vector<std::string>{"SIMULATOR"});
    EXPECT_EQ(request.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(request.gender, AdGender::Male);
    ASSERT_TRUE(request.birthday.has_value());
    EXPECT_EQ(request.birthday->year, 1985);
    EXPECT_EQ(request.birthday->month, 1);
    EXPECT_EQ(request.birthday->day, 1);
    // An unset flag would fail here too: an empty optional is not equal to one holding false.
    EXPECT_EQ(request.childDirected, std::optional<bool>(false));
    ASSERT_EQ(request.extras.size(), 1u);
    EXPECT_EQ(request.extras[0], (std::pair<std::string, std::string>{"color_bg", "9B30FF"}));
    EXPECT_TRUE(Adapter().bannerView->LastRequest().keywords.empty()) << "the banner's request is plain";
}

TEST_F(AdapterTest, RequestedBannerReplacesAndDestroysTheOldOne)
{
    StartShell();
    const std::shared_ptr<AdBanner> first = Adapter().bannerView;
    Adapter().RequestBanner();
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_NE(Adapter().bannerView, first);
}

TEST_F(AdapterTest, ShowVideoWithoutALoadedVideoChangesNothing)
{
    StartShell(false);
    // Set beforehand so that a reset by ShowVideo would be noticed; with no fill there is nothing
    // to show.
    Adapter()._isReceiveReward = true;
    Adapter().ShowVideo();
    EXPECT_TRUE(Adapter()._isReceiveReward);
    EXPECT_EQ(AdSimulator::OnScreen(), nullptr);
    Adapter().ShowInterstitial();
    EXPECT_EQ(AdSimulator::OnScreen(), nullptr);
}

TEST_F(AdapterTest, WritesOneLinePerBannerAndInterstitialEvent)
{
    Settings::Set(ServiceSettings::ADS_LOAD_DELAY_SECONDS.key, "0");
    // Scripted results are used up in request order, so they are queued before StartShell, which
    // asks for the banner and the video.
    AdSimulator::ScriptLoad(AdFill::Fill);   // the banner
    AdSimulator::ScriptLoad(AdFill::Fill);   // the video
    AdSimulator::ScriptLoad(AdFill::NoFill); // the interstitial
    // Capturing starts before the shell does, because the banner's line can be written during
    // start-up.
    LogCapture log;
    StartShell();
    Adapter().RequestInterstitial();
    Runner::Step(1);
    EXPECT_TRUE(log.Contains(AdsNetworkAdapter::BANNER_LOADED));
    EXPECT_TRUE(log.Contains(std::string(AdsNetworkAdapter::INTERSTITIAL_FAILED) + "No fill"));
}

TEST_F(AdapterTest, DestroyInterstitialClearsItAndRestartsTheFacadeTimer)
{
    StartShell();
    LoadInterstitial();
    // Any value other than 0 would do; it makes the restart visible.
    Ads()._timeRequestIntern = 20.0f;
    const std::shared_ptr<AdInterstitial> shown = Adapter().interstitial;
    Adapter().DestroyInterstitial();
    EXPECT_TRUE(shown->IsDestroyed());
    EXPECT_EQ(Adapter().interstitial, nullptr);
    EXPECT_EQ(Ads()._timeRequestIntern, 0.0f);
    Adapter().RequestInterstitial();
    const std::shared_ptr<AdInterstitial> again = Adapter().interstitial;
    Runner::RunFor(5.1f);
    EXPECT_TRUE(again->IsDestroyed()) << "cleared again 5 s later";
    EXPECT_EQ(Adapter().interstitial, nullptr);
}
} // namespace
