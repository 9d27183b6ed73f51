/*
 * Forwards requests to the shell's ad and rating objects, looking them up at call time, so a
 * request made without them is dropped and not queued.
 */
#include "brick/game/services/Advertising.h"

#include "shell/AdsAll.h"
#include "shell/MyRate.h"

namespace Talvor::Services
{

void ShowRewardedVideo()
{
    if (AdsAll* ads = AdsAll::Instance.Get())
    {
        ads->ShowVideo();
    }
}

void OfferInterstitial()
{
    if (AdsAll* ads = AdsAll::Instance.Get())
    {
        ads->ShowInterstitial();
    }
}

void ShowRatePrompt()
{
    if (MyRate* rate = MyRate::GetInstance())
    {
        rate->Show();
    }
}

} // namespace Talvor::Services
