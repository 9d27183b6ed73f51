#include "platform/core/Expect.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"

namespace Platform::Detail
{

void PreconditionBroken(const char* condition, std::string_view message, const char* file, int line)
{
    // Straight to stderr: the log may be switched off, and the process stops here.
    std::fprintf(stderr, "%s:%d: precondition broken (%s): %.*s\n", file, line, condition,
                 static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

bool PreconditionRefused(std::string_view message)
{
    Log::Error(message);
    return false;
}

} // namespace Platform::Detail
