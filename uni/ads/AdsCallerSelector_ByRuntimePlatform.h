#pragma once
// Selects its back end when the running platform is in the list (or, inverted, when it is not).

#include <vector>

#include "platform/core/Application.h"
#include "uni/ads/AdsCallerSelector.h"

namespace UniAds
{

class AdsCallerSelector_ByRuntimePlatform : public AdsCallerSelector
{
public:
    bool invert{false};
    std::vector<Platform::RuntimePlatform> runtimePlatforms;

    bool ShouldSelect() const override;
};

} // namespace UniAds
