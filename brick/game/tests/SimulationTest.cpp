/*
 * Plays whole levels through Sim::Run with no input but an Options value, and checks the turns and
 * final result that come back. The same seed must give the same run, given angles must be used,
 * and a level that cannot be found must end as an error and not as a loss.
 */
#include <gtest/gtest.h>

#include "brick/game/sim/Simulation.h"
#include "platform/testing/TestScene.h"

namespace
{
using Talvor::Sim::Options;
using Talvor::Sim::Result;

// Flattens a run into its described turns plus the final result, so two runs compare as text and a
// mismatch shows the turn that differs.
std::vector<std::string> Lines(const Result& result)
{
    std::vector<std::string> out;
    for (const auto& turn : result.turns)
    {
        out.push_back(Talvor::Sim::Describe(turn));
    }
    out.push_back(result.result);
    return out;
}

TEST(Simulation, TheFirstStageIsWonAndTheRunRepeatsForItsSeed)
{
    Options options;
    options.level = "Level/Stage/level_0000001";
    options.seed = 7;
    const Result first = Talvor::Sim::Run(options);
    EXPECT_EQ(first.result, "success");
    ASSERT_FALSE(first.turns.empty());
    EXPECT_EQ(first.turns.back().state, "success");
    // A losing index 3 expects phase 3 + 2 = 5; if index 4 wins, it expects 4 + 1 = 5 as well,
    // since the last turn does not scroll. Scores may stay level but must not fall.
    for (std::size_t i = 0; i < first.turns.size(); ++i)
    {
        // One scroll a turn, none after the winning one.
        EXPECT_EQ(first.turns[i].phase, static_cast<int>(i) + (first.turns[i].state == "success" ? 1 : 2));
        EXPECT_GE(first.turns[i].score, i ? first.turns[i - 1].score : 0);
    }
    // A fresh runtime, as a new run of the runner has.
    Platform::Testing::ResetAll();
    Platform::Testing::InitForTests();
    const Result again = Talvor::Sim::Run(options);
    EXPECT_EQ(Lines(again), Lines(first));
}

TEST(Simulation, GivenAnglesAreUsedInTurnAndAHundredBallLevelEndsAfterOneVolley)
{
    Options options;
    options.level = "Level/Ball100/level_0000001";
    options.angles = {-20.0f};
    const Result result = Talvor::Sim::Run(options);
    ASSERT_EQ(result.turns.size(), 1u);
    EXPECT_FLOAT_EQ(result.turns[0].angle, -20.0f);
    EXPECT_EQ(result.turns[0].balls, 100);
    EXPECT_EQ(result.result, "success");
    EXPECT_GT(result.turns[0].score, 0);
}

TEST(Simulation, AMissingLevelIsAnError)
{
    Options options;
    options.level = "Level/Stage/level_0000999";
    const Result result = Talvor::Sim::Run(options);
    EXPECT_EQ(result.result, "error");
    // The error has to name the level that was asked for.
    EXPECT_NE(result.error.find("Level/Stage/level_0000999"), std::string::npos);
}

TEST(Simulation, TurnsReadAsOneLineEach)
{
    Talvor::Sim::Turn turn{3, -12.5f, 3, 120, 9, "start"};
    EXPECT_EQ(Talvor::Sim::Describe(turn), "turn 3: angle -12.5, phase 3, score 120, balls 9, start");
}

} // namespace
