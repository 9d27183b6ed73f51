#pragma once
// Waits of a timed reveal measured from the reveal's start rather than from the end of the last
// wait, so a sequence of short waits does not drift by a frame each: every step resumes in the
// first frame at or after its time on the sequence's own clock (game time).
//
//   Timeline time;                  // starts now
//   co_await time.Wait(1.0f);       // 1.0 s after the start
//   co_await time.Wait(0.4f);       // 1.4 s after the start

#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace Talvor::Screens
{

class Timeline
{
public:
    Timeline() : m_next(Platform::Time::GameTimeAsDouble()) {}

    Platform::WaitUntil Wait(float seconds)
    {
        m_next += seconds;
        return Platform::WaitUntil{[deadline = m_next]
                                   { return Platform::Time::GameTimeAsDouble() + EPSILON >= deadline; }};
    }

private:
    // Frame times are sums of float steps; a hair early counts as on time.
    static constexpr double EPSILON = 1e-4;
    double m_next;
};

} // namespace Talvor::Screens
