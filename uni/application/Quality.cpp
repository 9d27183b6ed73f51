#include "uni/application/Quality.h"

#include "platform/core/Runtime.h"

namespace UniApplication
{

void Quality::SetLowEnd(bool lowEnd)
{
    static const bool s_resetRegistered = (Platform::Runtime::AddResetHook(&Quality::ResetStatics), true);
    (void)s_resetRegistered;
    lowEndOverride = lowEnd;
}

} // namespace UniApplication
