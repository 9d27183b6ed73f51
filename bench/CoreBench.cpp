// The runtime's frame against references that do the same work, each case printing its ratio and
// the heap allocations of a frame:
//  - 10,000 behaviours with physics-step and frame hooks, against a loop of real indirect calls of
//    the same two hooks over as many objects laid out like the runtime's;
//  - 10,000 behaviours each with a routine waiting many seconds, against the same behaviours
//    without routines;
//  - 10,000 routines resumed every frame, against the same behaviours doing that work in their
//    frame hook.

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "bench/CoreReference.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

using namespace Platform;

namespace
{
constexpr int COUNT = 10000;
constexpr float FRAME = 0.02f; // one physics step per frame
constexpr int STEPS = 10;
constexpr int WARM_UP_FRAMES = 3;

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

class Ticker : public Behaviour
{
public:
    int ticks{0};
    void OnFrame() override { ++ticks; }
};

void Fresh()
{
    Log::SetEcho(false);
    Runtime::ResetForTests();
}

void Frame()
{
    Runtime::Frame(FRAME);
}

template <class T> void Populate(bool withRoutine)
{
    Fresh();
    for (int i = 0; i < COUNT; ++i)
    {
        T* behaviour = SceneObject::Create("object")->AddComponent<T>();
        if constexpr (requires { behaviour->Wait(); })
        {
            if (withRoutine)
            {
                behaviour->StartRoutine(behaviour->Wait());
            }
        }
        else if constexpr (requires { behaviour->Tick(); })
        {
            behaviour->StartRoutine(behaviour->Tick());
        }
    }
    Runner::Step(WARM_UP_FRAMES, FRAME);
}

void BM_FrameWithBehaviours(benchmark::State& state)
{
    // What the runtime allocates per object before its behaviour: the object, its transform and
    // its component list.
    const Bench::ReferenceObjects reference(COUNT, sizeof(Spinner),
                                            {sizeof(SceneObject), sizeof(Transform), 2 * sizeof(void*)});
    Populate<Spinner>(false);
    const Spinner* sample = SceneObject::FindObjectOfType<Spinner>();
    const auto offset = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&sample->angle) -
                                                 reinterpret_cast<const unsigned char*>(sample));
    if (offset != reference.Objects().front()->FieldOffset())
    {
        state.SkipWithError("the reference objects are not laid out like the behaviours");
        return;
    }
    Bench::Compare(state, STEPS, {{}, Frame},
                   {{},
                    [&reference]
                    {
                        for (Bench::ReferenceObject* o : reference.Objects())
                        {
                            o->Step();
                        }
                        for (Bench::ReferenceObject* o : reference.Objects())
                        {
                            o->Frame();
                        }
                        benchmark::ClobberMemory();
                    }},
                   "frame");
    Runtime::ResetForTests();
}
BENCHMARK(BM_FrameWithBehaviours);

void BM_FrameWithWaitingRoutines(benchmark::State& state)
{
    Bench::Compare(state, STEPS, {[] { Populate<Sleeper>(true); }, Frame},
                   {[] { Populate<Sleeper>(false); }, Frame}, "frame");
    Runtime::ResetForTests();
}
BENCHMARK(BM_FrameWithWaitingRoutines);

void BM_FrameResumingRoutines(benchmark::State& state)
{
    Bench::Compare(state, STEPS, {[] { Populate<Waker>(true); }, Frame},
                   {[] { Populate<Ticker>(false); }, Frame}, "frame");
    Runtime::ResetForTests();
}
BENCHMARK(BM_FrameResumingRoutines);
} // namespace

BENCHMARK_MAIN();
