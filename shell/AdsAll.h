#pragma once
// The one advertising service of the application. Games report interstitial opportunities to it
// and ask it for rewarded videos; it alone decides what an opportunity shows (a network
// interstitial, the own full-screen promotion, the rate pop-up or nothing), spaces its requests,
// and routes a granted reward to the running game's registered receiver. It talks to the ad SDK
// only through AdsNetworkAdapter and lives on an object kept across scene loads. Frameworks below
// the shell reach it as Platform::AdsFacade.
//
// A game's reward receiver registers itself when it is created and leaves when destroyed:
//
//   void WorldManager::OnAwake()
//   {
//       AdsAll::RegisterRewardReceiver(MainAll::_PlayOrvanaBall, *this, &WorldManager::WinGame);
//   }
//   void WorldManager::OnDestroyed() { AdsAll::UnregisterRewardReceiver(MainAll::_PlayOrvanaBall, *this); }

#include <chrono>
#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/WallClock.h"
#include "platform/services/AdsFacade.h"

struct AdsAllValues
{
    using TimePoint = Platform::WallClock::TimePoint;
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

    friend bool operator==(const AdsAllValues&, const AdsAllValues&) = default;
};

class AdsAll : public Platform::AdsFacade, public AdsAllValues
{
public:
    AdsAll() = default;
    AdsAll(const AdsAll& other) : Platform::AdsFacade(other), AdsAllValues(other) {}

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
    void ShowInterstitial() override;
    void ShowInterstitialNoDelay() { ShowInterstitial(); }
    // True when a rewarded video is ready; otherwise asks for one (spaced by 7 s) and returns false.
    bool CheckVideoAvailable();
    // The ready video, or the toast saying there is none.
    void ShowVideo();
    // Asks the adapter for a rewarded video when 7 s have passed since the facade's last request.
    void RequestVideo();
    // The adapter's grant: at the end of the frame the reward goes to the running game's receiver
    // (none registered and alive: a warning naming the game, and nothing is granted).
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

    // The receiver of game `game` (a launch index): `grant(receiver)` runs one frame after a
    // watched video while that game is the running one. A later registration for the same game
    // replaces the earlier; a destroyed receiver counts as absent. Registrations outlive the
    // facade, so a receiver may register before the facade exists.
    template <class T, class Grant> static void RegisterRewardReceiver(int game, T& receiver, Grant grant)
    {
        SetRewardReceiver(game, receiver,
                          [handle = Platform::Handle<T>(&receiver), grant]
                          {
                              if (T* live = handle.Get())
                              {
                                  std::invoke(grant, *live);
                              }
                          });
    }
    // Leaves when `receiver` is the one registered for `game`; otherwise nothing.
    static void UnregisterRewardReceiver(int game, const Platform::Component& receiver);
    static bool HasRewardReceiver(int game);

    // The gate's wall clock: the application's time of day, which moves with the frames of a
    // run on fixed frames (tests set it too).
    static TimePoint Now() { return Platform::WallClock::Now(); }

private:
    Platform::Routine ReWardVideoDelay();
    Platform::Routine ReWardVideoFailDelay();
    static void RouteReward(int game);
    static void SetRewardReceiver(int game, const Platform::Component& receiver, std::function<void()> grant);
    bool ShowOwnPromotionIfAvailable();

    // A grant is waiting for the end of the frame; a second grant meanwhile is the same video's.
    bool m_rewardPending{false};
};
