/*
 * Looks the running platform up in the designer's list.
 */
#include "uni/input/InputMappingSchemeSelector_ByRuntimePlatform.h"

#include <algorithm>

namespace UniButton
{

bool InputMappingSchemeSelector_ByRuntimePlatform::ShouldSelect() const
{
    const bool listed = std::find(runtimePlatforms.begin(), runtimePlatforms.end(),
                                  Platform::Application::Platform()) != runtimePlatforms.end();
    // Works as an exclusive or: an empty list selects nowhere, or everywhere when inverted.
    return listed != invert;
}

} // namespace UniButton
