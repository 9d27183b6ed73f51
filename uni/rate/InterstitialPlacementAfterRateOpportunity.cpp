/*
 * Links the static after-rate event to the ads manager. The listener captures this component, and
 * the event can outlive it, so OnDestroyed must remove it by the id kept from OnCreated.
 */
#include "uni/rate/InterstitialPlacementAfterRateOpportunity.h"

#include "uni/ads/AdsManager.h"
#include "uni/rate/SnakeRateManager.h"

namespace UniRate
{

void InterstitialPlacementAfterRateOpportunity::OnCreated()
{
    m_listener = SnakeRateManager::afterRateOpportunity.Add(this, [this] { OnAfterRateOpportunity(); });
}

void InterstitialPlacementAfterRateOpportunity::OnDestroyed()
{
    SnakeRateManager::afterRateOpportunity.Remove(m_listener);
}

void InterstitialPlacementAfterRateOpportunity::OnAfterRateOpportunity()
{
    if (UniAds::AdsManager* ads = UniAds::AdsManager::Instance())
    {
        ads->NotifyInterstitialPlacementOpportunity();
    }
}

} // namespace UniRate
