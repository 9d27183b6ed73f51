#pragma once
// What the benchmarks share: two cases timed in alternating runs, so both see the same machine
// state, with their ratio and the heap allocations of the measured case per step.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <string>

#include "platform/testing/AllocationCounter.h"

namespace Bench
{

// Heap allocations per step of a measured stretch, as "allocs/<unit>".
class AllocationTally
{
public:
    void Begin() { m_before = Platform::Testing::AllocationCount(); }
    // A stretch may hold several steps (or items, when they are the unit reported).
    void End(long steps = 1)
    {
        m_total += Platform::Testing::AllocationCount() - m_before;
        m_steps += steps;
    }
    void Report(benchmark::State& state, const std::string& unit) const
    {
        state.counters["allocs/" + unit] =
            m_steps > 0 ? static_cast<double>(m_total) / static_cast<double>(m_steps) : 0.0;
    }

private:
    long m_before{0};
    long m_total{0};
    long m_steps{0};
};

struct Case
{
    // Untimed, before each run of steps (may be empty: the case is built once beforehand).
    std::function<void()> setup;
    std::function<void()> step;
};

// Per benchmark iteration: a run of `steps` steps of `measured`, then one of `reference`. Reports
// the time of a step of each in microseconds (the fastest run: the one least disturbed by other
// work), measured over reference as "ratio", and the heap allocations of a measured step as
// "allocs/<unit>".
inline void Compare(benchmark::State& state, int steps, const Case& measured, const Case& reference,
                    const std::string& unit)
{
    using Clock = std::chrono::steady_clock;
    AllocationTally allocations;
    const auto timeRun = [steps](const Case& c, double& best, AllocationTally* allocations)
    {
        if (c.setup)
        {
            c.setup();
        }
        if (allocations)
        {
            allocations->Begin();
        }
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < steps; ++i)
        {
            c.step();
        }
        const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / steps;
        best = std::min(best, micros);
        if (allocations)
        {
            allocations->End(steps);
        }
    };
    double ours = std::numeric_limits<double>::infinity();
    double theirs = std::numeric_limits<double>::infinity();
    for (auto _ : state)
    {
        timeRun(measured, ours, &allocations);
        timeRun(reference, theirs, nullptr);
    }
    state.counters[unit + "_us"] = ours;
    state.counters["reference_us"] = theirs;
    state.counters["ratio"] = ours / theirs;
    allocations.Report(state, unit);
}

// Runs `frame` once per benchmark iteration and reports the microseconds of a frame as
// "frame_us", its heap allocations as "allocs/frame", and its speed-up over `beforeMicros`, the
// same frame measured on the code before the work that made it faster.
template <class Frame> void MeasureAgainstBefore(benchmark::State& state, double beforeMicros, Frame&& frame)
{
    AllocationTally allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        allocations.Begin();
        frame();
        allocations.End();
    }
    const double micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    allocations.Report(state, "frame");
    state.counters["frame_us"] = micros;
    state.counters["before_us"] = beforeMicros;
    state.counters["speedup"] = beforeMicros / micros;
}

} // namespace Bench
