#pragma once
// The scene's one way to the advertising back end (singleton, silent form): forwards banner,
// interstitial and rewarded-video requests to the selected caller. Without a caller, requests are
// logged and dropped, nothing reads as available, and a rewarded request ends at once unwatched.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "uni/ads/AdsCaller.h"

namespace UniAds
{

struct AdsCallManagerValues
{
    // Editor-time switches; nothing reads them at run time.
    bool editor_rewardedAdAvailable{true};
    bool editor_interstitialAvailable{true};

    friend bool operator==(const AdsCallManagerValues&, const AdsCallManagerValues&) = default;
};

class AdsCallManager : public Platform::Behaviour, public AdsCallManagerValues
{
public:
    AdsCallManager() = default;
    AdsCallManager(const AdsCallManager& other) : Platform::Behaviour(other), AdsCallManagerValues(other) {}

    static inline Platform::Handle<AdsCallManager> instance;

    // The listener of the running rewarded request.
    std::function<void(bool)> onRewardAdEnd;

    static AdsCallManager* Instance() { return instance.Get(); }
    AdsCaller* Caller() const { return caller.Get(); }
    bool BannerAvailable() const;
    bool InterstitialAvailable() const;
    bool RewardedAdAvailable() const;

    // Terminates the caller in use, then initialises the new one (nullptr: none).
    void Select(AdsCaller* selected);
    // True when a caller was asked to show it.
    bool ShowInterstitial();
    bool ShowBanner(bool visible);
    bool DestroyBanner();
    // True when a caller was asked to show it; otherwise the request has already ended with false.
    bool ShowRewardedAd(std::function<void(bool)> callback);
    void OnRewardedAdEnd(bool success);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    // The selected back end.
    Platform::Handle<AdsCaller> caller;
};

} // namespace UniAds
