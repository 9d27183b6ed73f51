/*
 * Relays ad requests to the back end set through Select and carries the rewarded result back.
 * Availability is asked of the back end on each call and not stored here, while the show and
 * destroy requests share Forward, which either calls the back end or logs the loss. A rewarded
 * result travels the other way: the back end's listener calls OnRewardedAdEnd, which runs the
 * callback kept from the request. Select must have stored a caller before a request can get
 * through.
 */
#include "uni/ads/AdsCallManager.h"

#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "uni/SilentSingletonClaim.h"
#include "uni/ads/AdsText.h"

namespace UniAds
{

namespace
{
using Platform::Log;

constexpr std::string_view SHOW_INTERSTITIAL = "AdsCallManager : ShowInterstitial";
constexpr std::string_view SHOW_BANNER = "AdsCallManager : ShowBanner : ";
constexpr std::string_view DESTROY_BANNER = "AdsCallManager : DestroyBanner";
constexpr std::string_view SHOW_REWARDED_AD = "AdsCallManager : ShowRewardedAd";
constexpr std::string_view ON_REWARDED_AD_END = "AdsCallManager : OnRewardedAdEnd : ";

// Logged when a request finds no back end to serve it.
void LogNoCaller(std::string_view request)
{
    Log::Warning("AdsCallManager : no ads caller selected, " + std::string(request) + " is dropped.");
}

// Hands a request to the selected caller; false (logged) without one.
template <class Request> bool Forward(AdsCaller* selected, std::string_view request, Request&& call)
{
    if (!selected)
    {
        LogNoCaller(request);
        return false;
    }
    call(*selected);
    // True means only that the back end was asked, not that an ad appeared.
    return true;
}
} // namespace

void AdsCallManager::OnCreated()
{
    Uni::ClaimSingletonSilently(instance, *this);
}

void AdsCallManager::OnDestroyed()
{
    // Only the registered manager clears the handle; a duplicate being destroyed must leave the
    // registered one reachable.
    if (instance.Get() == this)
    {
        instance.Reset();
    }
}

bool AdsCallManager::BannerAvailable() const
{
    const AdsCaller* selected = caller.Get();
    return selected && selected->BannerAvailable();
}

bool AdsCallManager::InterstitialAvailable() const
{
    const AdsCaller* selected = caller.Get();
    return selected && selected->InterstitialAvailable();
}

bool AdsCallManager::RewardedAdAvailable() const
{
    const AdsCaller* selected = caller.Get();
    return selected && selected->RewardedAdAvailable();
}

void AdsCallManager::Select(AdsCaller* selected)
{
    // The old back end is shut down before the new one starts, so the two never run side by side.
    // Selecting the caller already in use terminates it and initialises it again.
    if (AdsCaller* previous = caller.Get())
    {
        previous->Terminate();
    }
    caller = selected;
    if (selected)
    {
        selected->Initialize();
    }
}

bool AdsCallManager::ShowInterstitial()
{
    Log::Info(SHOW_INTERSTITIAL);
    return Forward(caller.Get(), "the interstitial", [](AdsCaller& c) { c.ShowInterstitial(); });
}

bool AdsCallManager::ShowBanner(bool visible)
{
    Log::Info(std::string(SHOW_BANNER) + std::string(BoolText(visible)));
    return Forward(caller.Get(), "the banner", [visible](AdsCaller& c) { c.ShowBanner(visible); });
}

bool AdsCallManager::DestroyBanner()
{
    Log::Info(DESTROY_BANNER);
    return Forward(caller.Get(), "destroying the banner", [](AdsCaller& c) { c.DestroyBanner(); });
}

bool AdsCallManager::ShowRewardedAd(std::function<void(bool)> callback)
{
    Log::Info(SHOW_REWARDED_AD);
    // Kept before forwarding, because the result may arrive while the request is still being made.
    onRewardAdEnd = std::move(callback);
    const bool forwarded =
        Forward(caller.Get(), "the rewarded video",
                [this](AdsCaller& c)
                {
                    // The back end may answer after this manager is gone.
                    c.onRewardedAdEnd = [manager = Platform::Handle<AdsCallManager>(this)](bool success)
                    {
                        if (manager)
                        {
                            manager->OnRewardedAdEnd(success);
                        }
                    };
                    c.ShowRewardedAd();
                });
    // Without a caller the callback runs with false before this method returns, so code calling it
    // must be ready for an immediate answer.
    if (!forwarded)
    {
        OnRewardedAdEnd(false);
    }
    return forwarded;
}

void AdsCallManager::OnRewardedAdEnd(bool success)
{
    Log::Info(std::string(ON_REWARDED_AD_END) + std::string(BoolText(success)));
    if (onRewardAdEnd)
    {
        onRewardAdEnd(success);
    }
}

} // namespace UniAds
