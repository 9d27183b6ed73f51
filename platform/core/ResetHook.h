#pragma once
// Registers a static's reset with the runtime's test reset: declare one as a static, at namespace
// scope (registered when the program starts) or inside the function that first touches the
// static (registered on that first call, once):
//
//   void Cache::Fill()
//   {
//       static const ResetHook s_reset{[] { s_entries.clear(); }};
//       ...
//   }
//
// Every static a module adds is cleared this way, so each test starts from a clean process.

#include <utility>

#include "platform/core/Runtime.h"

namespace Platform
{

class ResetHook
{
public:
    template <class Reset> explicit ResetHook(Reset&& reset)
    {
        Runtime::AddResetHook(std::forward<Reset>(reset));
    }
    // Not trivial, so no compiler takes an otherwise unread ResetHook for an unused variable.
    ~ResetHook() {}
    ResetHook(const ResetHook&) = delete;
    ResetHook& operator=(const ResetHook&) = delete;
};

} // namespace Platform
