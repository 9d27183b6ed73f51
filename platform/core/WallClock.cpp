/*
 * Returns the time from a replaceable source function, held as one static and empty at first, and
 * reads the system clock while it is empty.
 */
#include "platform/core/WallClock.h"

#include <utility>

#include "platform/core/ResetHook.h"

namespace Platform::WallClock
{

namespace
{
std::function<TimePoint()>& Source()
{
    static std::function<TimePoint()> s_source;
    static const ResetHook s_reset{[] { s_source = nullptr; }};
    return s_source;
}
} // namespace

TimePoint Now()
{
    const std::function<TimePoint()>& source = Source();
    return source ? source() : Clock::now();
}

void SetSource(std::function<TimePoint()> source)
{
    Source() = std::move(source);
}

} // namespace Platform::WallClock
