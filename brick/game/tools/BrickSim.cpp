// brick_sim: plays a brick level headless and prints each turn.
//
//   brick_sim --level Level/Stage/level_0000001 [--angles 10,-30,45] [--seed N] [--max-turns N]
//             [--expect success|failed]
//
// Without --angles each volley aims at the lowest brick. With --expect the exit status says
// whether the level ended that way.

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "brick/game/sim/Simulation.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace
{
constexpr const char* USAGE =
    "usage: brick_sim --level PATH [--angles A,B,...] [--seed N] [--max-turns N] [--expect success|failed]\n"
    "  PATH is a level resource path such as Level/Stage/level_0000001\n";

// Splits at commas and appends to the list, so "10,-30,45" adds three angles. On a bad item it
// returns false, with the angles before it already added.
bool ParseAngles(const std::string& text, std::vector<float>& out)
{
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
    {
        char* end = nullptr;
        const float angle = std::strtof(item.c_str(), &end);
        // The empty check is needed because strtof leaves the end pointer at the terminator for an
        // empty item, which would pass as 0. So "10,,45" is refused.
        if (item.empty() || *end != '\0')
        {
            return false;
        }
        out.push_back(angle);
    }
    return !out.empty();
}

// Accepts a whole decimal number within low and high, both included; "12x" fails at the x. A
// number too big for long long is clamped by strtoll and then falls outside the ranges used here.
// The output is written even on failure.
bool ParseCount(const char* text, long long low, long long high, long long& out)
{
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return *text && *end == '\0' && out >= low && out <= high;
}
} // namespace

int main(int argc, char** argv)
{
    Talvor::Sim::Options options;
    std::string expect;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (arg == "--level" && hasValue)
        {
            options.level = argv[++i];
        }
        else if (arg == "--angles" && hasValue && ParseAngles(argv[i + 1], options.angles))
        {
            // The index moves only after the value has parsed. A bad value therefore reaches the
            // last branch with the index still on the option, and "--seed abc" is reported as a
            // bad "--seed".
            ++i;
        }
        else if (arg == "--seed" && hasValue && ParseCount(argv[i + 1], 0, 0xFFFFFFFFLL, number))
        {
            // The cast loses nothing, since the accepted range ends at 0xFFFFFFFF.
            options.seed = static_cast<unsigned>(number);
            ++i;
        }
        else if (arg == "--max-turns" && hasValue && ParseCount(argv[i + 1], 1, 100000, number))
        {
            options.maxTurns = static_cast<int>(number);
            ++i;
        }
        else if (arg == "--expect" && hasValue)
        {
            expect = argv[++i];
        }
        else
        {
            std::fprintf(stderr, "brick_sim: bad argument \"%s\"\n%s", argv[i], USAGE);
            return EXIT_FAILURE;
        }
    }
    if (options.level.empty())
    {
        std::fputs(USAGE, stderr);
        return EXIT_FAILURE;
    }
    Platform::Log::SetEcho(false);
    Platform::Prefs::UseMemory();
    std::printf("level %s, seed %u\n", options.level.c_str(), options.seed);
    const Talvor::Sim::Result result =
        Talvor::Sim::Run(options, [](const Talvor::Sim::Turn& turn)
                         { std::printf("%s\n", Talvor::Sim::Describe(turn).c_str()); });
    // An error fails the run before the expectation is looked at, so no --expect value can turn it
    // into success.
    if (result.result == "error")
    {
        std::fprintf(stderr, "brick_sim: %s\n", result.error.c_str());
        return EXIT_FAILURE;
    }
    std::printf("result: %s after %zu turns\n", result.result.c_str(), result.turns.size());
    // Without --expect, any run that ends without an error succeeds. With "--expect failed", a
    // result of "failed" gives success and "success" gives failure.
    return expect.empty() || expect == result.result ? EXIT_SUCCESS : EXIT_FAILURE;
}
