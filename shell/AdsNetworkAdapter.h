#pragma once
// The only component that talks to the ad SDK: it starts the SDK, keeps one bottom banner, one
// interstitial and the SDK's shared rewarded video, answers whether they are ready, shows them,
// and turns the video's reward and close into calls on AdsAll. The policy is the facade's.

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/AdRequest.h"

namespace Platform
{
class AdBanner;
class AdInterstitial;
class AdRewardedVideo;
} // namespace Platform

class AdsNetworkAdapter : public Platform::Behaviour
{
public:
    static constexpr const char* TYPE_NAME = "AdsNetworkAdapter";

    static constexpr const char* BANNER_LOADED = "HandleAdLoaded event received.";
    static constexpr const char* BANNER_FAILED = "HandleFailedToReceiveAd event received with message: ";
    static constexpr const char* BANNER_OPENED = "HandleAdOpened event received";
    static constexpr const char* BANNER_CLOSED = "HandleAdClosed event received";
    static constexpr const char* BANNER_LEFT = "HandleAdLeftApplication event received";
    static constexpr const char* INTERSTITIAL_LOADED = "HandleInterstitialLoaded event received.";
    static constexpr const char* INTERSTITIAL_FAILED =
        "HandleInterstitialFailedToLoad event received with message: ";
    static constexpr const char* INTERSTITIAL_OPENED = "HandleInterstitialOpened event received";
    static constexpr const char* INTERSTITIAL_CLOSED = "HandleInterstitialClosed event received";
    static constexpr const char* INTERSTITIAL_LEFT = "HandleInterstitialLeftApplication event received";

    // Waited before the second clean-up of DestroyInterstitial.
    static constexpr float DESTROY_AGAIN_SECONDS = 5.0f;

    static inline Platform::Handle<AdsNetworkAdapter> Instance;

    std::shared_ptr<Platform::AdBanner> bannerView;
    std::shared_ptr<Platform::AdInterstitial> interstitial;
    std::shared_ptr<Platform::AdRewardedVideo> rewardBasedVideo;
    bool rewardBasedEventHandlersSet{false};
    // The video now showing has granted its reward.
    bool _isReceiveReward{false};

    AdsNetworkAdapter() = default;
    // A copy shares no ad objects with the original.
    AdsNetworkAdapter(const AdsNetworkAdapter& other) : Behaviour(other) {}

    // The interstitial's targeted request (the banner and the video use a plain one).
    static Platform::AdRequest InterstitialRequest();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // Replaces the banner (the old one is destroyed) with a standard banner at the bottom.
    void RequestBanner();
    void ShowBaner();
    void HideBaner();
    void DestroyBanner();
    // A new interstitial for the next opportunity; the one it replaces is destroyed.
    void RequestInterstitial();
    bool CheckInsterstitialAvailable() const;
    void ShowInterstitial();
    void DestroyInterstitial();
    Platform::Routine DestroyInterstitial2();
    void RequestVideo();
    bool CheckVideoAvailable() const;
    void ShowVideo();

private:
    Platform::Routine ShowBannerAtEndOfFrame();
    void OnVideoRewarded();
    void OnVideoClosed();

    // The shown video's one reward, before or after its close; any further reward event is dropped.
    bool m_rewardOwed{false};
};
