/*
 * Passes game-over moments on to the ads and rate managers, each looked up when the moment comes.
 * One placement uses the GameBehaviour hook; the others share a base that listens to
 * ContinueManager's event and calls OnConfirmed.
 */
#include "snake/template/simple/Placements.h"

#include "snake/template/ContinueManager.h"
#include "uni/ads/AdsManager.h"
#include "uni/rate/SnakeRateManager.h"

namespace GameFramework::SimpleGame::Ads
{
namespace
{
void ReportInterstitialOpportunity()
{
    if (UniAds::AdsManager* ads = UniAds::AdsManager::Instance())
    {
        ads->NotifyInterstitialPlacementOpportunity();
    }
}
} // namespace

void InterstitialPlacementAtGameOver::OnGameOver()
{
    ReportInterstitialOpportunity();
}

void OnGameOverConfirmed::OnCreated()
{
    // The lambda captures this, so the listener must not outlive the component; m_listener is kept
    // for its removal in OnDestroyed.
    m_listener = ContinueManager::onGameOverConfirmed.Add(this, [this] { OnConfirmed(); });
}

void OnGameOverConfirmed::OnDestroyed()
{
    ContinueManager::onGameOverConfirmed.Remove(m_listener);
}

void InterstitialPlacementOnGameOverConfirmed::OnConfirmed()
{
    ReportInterstitialOpportunity();
}

} // namespace GameFramework::SimpleGame::Ads

namespace GameFramework::SimpleGame::Rate
{

void RateOpportunityOnGameOverConfirmed::OnConfirmed()
{
    if (UniRate::SnakeRateManager* rate = UniRate::SnakeRateManager::Instance())
    {
        rate->NotifyRateOpportunity();
    }
}

} // namespace GameFramework::SimpleGame::Rate
