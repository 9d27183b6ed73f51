/*
 * Adds a platform condition to the scheme selector: the base class's OnCreated calls ShouldSelect,
 * which tests the current platform against the values held here.
 */
#pragma once
// Activates its scheme on the listed platforms (or, inverted, on all others).

#include <vector>

#include "platform/core/Application.h"
#include "uni/input/InputMappingSchemeSelector_Base.h"

namespace UniButton
{

struct InputMappingSchemeSelector_ByRuntimePlatformValues
{
    // Designer values.
    bool invert{false};
    std::vector<Platform::RuntimePlatform> runtimePlatforms;

    friend bool operator==(const InputMappingSchemeSelector_ByRuntimePlatformValues&,
                           const InputMappingSchemeSelector_ByRuntimePlatformValues&) = default;
};

class InputMappingSchemeSelector_ByRuntimePlatform : public InputMappingSchemeSelector_Base,
                                                     public InputMappingSchemeSelector_ByRuntimePlatformValues
{
public:
    InputMappingSchemeSelector_ByRuntimePlatform() = default;
    // Passing other to both bases carries the designer values over; without the second initialiser
    // a copy would have an empty list, not inverted, and select nothing.
    InputMappingSchemeSelector_ByRuntimePlatform(const InputMappingSchemeSelector_ByRuntimePlatform& other)
        : InputMappingSchemeSelector_Base(other), InputMappingSchemeSelector_ByRuntimePlatformValues(other)
    {
    }

    bool ShouldSelect() const override;
};

} // namespace UniButton
