/*
 * Decides when a full-screen ad may appear and which kind, and hands the reward of a watched video
 * to the running game. ShowInterstitial puts each opportunity through a count and time gate, then
 * chooses between rate pop-up, own promotion and ad network, while OnFrame asks for a new
 * interstitial when none is ready. ReWardVideo waits for the end of the frame before RouteReward
 * calls the receiver stored for that game, so a game must have called SetRewardReceiver by then.
 */
#include "shell/AdsAll.h"

#include <array>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Time.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Analytics.h"
#include "shell/AdsNetworkAdapter.h"
#include "shell/DataGame.h"
#include "shell/InterMyAds.h"
#include "shell/MainAll.h"
#include "shell/MyRate.h"
#include "shell/MyTipView.h"
#include "shell/ServiceInstance.h"

using namespace Platform;

namespace
{
// The 6th and the 14th pass of a run show the rate pop-up instead of any ad (passes counted from 0).
constexpr int RATE_PASS_A = 5;
constexpr int RATE_PASS_B = 13;
// The 3rd pass prefers the own promotion.
constexpr int OWN_PROMOTION_PASS = 3;
constexpr float INTERSTITIAL_ALL_WAIT_SECONDS = 1.0f;
constexpr float VIDEO_ALL_WAIT_SECONDS = 0.1f;

constexpr const char* NO_RECEIVER = "The rewarded video's reward has no receiver in the running game: ";
constexpr const char* BAD_GAME_INDEX = "A reward receiver names no game of the launch table: ";
constexpr const char* SECOND_GRANT = "A second grant for the same rewarded video was dropped.";
constexpr const char* NO_RATE_POPUP = "The rate pop-up is missing; the pass shows nothing.";

bool HasAdapter()
{
    return static_cast<bool>(AdsNetworkAdapter::Instance);
}

struct RewardReceiver
{
    // The handle goes empty when the component is destroyed, and RouteReward then leaves grant
    // alone, which may refer to that component.
    Handle<const Component> owner;
    std::function<void()> grant;
};

// One receiver per game of the launch table.
std::array<RewardReceiver, MainAll::GAME_COUNT>& Receivers()
{
    static std::array<RewardReceiver, MainAll::GAME_COUNT> s_receivers;
    // Built once, on first use; a reset empties the slots so that no receiver carries over.
    static const ResetHook s_reset{[] { s_receivers = {}; }};
    return s_receivers;
}

RewardReceiver* ReceiverOf(int game)
{
    if (game < 0 || game >= MainAll::GAME_COUNT)
    {
        return nullptr;
    }
    return &Receivers()[static_cast<std::size_t>(game)];
}
} // namespace

bool AdsAll::FirstimeToPlayGame()
{
    // A missing key reads as 1, so a fresh install counts as the first play.
    return Prefs::GetInt(FIRST_PLAY_KEY, 1) == 1;
}
void AdsAll::SetFirstimeToPlayGame(bool first)
{
    Prefs::SetInt(FIRST_PLAY_KEY, first ? 1 : 0);
}
bool AdsAll::FirstInterstitial()
{
    return Prefs::GetInt(FIRST_INTERSTITIAL_KEY, 1) == 1;
}
void AdsAll::SetFirstInterstitial(bool first)
{
    Prefs::SetInt(FIRST_INTERSTITIAL_KEY, first ? 1 : 0);
}

float AdsAll::DelayBetweenInterstitial() const
{
    // The flag is stored in Prefs, so the first delay applies until one pass gets through the
    // gate, even across restarts.
    return FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
}

void AdsAll::OnCreated()
{
    // A failed claim ends here, so the ad network is initialised only by the object that took
    // Instance.
    if (!ServiceInstance::Claim(Instance, *this, TYPE_NAME))
    {
        return;
    }
    MakeCurrent(*this);
    // The application writes no debug log from here on.
    Log::SetEnabled(false);
    AdNetwork::Initialize(DataGame::IDApp());
}

void AdsAll::OnStarted()
{
    _removeFullScreenIn1Section = false;
}

void AdsAll::OnFrame()
{
    // Counted before the early return: taking full-screen ads away must not stop requests for
    // rewarded videos.
    _timeRequestVideo += Time::DeltaTime();
    if (_removeFullScreenIn1Section)
    {
        return;
    }
    _timeRequestIntern += Time::DeltaTime();
    if (_timeRequestIntern >= _maxTimeRequestIntern)
    {
        // Restarted even when an ad is ready, so availability is checked once per interval and not
        // every frame.
        _timeRequestIntern = 0.0f;
        if (AdsNetworkAdapter* adapter = AdsNetworkAdapter::Instance.Get();
            adapter && !adapter->CheckInsterstitialAvailable())
        {
            adapter->RequestInterstitial();
        }
    }
}

void AdsAll::SaveLastInterstitialTime()
{
    lastInterstitialTime = Now();
}

float AdsAll::GetElapsedTimeSinceLastInterstitial() const
{
    return std::chrono::duration<float>(Now() - lastInterstitialTime).count();
}

bool AdsAll::ShowOwnPromotionIfAvailable()
{
    InterMyAds* promotion = InterMyAds::GetInstance();
    if (!promotion || !promotion->CheckInsterstitialAvailable())
    {
        return false;
    }
    promotion->ShowInterstitial();
    Analytics::LogEvent(INTERSTITIAL_EVENT, INTERSTITIAL_PARAMETER, InterMyAds::TYPE_NAME);
    return true;
}

void AdsAll::ShowInterstitial()
{
    // The first call stamps the time, so the first delay runs from the first opportunity and not
    // from launch.
    if (_isFirestTimeCheck)
    {
        SaveLastInterstitialTime();
        _isFirestTimeCheck = false;
    }
    // The count goes on rising while the time gate is shut. With a frequency of 3 and a third call
    // that comes too early, the first call after the delay passes.
    ++interstitialOpportunityCount;
    // A clock set back reads as a negative time since the stamp: the gate stays shut until it catches up.
    if (interstitialOpportunityCount < interstitialFrequency ||
        GetElapsedTimeSinceLastInterstitial() < DelayBetweenInterstitial())
    {
        return;
    }
    // Cleared only after the gate has read the first delay. The resets here come before the choice
    // below, so a pass that shows nothing still uses up its turn.
    SetFirstInterstitial(false);
    SaveLastInterstitialTime();
    interstitialOpportunityCount = 0;
    // On the third pass passesBefore is 2 and the counter 3; the rate passes compare the former,
    // the promotion pass the latter.
    const int passesBefore = _countToShowMyAds++;

    if (passesBefore == RATE_PASS_A || passesBefore == RATE_PASS_B)
    {
        if (MyRate* rate = MyRate::instance.Get())
        {
            rate->Show();
        }
        else
        {
            Log::Warning(NO_RATE_POPUP);
        }
        return;
    }
    // Tested after the rate passes, so the pop-up still appears when full-screen ads are off.
    if (_removeFullScreenIn1Section)
    {
        return;
    }
    if (_countToShowMyAds == OWN_PROMOTION_PASS && ShowOwnPromotionIfAvailable())
    {
        return;
    }
    if (AdsNetworkAdapter* adapter = AdsNetworkAdapter::Instance.Get();
        adapter && adapter->CheckInsterstitialAvailable())
    {
        Analytics::LogEvent(INTERSTITIAL_EVENT, INTERSTITIAL_PARAMETER, AdsNetworkAdapter::TYPE_NAME);
        adapter->ShowInterstitial();
        return;
    }
    // Second chance for the promotion when the network has nothing ready.
    if (ShowOwnPromotionIfAvailable())
    {
        return;
    }
    const bool online = Application::InternetReachability() != NetworkReachability::NotReachable;
    Analytics::LogEvent(INTERSTITIAL_EVENT, INTERSTITIAL_PARAMETER,
                        online ? NOTHING_ONLINE_VALUE : NOTHING_OFFLINE_VALUE);
}

void AdsAll::RequestVideo()
{
    if (_timeRequestVideo < _MaxTimeRequestVideo)
    {
        return;
    }
    // Restarted even without an adapter; calls inside the interval are dropped, not queued.
    _timeRequestVideo = 0.0f;
    if (AdsNetworkAdapter* adapter = AdsNetworkAdapter::Instance.Get())
    {
        adapter->RequestVideo();
    }
}

bool AdsAll::CheckVideoAvailable()
{
    if (HasAdapter() && AdsNetworkAdapter::Instance->CheckVideoAvailable())
    {
        return true;
    }
    // A false answer also asks for a video, so a later check may succeed. The interval in
    // RequestVideo makes frequent checks cheap.
    RequestVideo();
    return false;
}

void AdsAll::ShowVideo()
{
    if (!CheckVideoAvailable())
    {
        MyTipView::ShowTips(NO_VIDEO_TOAST, TOAST_SECONDS);
        return;
    }
    // Needs no null test: a true answer above implies that the adapter exists.
    AdsNetworkAdapter::Instance->ShowVideo();
    Analytics::LogEvent(VIDEO_EVENT, VIDEO_PARAMETER, AdsNetworkAdapter::TYPE_NAME);
}

void AdsAll::ReWardVideo()
{
    // Counts the video as an interstitial for the time gate, so a full-screen ad does not follow
    // right behind it.
    SaveLastInterstitialTime();
    if (m_rewardPending)
    {
        Log::Warning(SECOND_GRANT);
        return;
    }
    m_rewardPending = true;
    StartRoutine(ReWardVideoDelay());
}

Routine AdsAll::ReWardVideoDelay()
{
    co_await EndOfFrame{};
    // Cleared before the grant runs, so a new reward raised from inside it is not dropped as a
    // duplicate. The game index is read only now, after the wait.
    m_rewardPending = false;
    RouteReward(MainAll::_indexGame);
}

void AdsAll::RouteReward(int game)
{
    const RewardReceiver* receiver = ReceiverOf(game);
    if (receiver && receiver->owner)
    {
        receiver->grant();
        return;
    }
    // Only a valid index may look up a title in the launch table; any other is logged as a number.
    const std::string gameName =
        receiver ? MainAll::LaunchTable()[static_cast<std::size_t>(game)].title : std::to_string(game);
    Log::Warning(NO_RECEIVER + gameName);
}

void AdsAll::SetRewardReceiver(int game, const Component& receiver, std::function<void()> grant)
{
    RewardReceiver* slot = ReceiverOf(game);
    if (!slot)
    {
        Log::Error(std::string(BAD_GAME_INDEX) + std::to_string(game));
        return;
    }
    // One slot per game: a later registration replaces the earlier one.
    slot->owner = &receiver;
    slot->grant = std::move(grant);
}

void AdsAll::UnregisterRewardReceiver(int game, const Component& receiver)
{
    RewardReceiver* slot = ReceiverOf(game);
    // If a newer receiver has already taken the slot, the old one leaving must not clear it.
    if (slot && slot->owner.Get() == &receiver)
    {
        *slot = {};
    }
}

bool AdsAll::HasRewardReceiver(int game)
{
    const RewardReceiver* slot = ReceiverOf(game);
    return slot && slot->owner;
}

void AdsAll::ReWardVideoFail()
{
    StartRoutine(ReWardVideoFailDelay());
}

Routine AdsAll::ReWardVideoFailDelay()
{
    // Grants nothing and leaves m_rewardPending as it is.
    co_await EndOfFrame{};
}

void AdsAll::GoToStore()
{
    MainAll::OpenStorePage();
}

Routine AdsAll::RequestInterstitialAll()
{
    if (AdsNetworkAdapter* adapter = AdsNetworkAdapter::Instance.Get())
    {
        adapter->RequestInterstitial();
    }
    // The wait is a fixed time, with or without an adapter; its end does not mean that an ad has
    // loaded.
    co_await WaitSeconds{INTERSTITIAL_ALL_WAIT_SECONDS};
}

Routine AdsAll::RequestVideoAll()
{
    if (AdsNetworkAdapter* adapter = AdsNetworkAdapter::Instance.Get())
    {
        adapter->RequestVideo();
    }
    co_await WaitSeconds{VIDEO_ALL_WAIT_SECONDS};
}
