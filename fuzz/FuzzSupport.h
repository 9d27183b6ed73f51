#pragma once
// What every fuzz target shares: a check that stops the fuzzer on a broken property, and a log
// kept quiet (bad inputs are expected; their log lines would only slow the run).

#include "platform/core/Log.h"

namespace FuzzSupport
{

inline void Check(bool holds)
{
    if (!holds)
    {
        __builtin_trap();
    }
}

// Call at the top of LLVMFuzzerTestOneInput; switches the log off once.
inline void QuietLog()
{
    static const bool s_quiet = []
    {
        Platform::Log::SetEnabled(false);
        return true;
    }();
    (void)s_quiet;
}

} // namespace FuzzSupport
