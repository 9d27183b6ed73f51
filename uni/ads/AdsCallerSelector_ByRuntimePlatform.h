#pragma once
// Selects its back end when the running platform is in the list (or, inverted, when it is not).

#include <vector>

#include "platform/core/Application.h"
#include "uni/ads/AdsCallerSelector.h"

namespace UniAds
{

struct AdsCallerSelector_ByRuntimePlatformValues
{
    bool invert{false};
    std::vector<Platform::RuntimePlatform> runtimePlatforms;

    friend bool operator==(const AdsCallerSelector_ByRuntimePlatformValues&,
                           const AdsCallerSelector_ByRuntimePlatformValues&) = default;
};

class AdsCallerSelector_ByRuntimePlatform : public AdsCallerSelector,
                                            public AdsCallerSelector_ByRuntimePlatformValues
{
public:
    AdsCallerSelector_ByRuntimePlatform() = default;
    AdsCallerSelector_ByRuntimePlatform(const AdsCallerSelector_ByRuntimePlatform& other)
        : AdsCallerSelector(other), AdsCallerSelector_ByRuntimePlatformValues(other)
    {
    }

    bool ShouldSelect() const override;
};

} // namespace UniAds
