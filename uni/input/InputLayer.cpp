/*
 * Keeps the set of switched-off layer names, to which deactivating adds and from which activating
 * removes.
 */
#include "uni/input/InputLayer.h"

#include "platform/core/ResetHook.h"

namespace UniButton
{

void InputLayer::Activate(std::string_view name, bool active)
{
    static const Platform::ResetHook s_resetRegistered{&InputLayer::ResetStatics};
    if (active)
    {
        if (const auto found = ms_oInactiveInputLayerNames.find(name);
            found != ms_oInactiveInputLayerNames.end())
        {
            ms_oInactiveInputLayerNames.erase(found);
        }
    }
    else
    {
        // The set holds a name once, so one activation undoes any number of deactivations.
        ms_oInactiveInputLayerNames.emplace(name);
    }
}

} // namespace UniButton
