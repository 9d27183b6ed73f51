#pragma once
// The one advertising service of the application. Games report interstitial opportunities to it
// and ask it for rewarded videos; it alone decides what an opportunity shows (a network
// interstitial, the own full-screen promotion, the rate pop-up or nothing), spaces its requests,
// and routes a granted reward to the running game. It talks to the ad SDK only through
// AdsNetworkAdapter and lives on an object kept across scene loads.

#include <chrono>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class AdsAll : public Platform::Behaviour
{
public:
    using Clock = std::chrono::system_clock;
    using TimePoint = Clock::time_point;

    static constexpr const char* TYPE_NAME = "AdsAll";
    // Absent means 1: the application has not yet finished a first start.
    static constexpr const char* FIRST_PLAY_KEY = "FIRSTTIMETOPLAYZZZ";
    // Absent means 1: no opportunity has ever passed the gate on this device.
    static constexpr const char* FIRST_INTERSTITIAL_KEY = "AdsManager_FirstInterstitial8";

    static constexpr const char* INTERSTITIAL_EVENT = "Internstital";
    static constexpr const char* INTERSTITIAL_PARAMETER = "ShowInterstitial";
    static constexpr const char* NOTHING_ONLINE_VALUE = "Noads_HasWify";
    static constexpr const char* NOTHING_OFFLINE_VALUE = "Noads_NoWify";
    static constexpr const char* VIDEO_EVENT = "VideoRW";
    static constexpr const char* VIDEO_PARAMETER = "Video";
    static constexpr const char* NO_VIDEO_TOAST = "No Video available! Check Wifi";
    static constexpr float TOAST_SECONDS = 2.0f;

    static inline Platform::Handle<AdsAll> Instance;

    // Opportunities needed per shown interstitial (a scene value; 0 when unset).
    int interstitialFrequency{0};
    int interstitialOpportunityCount{0};
    float firstDelayBetweenInterstitial{60.0f};
    float delayBetweenInterstitial{45.0f};
    // Wall-clock stamp of the last pass, of the last granted reward, or of the run's first opportunity.
    TimePoint lastInterstitialTime{};
    bool _isFirestTimeCheck{true};
    // Gates passed in this run.
    int _countToShowMyAds{0};
    // No full-screen ads for the rest of the run.
    bool _removeFullScreenIn1Section{false};
    float _timeRequestIntern{0.0f};
    float _maxTimeRequestIntern{30.0f};
    float _timeRequestVideo{0.0f};
    float _MaxTimeRequestVideo{7.0f};

    static bool FirstimeToPlayGame();
    static void SetFirstimeToPlayGame(bool first);
    static bool FirstInterstitial();
    static void SetFirstInterstitial(bool first);
    // 60 s while no gate has ever passed on this device, 45 s afterwards.
    float DelayBetweenInterstitial() const;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    // One interstitial opportunity (a level end, a game over, a restart). Callers never wait.
    void ShowInterstitial();
    void ShowInterstitialNoDelay() { ShowInterstitial(); }
    // True when a rewarded video is ready; otherwise asks for one (spaced by 7 s) and returns false.
    bool CheckVideoAvailable();
    // The ready video, or the toast saying there is none.
    void ShowVideo();
    // Asks the adapter for a rewarded video when 7 s have passed since the facade's last request.
    void RequestVideo();
    // The adapter's grant: at the end of the frame the reward goes to the running game.
    void ReWardVideo();
    // A video closed without its reward: nothing is granted.
    void ReWardVideoFail();
    void SaveLastInterstitialTime();
    float GetElapsedTimeSinceLastInterstitial() const;
    void ClearInterstitialCounter() { interstitialOpportunityCount = 0; }
    // The background check of the per-frame step makes the requests; this does nothing.
    void RequestInterstitial() {}
    void GoToStore();
    Platform::Routine RequestInterstitialAll();
    Platform::Routine RequestVideoAll();

    // The wall clock of the gate (tests give one of their own).
    void SetClock(std::function<TimePoint()> clock) { m_clock = std::move(clock); }
    TimePoint Now() const { return m_clock ? m_clock() : Clock::now(); }

private:
    Platform::Routine ReWardVideoDelay();
    Platform::Routine ReWardVideoFailDelay();
    // The reward of the game with launch index `game`; nothing for games without one.
    static void RouteReward(int game);
    bool ShowOwnPromotionIfAvailable();

    std::function<TimePoint()> m_clock;
    // A grant is waiting for the end of the frame; a second grant meanwhile is the same video's.
    bool m_rewardPending{false};
};
