#pragma once
// The scene's ad pacing (singleton): counts interstitial opportunities and hands one on to the
// application's ads facade only after `interstitialFrequency` of them and a minimum time since the
// last one passed (longer before the very first of the installation). The time counts from the
// manager's creation, on the monotonic real-time clock. Also the scene's way to banners and
// rewarded videos through AdsCallManager.

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace UniAds
{

struct AdsManagerValues
{
    // Designer values. With debug_testInterstitial every opportunity passes.
    bool debug_testInterstitial{false};
    int interstitialFrequency{1};
    float firstDelayBetweenInterstitial{60.0f};
    float delayBetweenInterstitial{30.0f};
    int interstitialOpportunityCount{0};
    bool rewardedVideoInProgress{false};
    // Real time since start-up (seconds) of the last passed opportunity, or of the creation.
    double lastInterstitialTime{0.0};
    // Every opportunity ever reported; nothing reads it.
    int temp{0};

    friend bool operator==(const AdsManagerValues&, const AdsManagerValues&) = default;
};

class AdsManager : public Platform::Behaviour, public AdsManagerValues
{
public:
    AdsManager() = default;
    AdsManager(const AdsManager& other) : Platform::Behaviour(other), AdsManagerValues(other) {}
    // Absent means 1: no interstitial has ever passed on this installation.
    static constexpr std::string_view firstInterstitial_keySave = "AdsManager_FirstInterstitial";

    std::function<void(bool)> _onRewardedAdEnd;

    static inline Platform::Handle<AdsManager> instance;
    // A rewarded video ended (true: watched to its end).
    static inline Platform::Event<bool> onRewardedAdEnd;
    // A banner was asked to show (true) or hide.
    static inline Platform::Event<bool> onShowBanner;

    static AdsManager* Instance() { return instance.Get(); }
    static bool FirstInterstitial();
    static void SetFirstInterstitial(bool first);
    float DelayBetweenInterstitial() const;
    bool RewardedAdAvailable() const;

    // The pacing step. True when the opportunity was handed to the ads facade; without the facade
    // it is logged and nothing changes but the count.
    bool NotifyInterstitialPlacementOpportunity();
    void ClearInterstitialCounter() { interstitialOpportunityCount = 0; }
    // True when the back end was asked to show one.
    bool ShowInterstitial();
    void ShowBanner(bool visible);
    // Without the back end the request ends at once, unwatched.
    void ShowRewardedAd(std::function<void(bool)> callback);
    void OnRewardedAdEnd(bool success);

    float GetElapsedTimeSinceLastInterstitial() const;
    void SaveLastInterstitialTime();

    // Clears the statics (the test reset calls it).
    static void ResetStatics();

    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace UniAds
