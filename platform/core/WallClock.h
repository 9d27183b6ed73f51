#pragma once
// The date and time of day as the application reads it: the system clock, unless a run on fixed
// frames has set a source that moves with those frames (the front end does, headless and with
// --fixed-delta). Gates measured in real seconds, such as the spacing between interstitials, then
// open at the same frame however fast or slow the machine runs.

#include <chrono>
#include <functional>

namespace Platform::WallClock
{

using Clock = std::chrono::system_clock;
using TimePoint = Clock::time_point;

TimePoint Now();
// Replaces the system clock as the source of Now(); nullptr restores it.
void SetSource(std::function<TimePoint()> source);

} // namespace Platform::WallClock
