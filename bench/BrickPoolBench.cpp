// Spawning and returning 10,000 pooled objects against making and destroying 10,000 copies of the
// same template (each carried out at the end of one frame). The ratio of the two is printed after
// the runs: below 1 the pool is the cheaper way.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "brick/framework/pool/IReusableObject.h"
#include "brick/framework/pool/ObjectPoolManager.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

using namespace Platform;

namespace
{
constexpr int COUNT = 10000;
constexpr std::string_view BALL_PATH = "Bench/Ball";
constexpr const char* POOL_RUN = "BM_PoolSpawnAndReturn";
constexpr const char* PLAIN_RUN = "BM_InstantiateAndDestroy";

// Stands in for a ball: a behaviour told of its reuse, a sprite and a child.
class Ball : public Behaviour, public Qel::Internal::IReusableObject
{
public:
    int uses{0};
    void OnActiveReusable() override { ++uses; }
    void OnInactiveResuable() override {}
};

const SceneObject* Setup()
{
    Log::SetEcho(false);
    Runtime::ResetForTests();
    Resources::RegisterTemplate(
        BALL_PATH,
        []
        {
            SceneObject* ball = SceneObject::Create("Ball");
            ball->AddComponent<Ball>();
            ball->AddComponent<SpriteRenderer>();
            SceneObject::Create("Shadow", &ball->GetTransform())->AddComponent<SpriteRenderer>();
            return ball;
        });
    return Resources::LoadTemplate(BALL_PATH);
}

Vector3 Spot(int i)
{
    return {static_cast<float>(i % 9) - 4.0f, static_cast<float>(i / 9 % 10) - 5.0f, 0.0f};
}

void BM_PoolSpawnAndReturn(benchmark::State& state)
{
    const SceneObject* tmpl = Setup();
    std::vector<SceneObject*> out(COUNT);
    auto spawnAll = [&]
    {
        for (int i = 0; i < COUNT; ++i)
        {
            out[static_cast<std::size_t>(i)] = Qel::ObjectPoolManager::InstantiateWithPool(tmpl, Spot(i));
        }
    };
    auto returnAll = [&]
    {
        for (SceneObject* instance : out)
        {
            Qel::ObjectPoolManager::DestroyWithPool(instance);
        }
    };
    // The pool grows to the number in use once; play reuses what it has.
    spawnAll();
    returnAll();
    Runner::Step(1);
    Bench::AllocationTally allocations;
    for (auto _ : state)
    {
        allocations.Begin();
        spawnAll();
        returnAll();
        Runner::Step(1);
        allocations.End(COUNT);
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
    allocations.Report(state, "object");
    Runtime::ResetForTests();
}
BENCHMARK(BM_PoolSpawnAndReturn)->Unit(benchmark::kMillisecond);

void BM_InstantiateAndDestroy(benchmark::State& state)
{
    const SceneObject* tmpl = Setup();
    std::vector<SceneObject*> out(COUNT);
    for (auto _ : state)
    {
        for (int i = 0; i < COUNT; ++i)
        {
            out[static_cast<std::size_t>(i)] =
                SceneObject::Instantiate(*tmpl, Spot(i), Quaternion::Identity());
        }
        for (SceneObject* copy : out)
        {
            Object::Destroy(copy);
        }
        Runner::Step(1);
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
    Runtime::ResetForTests();
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each run's real time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
            {
                m_seconds[run.run_name.function_name] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }

    void PrintRatio() const
    {
        const auto pool = m_seconds.find(POOL_RUN);
        const auto plain = m_seconds.find(PLAIN_RUN);
        if (pool != m_seconds.end() && plain != m_seconds.end() && plain->second > 0.0)
        {
            std::printf("pool spawn+return / instantiate+destroy of %d objects: %.3f\n", COUNT,
                        pool->second / plain->second);
        }
    }

private:
    std::map<std::string, double> m_seconds;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
