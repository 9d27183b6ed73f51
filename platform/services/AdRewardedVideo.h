#pragma once
// The network's one shared rewarded video. A video that plays to its end raises Rewarded and then
// Closed; one closed before its end raises Closed only.

#include <memory>
#include <string>

#include "platform/services/AdUnit.h"

namespace Platform
{

class AdRewardedVideo final : public AdUnit
{
public:
    // The same object for the whole run (a new one after a test reset).
    static std::shared_ptr<AdRewardedVideo> Instance();

    void Load(const AdRequest& request, std::string unitId);
    // Only a loaded video shows; showing uses it up.
    void Show();

    Event<> Started;
    Event<const AdReward&> Rewarded;

private:
    AdRewardedVideo() : AdUnit(AdFormat::RewardedVideo, {}) {}
    friend class AdSimulator;
};

} // namespace Platform
