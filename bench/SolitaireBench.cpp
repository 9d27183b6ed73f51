#include <benchmark/benchmark.h>

#include "platform/core/SceneObject.h"
#include "solitaire/model/CardControl.h"
#include "solitaire/model/Compute.h"

namespace
{
Compute& MakeModel()
{
    SoliteGameData::SetMetrics(1080.0f, 1920.0f, 1.0f, 1.4f, 1.0f);
    static Compute* s_model = Platform::SceneObject::Create("Compute")->AddComponent<Compute>();
    return *s_model;
}

// The same deal for a seed, whatever was dealt before.
void Deal(Compute& model, std::uint32_t seed)
{
    Deck deck{};
    CardControl::InitCardValue(deck);
    Platform::RandomGenerator random(seed);
    CardControl::PrepareDeck(deck, random);
    model.Reset();
    model.InitData(deck);
}

// The hint search on a fresh deal: seven columns, the stock untouched.
void BM_HintOnFullDeal(benchmark::State& state)
{
    Compute& model = MakeModel();
    Deal(model, static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state)
    {
        model.HandleCheckHint();
        benchmark::DoNotOptimize(model.GetHints().data());
    }
    state.counters["hints"] = static_cast<double>(model.GetHints().size());
}
BENCHMARK(BM_HintOnFullDeal)->Arg(1)->Arg(2)->Arg(3);

// Later in a game: the waste drawn through once, so the waste hint is looked for too.
void BM_HintAfterDrawingTheStock(benchmark::State& state)
{
    Compute& model = MakeModel();
    Deal(model, 7);
    for (int i = 0; i < SoliteGameData::NUMBER_CARDDRAW; ++i)
    {
        model.Draw(eModeDraw::OneCard);
    }
    for (auto _ : state)
    {
        model.HandleCheckHint();
        benchmark::DoNotOptimize(model.GetHints().data());
    }
}
BENCHMARK(BM_HintAfterDrawingTheStock);

// Writing the saved game after a move, with a long undo stack (every draw is a record).
void BM_StoreGameWithUndoStack(benchmark::State& state)
{
    Compute& model = MakeModel();
    Deal(model, 7);
    for (int i = 0; i < state.range(0); ++i)
    {
        model.Draw(eModeDraw::OneCard);
    }
    for (auto _ : state)
    {
        model.StoreGame();
    }
    state.counters["records"] = static_cast<double>(model.GetUndo().size());
}
BENCHMARK(BM_StoreGameWithUndoStack)->Arg(0)->Arg(100)->Arg(300);
} // namespace

BENCHMARK_MAIN();
