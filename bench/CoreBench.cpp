// Cost of the frame with many behaviours and many waiting routines, against a bare loop of the
// same three virtual calls (physics step, frame, late frame) over as many objects; and the heap
// allocations of a steady frame (counted by the replaced operator new, reported as allocs/frame).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/AllocationCounter.h"

using namespace Platform;

namespace
{
constexpr int COUNT = 10000;
constexpr float FRAME = 0.02f; // one physics step per frame

class Spinner : public Behaviour
{
public:
    float angle{0.0f};
    void OnPhysicsStep() override { angle += 0.5f; }
    void OnFrame() override { angle *= 0.999f; }
};

class Sleeper : public Behaviour
{
public:
    Routine Wait()
    {
        while (true)
        {
            co_await WaitSeconds{1000.0f};
        }
    }
};

class Waker : public Behaviour
{
public:
    int ticks{0};
    Routine Tick()
    {
        while (true)
        {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

struct BareBase
{
    virtual ~BareBase() = default;
    virtual void Step() = 0;
    virtual void Frame() = 0;
    virtual void LateFrame() = 0;
};
struct Bare final : BareBase
{
    float angle{0.0f};
    void Step() override { angle += 0.5f; }
    void Frame() override { angle *= 0.999f; }
    void LateFrame() override {}
};

void Setup()
{
    Log::SetEcho(false);
    Runtime::ResetForTests();
}

// Steady frames after a short warm-up, with the heap allocations they make.
void MeasureFrames(benchmark::State& state)
{
    Runner::Step(3, FRAME);
    long allocations = 0;
    for (auto _ : state)
    {
        const long before = Testing::AllocationCount();
        Runtime::Frame(FRAME);
        allocations += Testing::AllocationCount() - before;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Runtime::ResetForTests();
}

void BM_BareVirtualLoop(benchmark::State& state)
{
    std::vector<std::unique_ptr<BareBase>> objects;
    for (int i = 0; i < COUNT; ++i)
    {
        objects.push_back(std::make_unique<Bare>());
    }
    for (auto _ : state)
    {
        for (auto& o : objects)
        {
            o->Step();
        }
        for (auto& o : objects)
        {
            o->Frame();
        }
        for (auto& o : objects)
        {
            o->LateFrame();
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareVirtualLoop);

void BM_FrameWithBehaviours(benchmark::State& state)
{
    Setup();
    for (int i = 0; i < COUNT; ++i)
    {
        SceneObject::Create("spinner")->AddComponent<Spinner>();
    }
    MeasureFrames(state);
}
BENCHMARK(BM_FrameWithBehaviours);

void BM_FrameWithWaitingRoutines(benchmark::State& state)
{
    Setup();
    for (int i = 0; i < COUNT; ++i)
    {
        Sleeper* s = SceneObject::Create("sleeper")->AddComponent<Sleeper>();
        s->StartRoutine(s->Wait());
    }
    MeasureFrames(state);
}
BENCHMARK(BM_FrameWithWaitingRoutines);

void BM_FrameResumingRoutines(benchmark::State& state)
{
    Setup();
    for (int i = 0; i < COUNT; ++i)
    {
        Waker* w = SceneObject::Create("waker")->AddComponent<Waker>();
        w->StartRoutine(w->Tick());
    }
    MeasureFrames(state);
}
BENCHMARK(BM_FrameResumingRoutines);
} // namespace

BENCHMARK_MAIN();
