/*
 * Drives the ad SDK through three held objects: a banner, an interstitial replaced on each
 * request, and the rewarded video the SDK shares. Starting up initialises the SDK, then loads the
 * banner and a first video; interstitials wait until a caller requests one. Loading and showing
 * are separate steps, and a show call does nothing while its object is absent or, for the
 * full-screen ads, not yet loaded. Video events come back through OnVideoRewarded and
 * OnVideoClosed, which use two flags to pass on at most one reward per shown video, whichever
 * event comes first.
 */
#include "shell/AdsNetworkAdapter.h"

#include "platform/core/Log.h"
#include "platform/services/AdBanner.h"
#include "platform/services/AdInterstitial.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdRewardedVideo.h"
#include "platform/services/AdUnit.h"
#include "shell/AdsAll.h"
#include "shell/DataGame.h"
#include "shell/ServiceInstance.h"

using namespace Platform;

namespace
{
constexpr const char* TEST_DEVICE = "SIMULATOR";
constexpr const char* KEYWORD = "game";
constexpr AdBirthday BIRTHDAY{1985, 1, 1};
constexpr const char* EXTRA_KEY = "color_bg";
constexpr const char* EXTRA_VALUE = "9B30FF";
constexpr const char* EXTRA_REWARD = "A further reward event of the same rewarded video was dropped.";

// The debug-log line of each event of a banner or an interstitial.
struct EventLines
{
    const char* loaded;
    const char* failed;
    const char* opened;
    const char* closed;
    const char* left;
};

constexpr EventLines BANNER_LINES{AdsNetworkAdapter::BANNER_LOADED, AdsNetworkAdapter::BANNER_FAILED,
                                  AdsNetworkAdapter::BANNER_OPENED, AdsNetworkAdapter::BANNER_CLOSED,
                                  AdsNetworkAdapter::BANNER_LEFT};
constexpr EventLines INTERSTITIAL_LINES{
    AdsNetworkAdapter::INTERSTITIAL_LOADED, AdsNetworkAdapter::INTERSTITIAL_FAILED,
    AdsNetworkAdapter::INTERSTITIAL_OPENED, AdsNetworkAdapter::INTERSTITIAL_CLOSED,
    AdsNetworkAdapter::INTERSTITIAL_LEFT};

// Each handler copies the text pointer and not the EventLines reference, so it can run long after
// this call has returned. The texts must therefore have static lifetime, as the literals used here
// do.
void AttachEventLines(AdUnit& unit, const Object* owner, const EventLines& lines)
{
    unit.Loaded.Add(owner, [text = lines.loaded] { Log::Info(text); });
    unit.FailedToLoad.Add(owner,
                          [text = lines.failed](const std::string& message) { Log::Info(text + message); });
    unit.Opening.Add(owner, [text = lines.opened] { Log::Info(text); });
    unit.Closed.Add(owner, [text = lines.closed] { Log::Info(text); });
    unit.LeftApplication.Add(owner, [text = lines.left] { Log::Info(text); });
}
} // namespace

AdRequest AdsNetworkAdapter::InterstitialRequest()
{
    AdRequest request;
    request.testDevices = {TEST_DEVICE};
    request.keywords = {KEYWORD};
    request.gender = AdGender::Male;
    request.birthday = BIRTHDAY;
    request.childDirected = false;
    request.extras = {{EXTRA_KEY, EXTRA_VALUE}};
    return request;
}

void AdsNetworkAdapter::OnCreated()
{
    ServiceInstance::Claim(Instance, *this, TYPE_NAME);
}

void AdsNetworkAdapter::OnStarted()
{
    AdNetwork::SetPauseAppOnBackground(true);
    // The SDK is initialised before the first banner and video loads are asked for.
    AdNetwork::Initialize(DataGame::IDApp());
    RequestBanner();
    StartRoutine(ShowBannerAtEndOfFrame());
    RequestVideo();
}

// Cleans up the interstitial directly, since DestroyInterstitial would also start a five-second
// routine on a component that is going away. The rewarded video is not destroyed, because it is
// the SDK's shared object.
void AdsNetworkAdapter::OnDestroyed()
{
    DestroyBanner();
    if (interstitial)
    {
        interstitial->Destroy();
        interstitial.reset();
    }
}

Routine AdsNetworkAdapter::ShowBannerAtEndOfFrame()
{
    co_await EndOfFrame{};
    ShowBaner();
}

void AdsNetworkAdapter::RequestBanner()
{
    DestroyBanner();
    bannerView = AdBanner::Create(DataGame::AdBannerAndorid(), BANNER_AD_SIZE, AdPosition::Bottom);
    AttachEventLines(*bannerView, this, BANNER_LINES);
    bannerView->Load(AdRequest{});
}

void AdsNetworkAdapter::ShowBaner()
{
    if (bannerView)
    {
        bannerView->Show();
    }
}

void AdsNetworkAdapter::HideBaner()
{
    if (bannerView)
    {
        bannerView->Hide();
    }
}

void AdsNetworkAdapter::DestroyBanner()
{
    if (bannerView)
    {
        bannerView->Hide();
        bannerView->Destroy();
        bannerView.reset();
    }
}

void AdsNetworkAdapter::RequestInterstitial()
{
    // The replaced object is destroyed, so its pending events and its place on screen go with it.
    if (interstitial)
    {
        interstitial->Destroy();
    }
    interstitial = AdInterstitial::Create(DataGame::AdInerstitialAndorid());
    AttachEventLines(*interstitial, this, INTERSTITIAL_LINES);
    interstitial->Load(InterstitialRequest());
}

bool AdsNetworkAdapter::CheckInsterstitialAvailable() const
{
    return interstitial && interstitial->IsLoaded();
}

void AdsNetworkAdapter::ShowInterstitial()
{
    if (CheckInsterstitialAvailable())
    {
        interstitial->Show();
    }
}

void AdsNetworkAdapter::DestroyInterstitial()
{
    if (interstitial)
    {
        interstitial->Destroy();
        interstitial.reset();
    }
    StartRoutine(DestroyInterstitial2());
}

// Zeroes the facade's interstitial request timer, then cleans up a second time after 5 s. The
// pointer is tested again after the wait because the member can change in the meantime.
Routine AdsNetworkAdapter::DestroyInterstitial2()
{
    if (AdsAll* ads = AdsAll::Instance.Get())
    {
        ads->_timeRequestIntern = 0.0f;
    }
    co_await WaitSeconds{DESTROY_AGAIN_SECONDS};
    if (interstitial)
    {
        interstitial->Destroy();
        interstitial.reset();
    }
}

void AdsNetworkAdapter::RequestVideo()
{
    rewardBasedVideo = AdRewardedVideo::Instance();
    rewardBasedVideo->Load(AdRequest{}, DataGame::AdReWardD());
    // Requests run at start and after each close on the same shared object, so the flag keeps it
    // to one set of handlers. Without it, one reward event after a second request would call
    // OnVideoRewarded twice.
    if (!rewardBasedEventHandlersSet)
    {
        // Tied to this adapter: a later adapter's handlers never add to these.
        rewardBasedVideo->Rewarded.Add(this, [this](const AdReward&) { OnVideoRewarded(); });
        rewardBasedVideo->Closed.Add(this, [this] { OnVideoClosed(); });
        rewardBasedEventHandlersSet = true;
    }
}

bool AdsNetworkAdapter::CheckVideoAvailable() const
{
    return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

void AdsNetworkAdapter::ShowVideo()
{
    if (!CheckVideoAvailable())
    {
        return;
    }
    // Both flags are set before Show, so an event raised by this video meets fresh state and not
    // what the previous video left.
    _isReceiveReward = false;
    m_rewardOwed = true;
    rewardBasedVideo->Show();
}

// Reward then close: the reward is passed on, _isReceiveReward is true and the close reports no
// failure. Close then reward: ReWardVideoFail is called first, and the late reward still reaches
// ReWardVideo. A second reward event finds nothing owed and only logs a warning.
void AdsNetworkAdapter::OnVideoRewarded()
{
    if (!m_rewardOwed)
    {
        Log::Warning(EXTRA_REWARD);
        return;
    }
    m_rewardOwed = false;
    _isReceiveReward = true;
    if (AdsAll* ads = AdsAll::Instance.Get())
    {
        ads->ReWardVideo();
    }
}

void AdsNetworkAdapter::OnVideoClosed()
{
    // The reward may still follow the close: it stays owed until it comes or the next video shows.
    RequestVideo();
    if (!_isReceiveReward)
    {
        if (AdsAll* ads = AdsAll::Instance.Get())
        {
            ads->ReWardVideoFail();
        }
    }
}
