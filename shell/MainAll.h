#pragma once
// The hub's launchers and the way back. A launcher records the game in `_indexGame`, applies the
// physics its game needs, reports the launch, loads the game's scene and arranges the promotion
// slots. `BackMM`, bound to the games' home buttons, restores the physics defaults and returns
// through the "LoadingBackMM" scene. Every game scene carries a MainAll of its own for that.

#include <array>
#include <string>

#include "platform/core/Component.h"

class MainAll;

// What a launch changes in the global physics; the return path restores the defaults.
enum class PhysicsPreset
{
    None,
    // Fixed step 0.005 s and 3D gravity (0, -98.1, 0).
    FineStepHeavyGravity3D,
    // 2D layer 0 stops colliding with layer 0.
    NoLayer0Collisions2D,
};

// What a launch does with the promotion slots (`slot` is the slot it names).
enum class SlotAction
{
    HideAll,
    ShowDelay,
    Show,
    HideAllThenShow,
};

struct LaunchEntry
{
    int index;
    void (MainAll::*launcher)();
    const char* scene;
    // Parameter of the "Game" analytics event; nullptr when the launch reports nothing.
    const char* analyticsParameter;
    PhysicsPreset preset;
    SlotAction slotAction;
    int slot;
    // The game's name as the hub shows it.
    const char* title;
};

class MainAll : public Platform::Behaviour
{
public:
    static constexpr int GAME_COUNT = 15;

    static constexpr int _PlayHoplenDunk = 0;
    static constexpr int _PlayVimbra = 1;
    static constexpr int _PlayBallMaze = 2;
    static constexpr int _PlayBallBrundel = 3;
    static constexpr int _PlayCindral = 4;
    static constexpr int _PlayOrvanaBall = 5;
    static constexpr int _PlaySnake = 6;
    static constexpr int _PlayFarrow = 7;
    static constexpr int _PlaySTACK = 8;
    static constexpr int _PlayRokkel = 9;
    static constexpr int _PlayStickZanfir = 10;
    static constexpr int _PlayUlvade3d = 11;
    static constexpr int _PlaySolite = 12;
    static constexpr int _PlayPemrith = 13;
    static constexpr int _PlayRunBreaker = 14;

    // The game last launched from the hub; never reset, so back in the hub it still names that game.
    static inline int _indexGame = 0;

    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";
    static constexpr const char* GAME_EVENT = "Game";
    static constexpr const char* CLICK_VALUE = "Click";
    static constexpr const char* RATING_EVENT = "Rating";
    static constexpr const char* RATING_PARAMETER = "MM";
    static constexpr const char* RATING_FROM_HUB = "MainMM";
    // The tile maze game keeps these alive across its reloads; leaving the game removes them.
    static constexpr const char* TILE_MAZE_DATA_OBJECT = "_DataManager";
    static constexpr const char* TILE_MAZE_CONFIG_OBJECT = "_GameConfig";

    // The fifteen launches, by index.
    static const std::array<LaunchEntry, GAME_COUNT>& LaunchTable();
    // The row whose scene is `scene` and, among rows sharing it, the one of the running game.
    static const LaunchEntry* EntryForScene(const char* scene);

    void OnCreated() override;

    void PlayHoplenDunk();
    void PlayVimbra();
    void PlayBallMaze();
    void PlayBallBrundel();
    void PlayCindral();
    void PlayOrvnBallp();
    void PlaySnake();
    void PlayFarrow();
    void PlaySTACK();
    void PlayRokkel();
    void PlaySTZanfir();
    void PlayUlvade3d();
    void PlaySolite();
    void PlayPemrith();
    void Playbreaker();

    // Bound to the games' home buttons: starts BackMMDelay.
    void BackMM();
    Platform::Routine BackMMDelay();

    // Hub button: reports the choice, then opens the app's own store page.
    void Rating();
    // The same, for the rate pop-up's Rate button.
    static void Rating2();
    // Hub button: the maker's social page in the browser.
    void OpenSocialPage();

    // The store's web page of this app (the store host is a setting).
    static std::string StorePageUrl();
    static void OpenStorePage();
    // Fixed step 0.02 s, 2D gravity (0, -9.81), 3D gravity (0, -9.81, 0), 2D layer 0 colliding
    // with itself, multi-touch on.
    static void RestorePhysicsDefaults();

private:
    void Launch(int index);
};
