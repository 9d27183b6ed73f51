// The ball maze's carving at two sizes (its cost per cell should stay flat: linear growth), and the
// whole build with one cube per wall cell.

#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "shell/hub/MazeGenerator.h"

using namespace Platform;

namespace
{
// Each call resets the runtime before building, so a caller should use only the generator from its
// latest call. The fixed seed gives every run the same starting point.
MazeGenerator* Make(int size)
{
    Log::SetEcho(false);
    Runtime::ResetForTests();
    MazeGenerator* g = SceneObject::Create("Maze")->AddComponentWith<MazeGenerator>([size](MazeGenerator& m) {
        m.width = size;
        m.height = size;
    });
    g->Seed(42);
    return g;
}

void BM_Carve(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    // Made once outside the loop, so the reset and the seeding are not timed.
    MazeGenerator* g = Make(size);
    for (auto _ : state)
    {
        g->Carve();
        benchmark::DoNotOptimize(g->Maze(1, 1));
    }
    state.SetItemsProcessed(state.iterations() * size * size);
    // An inverted rate is time divided by cells, in seconds, which the console scales with a
    // suffix such as n. From 101 to 1001 the cells grow from 10,201 to 1,002,001, about 98 times,
    // so linear carving takes about 98 times as long and leaves this figure flat.
    state.counters["ns/cell"] = benchmark::Counter(static_cast<double>(state.iterations()) * size * size,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Runtime::ResetForTests();
}
BENCHMARK(BM_Carve)->Arg(101)->Arg(1001)->Unit(benchmark::kMillisecond);

void BM_BuildWithCubes(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Every pass builds on a new generator after a runtime reset; the pause keeps that setup
        // out of the measured time.
        state.PauseTiming();
        MazeGenerator* g = Make(101);
        state.ResumeTiming();
        g->MakeBlocks();
        benchmark::DoNotOptimize(g->pathMazes.size());
    }
    Runtime::ResetForTests();
}
BENCHMARK(BM_BuildWithCubes)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
