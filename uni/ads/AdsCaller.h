#pragma once
// The replaceable advertising back end under AdsCallManager. The base shows nothing and answers
// that everything is available; a concrete back end overrides what it serves.

#include <functional>

#include "platform/core/Component.h"

namespace UniAds
{

class AdsCaller : public Platform::Behaviour
{
public:
    // Told once when a rewarded video ends: true when it was watched to its end.
    std::function<void(bool)> onRewardedAdEnd;

    virtual bool BannerAvailable() const { return true; }
    virtual bool InterstitialAvailable() const { return true; }
    virtual bool RewardedAdAvailable() const { return true; }
    virtual void ShowInterstitial() {}
    virtual void ShowBanner(bool /*visible*/) {}
    virtual void DestroyBanner() {}
    virtual void ShowRewardedAd() {}
    // Tells the listener of the running request, if any.
    virtual void NotifyRewardAdEnd(bool success);
    virtual void Initialize() {}
    virtual void Terminate() {}

    // Keeps the listener, then shows the video. (Derived back ends override the overload without
    // arguments; `using AdsCaller::ShowRewardedAd;` keeps this one visible.)
    void ShowRewardedAd(std::function<void(bool)> callback);
};

} // namespace UniAds
