#include "shell/AdsAll.h"

#include <string>

#include "brick/game/MainScene.h"
#include "helpers/SceneSingleton.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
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
#include "snake/template/ContinueManager.h"
#include "tile_maze/WorldManager.h"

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

constexpr const char* NO_RECEIVER = "The rewarded video's reward has no receiver in the running scene: ";
constexpr const char* SECOND_GRANT = "A second grant for the same rewarded video was dropped.";
constexpr const char* NO_RATE_POPUP = "The rate pop-up is missing; the pass shows nothing.";

bool HasAdapter()
{
    return static_cast<bool>(AdsNetworkAdapter::Instance);
}
} // namespace

bool AdsAll::FirstimeToPlayGame()
{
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
    return FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
}

void AdsAll::OnCreated()
{
    if (!ServiceInstance::Claim(Instance, *this, TYPE_NAME))
    {
        return;
    }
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
    _timeRequestVideo += Time::DeltaTime();
    if (_removeFullScreenIn1Section)
    {
        return;
    }
    _timeRequestIntern += Time::DeltaTime();
    if (_timeRequestIntern >= _maxTimeRequestIntern)
    {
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
    if (_isFirestTimeCheck)
    {
        SaveLastInterstitialTime();
        _isFirestTimeCheck = false;
    }
    ++interstitialOpportunityCount;
    // A clock set back reads as a negative time since the stamp: the gate stays shut until it catches up.
    if (interstitialOpportunityCount < interstitialFrequency ||
        GetElapsedTimeSinceLastInterstitial() < DelayBetweenInterstitial())
    {
        return;
    }
    SetFirstInterstitial(false);
    SaveLastInterstitialTime();
    interstitialOpportunityCount = 0;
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
    AdsNetworkAdapter::Instance->ShowVideo();
    Analytics::LogEvent(VIDEO_EVENT, VIDEO_PARAMETER, AdsNetworkAdapter::TYPE_NAME);
}

void AdsAll::ReWardVideo()
{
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
    m_rewardPending = false;
    RouteReward(MainAll::_indexGame);
}

void AdsAll::RouteReward(int game)
{
    switch (game)
    {
    case MainAll::_PlayOrvanaBall:
        if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
        {
            world->WinGame();
            return;
        }
        Log::Warning(std::string(NO_RECEIVER) + WorldManager::TYPE_FULL_NAME);
        return;
    case MainAll::_PlaySnake:
        if (GameFramework::ContinueManager* continues = GameFramework::ContinueManager::Instance())
        {
            continues->Continue();
            return;
        }
        Log::Warning(std::string(NO_RECEIVER) + GameFramework::ContinueManager::TYPE_NAME);
        return;
    case MainAll::_PlayRunBreaker:
        if (Talvor::MainScene* brick = Talvor::MainScene::Instance.Get())
        {
            brick->ShowCommonRewardAdvertising([](bool) {});
            return;
        }
        Log::Warning(std::string(NO_RECEIVER) + Talvor::MainScene::TYPE_NAME);
        return;
    default:
        // The other games take no reward.
        return;
    }
}

void AdsAll::ReWardVideoFail()
{
    StartRoutine(ReWardVideoFailDelay());
}

Routine AdsAll::ReWardVideoFailDelay()
{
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
