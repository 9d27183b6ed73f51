/*
 * Turns a game over into either a timed offer or an immediate confirmation. OnGameOver starts the
 * countdown, OnFrame runs it down, and AskForContinue ends it early and leads to Continue,
 * directly or through the reward receiver registered in OnAwake. Countdown changes are announced
 * through static events, which the interface follows without knowing the instance.
 */
#include "snake/template/ContinueManager.h"

#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Time.h"
#include "shell/AdsAll.h"
#include "shell/MainAll.h"
#include "snake/template/Game.h"
#include "uni/ads/AdsManager.h"

using namespace Platform;

namespace GameFramework
{

void ContinueManager::OnAwake()
{
    // A function-local static is built once, however many managers awake.
    static const Platform::ResetHook s_reset{&ContinueManager::ResetForTests};
    GameBehaviourSingleton::OnAwake();
    // A duplicate manager must not become the reward receiver.
    if (IsInstance())
    {
        AdsAll::RegisterRewardReceiver(MainAll::_PlaySnake, *this, &ContinueManager::Continue);
    }
}

void ContinueManager::OnAwakeEnd()
{
    AdsAll::UnregisterRewardReceiver(MainAll::_PlaySnake, *this);
    GameBehaviourSingleton::OnAwakeEnd();
}

bool ContinueManager::CanContinue() const
{
    if (!UniAds::AdsManager::Instance())
    {
        return true;
    }
    AdsAll* ads = AdsAll::Instance.Get();
    return ads && ads->CheckVideoAvailable();
}

void ContinueManager::SetCountdown(bool running)
{
    continueCountdownInProgress = running;
    onContinueCountdownToggle.Invoke(running);
}

void ContinueManager::OnGameOver()
{
    continueAskedThisGameOver = false;
    // With a maximum of 1, the first game over finds 0 used and may offer; after a continue, 1 >=
    // 1 confirms the next one at once.
    if (!CanContinue() || continueUsedThisPlay >= maxContinueByPlay)
    {
        onGameOverConfirmed.Invoke();
        return;
    }
    continueCountdownRemainingTime = continueCountdownDuration;
    SetCountdown(true);
}

void ContinueManager::OnFrame()
{
    if (!continueCountdownInProgress)
    {
        return;
    }
    continueCountdownRemainingTime -= Time::DeltaTime();
    if (continueCountdownRemainingTime <= 0.0f)
    {
        // The countdown is off before the confirmation goes out, so listeners see it ended and the
        // next frame cannot confirm again.
        SetCountdown(false);
        onGameOverConfirmed.Invoke();
    }
}

void ContinueManager::AskForContinue()
{
    if (!continueCountdownInProgress)
    {
        return;
    }
    SetCountdown(false);
    // Continue refuses to run unless this flag is set, so it must be raised before either path
    // below.
    continueAskedThisGameOver = true;
    if (!UniAds::AdsManager::Instance())
    {
        Continue();
        return;
    }
    if (AdsAll* ads = AdsAll::Instance.Get())
    {
        ads->ShowVideo();
    }
}

void ContinueManager::Continue()
{
    const Game* game = Game::Instance();
    if (!continueAskedThisGameOver || !game || !game->IsGameOver())
    {
        Log::Warning(UNASKED_CONTINUE_WARNING);
        return;
    }
    // Cleared first, so a second reward for the same game over fails the test above.
    continueAskedThisGameOver = false;
    continueCountdownInProgress = false;
    ++continueUsedThisPlay;
    onContinueCountdownToggle.Invoke(false);
    // The game is back in play before onContinue, so its listeners already read the Play state.
    Game::Instance()->CancelGameOver();
    Log::Info(CONTINUE_MESSAGE);
    onContinue.Invoke();
}

void ContinueManager::StopCountdown()
{
    if (continueCountdownInProgress)
    {
        SetCountdown(false);
    }
}

void ContinueManager::OnRewardedAdEnd(bool success)
{
    if (success)
    {
        Continue();
    }
    else
    {
        onGameOverConfirmed.Invoke();
    }
}

void ContinueManager::OnLoadGame()
{
    StopCountdown();
    continueCountdownInProgress = false;
    // The allowance is per play: a load restores it, a continue does not.
    continueUsedThisPlay = 0;
    continueAskedThisGameOver = false;
}

void ContinueManager::OnLoadGameEnd()
{
    // Unloading during the countdown counts as letting the offer lapse, so the game over is still
    // confirmed.
    if (continueCountdownInProgress)
    {
        SetCountdown(false);
        onGameOverConfirmed.Invoke();
    }
}

void ContinueManager::ResetForTests()
{
    onContinue.Clear();
    onContinueCountdownToggle.Clear();
    onGameOverConfirmed.Clear();
}

} // namespace GameFramework
