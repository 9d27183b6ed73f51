/*
 * Hands out one shared video unit that is reloaded for each showing, with the simulator playing
 * it.
 */
#include "platform/services/AdRewardedVideo.h"

#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/services/AdSimulator.h"

namespace Platform
{

std::shared_ptr<AdRewardedVideo> AdRewardedVideo::Instance()
{
    static std::shared_ptr<AdRewardedVideo> s_instance;
    static const ResetHook s_hooked{[] { s_instance.reset(); }};
    // Tested on every call because the reset hook may have emptied the pointer since.
    if (!s_instance)
    {
        s_instance.reset(new AdRewardedVideo());
    }
    return s_instance;
}

void AdRewardedVideo::Load(const AdRequest& request, std::string unitId)
{
    // The shared instance is built without a unit id, so each load supplies its own.
    SetUnitId(std::move(unitId));
    BeginLoad(request);
}

void AdRewardedVideo::Show()
{
    if (!IsLoaded())
    {
        Log::Info("The rewarded video is not loaded; nothing to show.");
        return;
    }
    AdSimulator::Present(*this);
}

} // namespace Platform
