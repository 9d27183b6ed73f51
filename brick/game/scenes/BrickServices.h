#pragma once
// The brick game's persistent services: the data tables, the icons, the configuration, the
// sound service and the level catalogue. Each lives on an object of its own kept across scene
// loads, so it is made once per process however often the hub opens the game again; each scene
// of the game makes sure they exist before it starts.

namespace Talvor
{

class BrickServices
{
public:
    // Music folder names under assets/sounds.
    static constexpr const char* TITLE_MUSIC = "bgm_title";
    static constexpr const char* LOBBY_MUSIC = "bgm_lobby";
    static constexpr const char* PLAY_MUSIC = "bgm_play";

    // Creates each service that is not alive yet, with its shipped values. The services start
    // when the intro scene initialises them.
    static void EnsureCreated();
    // Leaving the game: the music and every effect stop; the services stay, idle.
    static void Idle();
};

} // namespace Talvor
