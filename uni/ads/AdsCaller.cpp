/*
 * Stores the rewarded listener before showing the video, so a back end that finishes immediately
 * still reaches it.
 */
#include "uni/ads/AdsCaller.h"

namespace UniAds
{

void AdsCaller::NotifyRewardAdEnd(bool success)
{
    if (onRewardedAdEnd)
    {
        onRewardedAdEnd(success);
    }
}

void AdsCaller::ShowRewardedAd(std::function<void(bool)> callback)
{
    onRewardedAdEnd = std::move(callback);
    ShowRewardedAd();
}

} // namespace UniAds
