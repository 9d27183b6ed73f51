/*
 * Runs at start, after its object's creation step, and replaces whatever caller was selected
 * before, so the last passing selector wins.
 */
#include "uni/ads/AdsCallerSelector.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "uni/ads/AdsCallManager.h"

namespace UniAds
{

void AdsCallerSelector::OnStarted()
{
    if (!ShouldSelect())
    {
        return;
    }
    AdsCallManager* calls = AdsCallManager::Instance();
    if (!calls)
    {
        Platform::Log::Warning("AdsCallerSelector on \"" + GetName() +
                               "\": no AdsCallManager to select a caller in.");
        return;
    }
    // With no AdsCaller on this object, null is passed and the manager is left without a back end.
    calls->Select(GetComponent<AdsCaller>());
}

} // namespace UniAds
