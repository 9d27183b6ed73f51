// An empty frame after 100,000 tweens that ran together have finished, against an empty frame
// before them (the tween core must not keep paying for records it no longer uses), and a frame
// moving 1,000 tweens, each with the heap allocations of a frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "bench/BenchSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

namespace
{
constexpr int MANY = 100000;
constexpr int MOVING = 1000;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float TWEEN_SECONDS = 0.1f;
constexpr int BLOCKS = 200;
constexpr int FRAMES_PER_BLOCK = 50;

// The fastest block of empty frames, in microseconds per frame, and its allocations per frame.
double EmptyFrameMicros(long& allocations)
{
    using Clock = std::chrono::steady_clock;
    double best = std::numeric_limits<double>::infinity();
    const long before = Testing::AllocationCount();
    for (int block = 0; block < BLOCKS; ++block)
    {
        const Clock::time_point start = Clock::now();
        Runner::Step(FRAMES_PER_BLOCK, FRAME);
        best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                                  FRAMES_PER_BLOCK);
    }
    allocations = Testing::AllocationCount() - before;
    return best;
}

void BM_EmptyFrameAfterManyTweens(benchmark::State& state)
{
    Log::SetEcho(false);
    float value = 0.0f;
    for (auto _ : state)
    {
        Runtime::ResetForTests();
        // The tween core takes its place in the frame with its first tween.
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, TWEEN_SECONDS);
        Runner::RunFor(TWEEN_SECONDS * 3.0f, FRAME);
        long allocationsBefore = 0;
        const double before = EmptyFrameMicros(allocationsBefore);
        for (int i = 0; i < MANY; ++i)
        {
            Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, TWEEN_SECONDS);
        }
        Runner::RunFor(TWEEN_SECONDS * 3.0f, FRAME);
        if (Tweens::ActiveCount() != 0)
        {
            state.SkipWithError("the tweens did not finish");
            return;
        }
        long allocationsAfter = 0;
        const double after = EmptyFrameMicros(allocationsAfter);
        state.counters["before_us"] = before;
        state.counters["after_us"] = after;
        state.counters["ratio"] = after / before;
        state.counters["allocs/frame"] =
            static_cast<double>(allocationsAfter) / static_cast<double>(BLOCKS * FRAMES_PER_BLOCK);
    }
    Runtime::ResetForTests();
}
BENCHMARK(BM_EmptyFrameAfterManyTweens)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FrameMovingTweens(benchmark::State& state)
{
    Log::SetEcho(false);
    Runtime::ResetForTests();
    for (int i = 0; i < MOVING; ++i)
    {
        Tweens::MoveX(SceneObject::Create("mover")->GetTransform(), 5.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    Runner::Step(3, FRAME);
    Bench::AllocationTally allocations;
    for (auto _ : state)
    {
        allocations.Begin();
        Runtime::Frame(FRAME);
        allocations.End();
    }
    allocations.Report(state, "frame");
    Runtime::ResetForTests();
}
BENCHMARK(BM_FrameMovingTweens);
} // namespace

BENCHMARK_MAIN();
