#pragma once
// The run's own clock, which --seconds and script times are read against. Headless it counts whole
// frames of a fixed length, so it keeps advancing however long the run (a float sum of 1/60 s
// steps stops growing at 2^19 s); in the window it adds real seconds in double precision.

#include <cstdint>

namespace Platform::FrontEnd
{

struct RunClock
{
    static constexpr double HEADLESS_FRAME = 1.0 / 60.0;

    std::int64_t frames{0};
    double realSeconds{0.0};

    void AddHeadlessFrame() { ++frames; }
    void AddReal(double seconds) { realSeconds += seconds; }
    // Headless runs only count frames; window runs only add real time.
    double Seconds() const { return static_cast<double>(frames) * HEADLESS_FRAME + realSeconds; }
};

} // namespace Platform::FrontEnd
