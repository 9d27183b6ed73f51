#pragma once
// Lazily registers a static's reset with the runtime's test reset, once per call site.

#include <utility>

#include "platform/core/Runtime.h"

namespace Qel::Detail
{

// Every lambda is a type of its own, so each call site registers its reset exactly once.
template <class Reset> void RegisterResetOnce(Reset&& reset)
{
    static const bool registered = (Platform::Runtime::AddResetHook(std::forward<Reset>(reset)), true);
    (void)registered;
}

} // namespace Qel::Detail
