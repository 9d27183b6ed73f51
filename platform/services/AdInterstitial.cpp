/*
 * Loads a full-screen ad and hands it to the simulator once it is loaded.
 */
#include "platform/services/AdInterstitial.h"

#include "platform/core/Log.h"
#include "platform/services/AdSimulator.h"

namespace Platform
{

std::shared_ptr<AdInterstitial> AdInterstitial::Create(std::string unitId)
{
    return std::shared_ptr<AdInterstitial>(new AdInterstitial(std::move(unitId)));
}

void AdInterstitial::Load(const AdRequest& request)
{
    BeginLoad(request);
}

void AdInterstitial::Show()
{
    if (!IsLoaded())
    {
        Log::Info("The interstitial is not loaded; nothing to show.");
        return;
    }
    // If another full-screen ad is up, this returns without using the load, so Show can be tried
    // again later.
    AdSimulator::Present(*this);
}

void AdInterstitial::Destroy()
{
    MarkDestroyed();
}

} // namespace Platform
