/*
 * Decides when an interstitial may pass and tracks one rewarded request at a time.
 * NotifyInterstitialPlacementOpportunity is the paced path and ends at the ads facade;
 * ShowInterstitial goes to AdsCallManager and checks no pacing itself. Both the count and the
 * clock gate the paced path, and a finished rewarded video sets the count back to zero but leaves
 * the clock alone. The first-interstitial flag lives in the preferences, so it outlasts the scene,
 * while the count and clock belong to this component.
 */
#include "uni/ads/AdsManager.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Time.h"
#include "platform/services/AdsFacade.h"
#include "uni/SingletonClaim.h"
#include "uni/ads/AdsCallManager.h"
#include "uni/ads/AdsText.h"

namespace UniAds
{

namespace
{
using Platform::Log;
using Platform::Prefs;

constexpr std::string_view SHOW_INTERSTITIAL = "AdsManager : ShowInterstitial";
constexpr std::string_view ON_REWARDED_AD_END = "AdsManager : OnRewardedAdEnd : ";

// The pacing clock: real time since start-up never jumps with the wall clock or the time scale.
double Now()
{
    return Platform::Time::RealtimeSinceStartupAsDouble();
}

void LogNoCallManager(std::string_view request)
{
    Log::Warning("AdsManager : no AdsCallManager in the scene, " + std::string(request) + " is not shown.");
}
} // namespace

void AdsManager::ResetStatics()
{
    instance.Reset();
    onRewardedAdEnd.Clear();
    onShowBanner.Clear();
}

void AdsManager::OnCreated()
{
    // A function-local static, so the hook is registered once however many managers are created.
    static const Platform::ResetHook s_reset{&AdsManager::ResetStatics};
    if (!Uni::ClaimSingleton(instance, *this))
    {
        return;
    }
    // The first interstitial of every scene waits its delay from here.
    SaveLastInterstitialTime();
}

void AdsManager::OnDestroyed()
{
    if (instance.Get() == this)
    {
        instance.Reset();
    }
}

bool AdsManager::FirstInterstitial()
{
    return Prefs::GetInt(firstInterstitial_keySave, 1) == 1;
}

void AdsManager::SetFirstInterstitial(bool first)
{
    Prefs::SetInt(firstInterstitial_keySave, first ? 1 : 0);
}

float AdsManager::DelayBetweenInterstitial() const
{
    return FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
}

bool AdsManager::RewardedAdAvailable() const
{
    const AdsCallManager* calls = AdsCallManager::Instance();
    return calls && calls->RewardedAdAvailable();
}

bool AdsManager::NotifyInterstitialPlacementOpportunity()
{
    ++temp;
    ++interstitialOpportunityCount;
    // Both limits must be met. With the defaults, an opportunity 45 s after creation is refused
    // (45 < 60) but still counted; one at 61 s passes and restarts the clock. From then on the
    // delay is 30 s, so 80 s is refused (19 elapsed) and 91 s passes (30 is not below 30).
    const float elapsed = GetElapsedTimeSinceLastInterstitial();
    if (!debug_testInterstitial &&
        (elapsed < DelayBetweenInterstitial() || interstitialOpportunityCount < interstitialFrequency))
    {
        return false;
    }
    Platform::AdsFacade* facade = Platform::AdsFacade::Current();
    if (!facade)
    {
        // Nothing was handed on, so the first-interstitial flag and the clock stay as they are.
        Log::Warning("AdsManager : no ads facade, the interstitial opportunity is dropped.");
        return false;
    }
    // Written before the facade is called, so an opportunity reported during that call is already
    // measured against the new delay.
    SetFirstInterstitial(false);
    SaveLastInterstitialTime();
    facade->ShowInterstitial();
    interstitialOpportunityCount = 0;
    return true;
}

bool AdsManager::ShowInterstitial()
{
    Log::Info(SHOW_INTERSTITIAL);
    AdsCallManager* calls = AdsCallManager::Instance();
    if (!calls)
    {
        LogNoCallManager("the interstitial");
        return false;
    }
    return calls->ShowInterstitial();
}

void AdsManager::ShowBanner(bool visible)
{
    onShowBanner.Invoke(visible);
    if (AdsCallManager* calls = AdsCallManager::Instance())
    {
        calls->ShowBanner(visible);
    }
    else
    {
        LogNoCallManager("the banner");
    }
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> callback)
{
    _onRewardedAdEnd = std::move(callback);
    // Must be set before any path that can end the request: OnRewardedAdEnd ignores a result while
    // this is false, and with no back end the result comes back inside this very call.
    rewardedVideoInProgress = true;
    AdsCallManager* calls = AdsCallManager::Instance();
    if (!calls)
    {
        LogNoCallManager("the rewarded video");
        OnRewardedAdEnd(false);
        return;
    }
    calls->ShowRewardedAd(
        [manager = Platform::Handle<AdsManager>(this)](bool success)
        {
            if (manager)
            {
                manager->OnRewardedAdEnd(success);
            }
        });
}

void AdsManager::OnRewardedAdEnd(bool success)
{
    // Drops a repeated or unrequested result, so one request gives at most one event and one
    // callback.
    if (!rewardedVideoInProgress)
    {
        return;
    }
    Log::Info(std::string(ON_REWARDED_AD_END) + std::string(BoolText(success)));
    interstitialOpportunityCount = 0;
    rewardedVideoInProgress = false;
    onRewardedAdEnd.Invoke(success);
    // The callback may start the next request: take it out first.
    std::function<void(bool)> callback = std::move(_onRewardedAdEnd);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly, and before
    // the call, which may store a new callback here.
    _onRewardedAdEnd = nullptr;
    if (callback)
    {
        callback(success);
    }
}

float AdsManager::GetElapsedTimeSinceLastInterstitial() const
{
    // Subtracted as doubles and only then narrowed: after 100000 s a float clock could only step
    // by about 0.008 s.
    return static_cast<float>(Now() - lastInterstitialTime);
}

void AdsManager::SaveLastInterstitialTime()
{
    lastInterstitialTime = Now();
}

} // namespace UniAds
