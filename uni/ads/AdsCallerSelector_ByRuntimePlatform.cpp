/*
 * Looks the running platform up in the designer's list and flips the answer when inverted.
 */
#include "uni/ads/AdsCallerSelector_ByRuntimePlatform.h"

#include <algorithm>

namespace UniAds
{

bool AdsCallerSelector_ByRuntimePlatform::ShouldSelect() const
{
    const bool listed = std::find(runtimePlatforms.begin(), runtimePlatforms.end(),
                                  Platform::Application::Platform()) != runtimePlatforms.end();
    // An empty list therefore selects nowhere, or everywhere when inverted.
    return listed != invert;
}

} // namespace UniAds
