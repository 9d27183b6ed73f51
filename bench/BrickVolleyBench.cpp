// Frames of a hundred-ball volley on a shipped hundred-ball level: the balls, their contacts with
// the bricks, the scoring and the effects, one frame of 1/60 s an iteration, with the heap
// allocations each frame makes.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/config/Configure.h"
#include "brick/game/config/ConfigureAsset.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelAsset.h"
#include "brick/game/scenes/PlayFieldBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"

using namespace Platform;
using Mirtle::Ovindo::Tarsk::Level;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;
// Walls only: the balls bounce until they drop, touching nothing that changes.
constexpr const char* EMPTY_LEVEL = R"({"m_mode": "Ball100", "m_levelIndex": 1, "m_initialBallCount": 100,
    "m_rows": [". . . . . . . . ."]})";

struct Volley
{
    Talvor::BrickPlayBoard* board{nullptr};
    Talvor::Launcher* launcher{nullptr};
    std::shared_ptr<Level> level;

    void Setup()
    {
        Log::SetEcho(false);
        Runtime::ResetForTests();
        Prefs::UseMemory();
        SceneManager::Register("BrickVolley", -1,
                               []
                               {
                                   SceneObject::Create("Configure")
                                       ->AddComponentWith<Talvor::Configure>(
                                           [](Talvor::Configure& c) {
                                               static_cast<Talvor::ConfigureValues&>(c) =
                                                   Talvor::ConfigureAsset::Load();
                                           });
                                   Talvor::PlayFieldBuilder::Build();
                               });
        SceneManager::LoadScene("BrickVolley");
        Runner::Step(1, FRAME);
        board = SceneObject::FindObjectOfType<Talvor::BrickPlayBoard>();
        launcher = Talvor::Launcher::Instance();
        Level::Initialize();
        board->EnableScroll = false;
    }

    // A fresh volley, in full flight once every ball has left.
    void Start(bool bricks)
    {
        std::string error;
        const std::shared_ptr<const Mirtle::Ovindo::Tarsk::LevelData> data =
            bricks ? Mirtle::Ovindo::Tarsk::LevelAsset::Load("Level/Ball100/level_0000002")
                   : Mirtle::Ovindo::Tarsk::LevelAsset::Read(EMPTY_LEVEL, error);
        level = data->Instantiate();
        const std::weak_ptr<Level> weak = level;
        board->BuildRowImplement = [weak](int row) -> Level::Row*
        {
            const auto l = weak.lock();
            return l ? l->GetRow(row) : nullptr;
        };
        board->Prepare(data, level);
        board->SetState(Talvor::BrickPlayBoard::STATE_READY);
        board->SetState(Talvor::BrickPlayBoard::STATE_START);
        Runner::RunFor(0.6f, FRAME);
        launcher->SetAngle(25.0f);
        launcher->SetState(Talvor::Launcher::STATE_LAUNCHING);
        Runner::RunFor(4.2f, FRAME);
    }

    bool InFlight() const
    {
        return launcher->IsState(Talvor::Launcher::STATE_RECOVERY) && !launcher->IsAllDropped();
    }
};

// range(0): 1 on the shipped level, 0 between the walls of an empty board.
void BM_HundredBallVolleyFrame(benchmark::State& state)
{
    const bool bricks = state.range(0) != 0;
    Volley volley;
    volley.Setup();
    // One whole volley untimed first: lists grow to their high water before frames are counted.
    volley.Start(bricks);
    while (volley.InFlight())
    {
        Runner::Step(1, FRAME);
    }
    volley.Start(bricks);
    Bench::AllocationTally allocations;
    for (auto _ : state)
    {
        if (!volley.InFlight())
        {
            state.PauseTiming();
            volley.Start(bricks);
            state.ResumeTiming();
        }
        allocations.Begin();
        Runner::Step(1, FRAME);
        allocations.End();
    }
    allocations.Report(state, "frame");
    Runtime::ResetForTests();
}
BENCHMARK(BM_HundredBallVolleyFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
