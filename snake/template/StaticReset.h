#pragma once
// The template's statics (instances, events, queues) are cleared by the runtime's test reset.

#include "platform/core/Runtime.h"

namespace GameFramework
{

// Registers `reset` once per `Owner`, on first use (never during static initialisation).
template <class Owner> void ResetWithRuntime(void (*reset)())
{
    static const bool s_registered = (Platform::Runtime::AddResetHook(reset), true);
    (void)s_registered;
}

} // namespace GameFramework
