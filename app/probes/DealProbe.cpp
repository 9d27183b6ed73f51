// Starts as the application does (its command line, its start-up seeding), then deals one
// solitaire game from the global generator and prints it: launches can be compared for their deal.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Random.h"
#include "platform/frontend/FrontEnd.h"
#include "solitaire/model/CardControl.h"

int main(int argc, char** argv)
{
    Platform::FrontEnd::Options options;
    std::string error;
    if (!Platform::FrontEnd::ParseOptions(argc, argv, options, error))
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        return EXIT_FAILURE;
    }
    std::printf("seed: %u\ndeal:", Platform::FrontEnd::SeedRandom(options));
    Deck deck{};
    CardControl(deck, eCardControl::Init);
    CardControl::PrepareDeck(deck, Platform::Random::Global());
    for (const int card : deck)
    {
        std::printf(" %d", card);
    }
    std::printf("\n");
    return EXIT_SUCCESS;
}
