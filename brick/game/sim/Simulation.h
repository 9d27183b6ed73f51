#pragma once
// Plays a level headless on the real play field: each turn aims (at the given angles in turn, or
// at the lowest brick), launches the volley and runs the frames until the board has settled the
// turn. Deterministic for a seed. The runner `brick_sim` prints what it returns.

#include <functional>
#include <string>
#include <vector>

namespace Talvor::Sim
{

struct Options
{
    // Resource path of a level asset ("Level/Stage/level_0000001").
    std::string level;
    // Launch angles in degrees, used in turn; empty: aim at the lowest brick.
    std::vector<float> angles;
    unsigned seed{1};
    int maxTurns{200};
    // Game seconds a volley may fly before it is recalled.
    float recallAfter{60.0f};
};

struct Turn
{
    int turn{0};
    float angle{0.0f};
    int phase{0};
    int score{0};
    int balls{0};
    // The board's state once the turn settled: "start" for the next turn, "success", "failed".
    std::string state;
};

struct Result
{
    std::vector<Turn> turns;
    // "success", "failed", "unfinished" (out of turns) or "error".
    std::string result;
    std::string error;
};

// Runs in the current process's runtime: it loads a scene of its own.
Result Run(const Options& options, const std::function<void(const Turn&)>& onTurn = {});

// "turn 3: angle -12.5, phase 3, score 120, balls 9, start"
std::string Describe(const Turn& turn);

} // namespace Talvor::Sim
