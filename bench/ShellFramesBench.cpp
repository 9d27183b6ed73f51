// Headless frames of the hub and of the ball maze, with their heap allocations per frame and their
// speed-up over the same frames before the hot-spot work (the hub asked every canvas group above
// every control each frame; the ball maze worked out all of its cubes' shapes each step although
// it has no trigger). Those figures come from this benchmark built on that code (commit 8ed2596)
// and run beside this build on the build machine (RelWithDebInfo, g++ 12, the machine shared with
// other builds); on another machine only the ratio between runs of both there means anything.
// Instruction counts of a frame, which the machine's load does not sway (valgrind --tool=callgrind
// --toggle-collect='*SteadyFrame*'): 90,196 before and 9,638 after for the hub, 93,889 and 9,071
// for the ball maze.
//
// Allocations: the ads adapter's timed interstitial requests allocate (a new request every so
// often while none is loaded), so a long run shows a tiny non-zero figure; frames between them
// allocate nothing.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "bench/ShellScene.h"
#include "platform/core/Runtime.h"
#include "shell/MainAll.h"

using namespace Platform;

namespace
{
constexpr double HUB_FRAME_BEFORE_US = 7.56;
constexpr double BALL_MAZE_FRAME_BEFORE_US = 11.69;

// Out of line so an instruction-count profiler can be pointed at the steady frames alone.
[[gnu::noinline]] void SteadyFrame()
{
    Runtime::Frame(Bench::SHELL_FRAME);
}

void MeasureScene(benchmark::State& state, const char* scene, double beforeMicros)
{
    Bench::EnterShellScene(scene);
    Bench::MeasureAgainstBefore(state, beforeMicros, SteadyFrame);
    Runtime::ResetForTests();
}

void BM_HubFrame(benchmark::State& state)
{
    MeasureScene(state, MainAll::MAIN_MENU_SCENE, HUB_FRAME_BEFORE_US);
}
BENCHMARK(BM_HubFrame);

void BM_BallMazeFrame(benchmark::State& state)
{
    MeasureScene(state, Bench::BALL_MAZE_SCENE, BALL_MAZE_FRAME_BEFORE_US);
}
BENCHMARK(BM_BallMazeFrame);
} // namespace

BENCHMARK_MAIN();
