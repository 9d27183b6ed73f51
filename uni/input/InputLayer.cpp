#include "uni/input/InputLayer.h"

#include "platform/core/Runtime.h"

namespace UniButton
{

void InputLayer::Activate(std::string_view name, bool active)
{
    static const bool s_resetRegistered = (Platform::Runtime::AddResetHook(&InputLayer::ResetStatics), true);
    (void)s_resetRegistered;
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
        ms_oInactiveInputLayerNames.emplace(name);
    }
}

} // namespace UniButton
