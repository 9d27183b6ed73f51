/*
 * Stores the switch and, on the first set only, registers the hook that clears it.
 */
#include "uni/application/Quality.h"

#include "platform/core/ResetHook.h"

namespace UniApplication
{

void Quality::SetLowEnd(bool lowEnd)
{
    static const Platform::ResetHook s_resetRegistered{&Quality::ResetStatics};
    lowEndOverride = lowEnd;
}

} // namespace UniApplication
