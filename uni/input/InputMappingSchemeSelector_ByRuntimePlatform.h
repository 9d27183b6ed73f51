#pragma once
// Activates its scheme on the listed platforms (or, inverted, on all others).

#include <vector>

#include "platform/core/Application.h"
#include "uni/input/InputMappingSchemeSelector_Base.h"

namespace UniButton
{

class InputMappingSchemeSelector_ByRuntimePlatform : public InputMappingSchemeSelector_Base
{
public:
    // Designer values.
    bool invert{false};
    std::vector<Platform::RuntimePlatform> runtimePlatforms;

    bool ShouldSelect() const override;
};

} // namespace UniButton
