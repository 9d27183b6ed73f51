// Cost of the frame with many behaviours and many waiting routines, against a bare loop of the
// same three virtual calls (physics step, frame, late frame) over as many objects; and the heap
// allocations of a steady frame (counted by the replaced operator new, reported as allocs/frame).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace
{
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
    {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    Runner::Step(3, FRAME);
    long allocations = 0;
    for (auto _ : state)
    {
        const long before = g_allocations.load();
        Runtime::Frame(FRAME);
        allocations += g_allocations.load() - before;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Runtime::ResetForTests();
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
    Runner::Step(3, FRAME);
    long allocations = 0;
    for (auto _ : state)
    {
        const long before = g_allocations.load();
        Runtime::Frame(FRAME);
        allocations += g_allocations.load() - before;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Runtime::ResetForTests();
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
    Runner::Step(3, FRAME);
    long allocations = 0;
    for (auto _ : state)
    {
        const long before = g_allocations.load();
        Runtime::Frame(FRAME);
        allocations += g_allocations.load() - before;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Runtime::ResetForTests();
}
BENCHMARK(BM_FrameResumingRoutines);
} // namespace

BENCHMARK_MAIN();
