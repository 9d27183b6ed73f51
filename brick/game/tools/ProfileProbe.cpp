// brick_profile: prints the brick game's stored player profile from a preference store file, so a
// scripted run's outcome can be read back.
//
//   brick_profile --prefs HUB_USER_DATA/prefs.db
//
// Prints "coins: N", "stars: N", "stages: N" and one "stage L: S stars" line per record; the exit
// status is 1 when the store cannot be opened or holds no readable profile.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "brick/game/profile/Player.h"
#include "brick/game/profile/PlayerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

int main(int argc, char** argv)
{
    Platform::Log::SetEnabled(false);
    if (argc != 3 || std::string_view(argv[1]) != "--prefs")
    {
        std::fputs("usage: brick_profile --prefs FILE\n", stderr);
        return 2;
    }
    if (!Platform::Prefs::OpenFile(argv[2]))
    {
        std::fprintf(stderr, "cannot open %s\n", argv[2]);
        return 1;
    }
    const std::string stored = Platform::Prefs::GetString(Talvor::PlayerManager::FILE_NAME);
    const std::unique_ptr<Talvor::Player> player = Talvor::Player::Decode(stored);
    Platform::Prefs::Close();
    if (!player)
    {
        std::fputs("no readable profile\n", stderr);
        return 1;
    }
    std::printf("coins: %d\nstars: %d\nstages: %d\n", player->m_gamePoints, player->m_starPoints,
                player->m_stageRecords.Count());
    for (const Talvor::Player::Stage& stage : player->m_stageRecords)
    {
        std::printf("stage %d: %d stars\n", stage.m_level, stage.m_result);
    }
    return 0;
}
