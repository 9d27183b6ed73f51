#pragma once
// The run's own clock, which --seconds and script times are read against. On fixed frames
// (headless, or a window with a fixed delta) it counts whole frames of that length, so it keeps
// advancing however long the run (a float sum of 1/60 s steps stops growing at 2^19 s); on the
// wall clock it adds real seconds in double precision.

#include <cstdint>

namespace Platform::FrontEnd
{

struct RunClock
{
    static constexpr double HEADLESS_FRAME = 1.0 / 60.0;

    double frameLength{HEADLESS_FRAME};
    std::int64_t frames{0};
    double realSeconds{0.0};

    void AddFrame() { ++frames; }
    void AddReal(double seconds) { realSeconds += seconds; }
    // A run either counts frames or adds real time, never both.
    double Seconds() const { return static_cast<double>(frames) * frameLength + realSeconds; }
};

} // namespace Platform::FrontEnd
