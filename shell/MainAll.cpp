/*
 * Sends every launcher through one table-driven path: it hands its index to Launch, which reads
 * that row of LAUNCH_TABLE and carries out what the row says. The way back is a routine, because
 * it waits for the frame to end before it resets the global physics and loads the return scene.
 * Both directions share the static _indexGame, so a MainAll in a game scene knows which game
 * another MainAll launched. A physics setting that a preset changes has to be undone in
 * RestorePhysicsDefaults, or it would carry over into the hub and the next game.
 */
#include "shell/MainAll.h"

#include <cstring>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/services/Analytics.h"
#include "platform/services/ServiceSettings.h"
#include "shell/AdsAll.h"
#include "shell/LoadingBackMM.h"
#include "shell/MyAds.h"
#include "shell/ShellStatics.h"

using namespace Platform;

namespace
{
constexpr const char* STORE_DETAILS_PATH = "/store/apps/details?id=";
constexpr const char* NO_PROMOTION = "The promotion panel is missing; its slots are left as they are.";

// Against the default step of 0.02 s this gives 0.02 / 0.005 = 4 physics steps where there was
// one. The gravity that goes with it is ten times the default 9.81.
constexpr float BALL_GAME_FIXED_STEP = 0.005f;
constexpr Vector3 BALL_GAME_GRAVITY{0.0f, -98.1f, 0.0f};
constexpr int STICK_GAME_LAYER = 0;

// Rows must stand in index order, because Launch uses the index as the position in the array. A
// new game needs its row, its constant and a larger GAME_COUNT together: a row too many does not
// compile, and a row too few leaves a zero-filled entry whose null scene EntryForScene would pass
// to strcmp.
constexpr std::array<LaunchEntry, MainAll::GAME_COUNT> LAUNCH_TABLE{{
    {MainAll::_PlayHoplenDunk, &MainAll::PlayHoplenDunk, "Grap1Scene", nullptr, PhysicsPreset::None,
     SlotAction::HideAll, 0, "Hoplen Dunk"},
    {MainAll::_PlayVimbra, &MainAll::PlayVimbra, "Scene", nullptr, PhysicsPreset::None, SlotAction::ShowDelay,
     1, "Vimbra"},
    {MainAll::_PlayBallMaze, &MainAll::PlayBallMaze, "BallMaze", nullptr, PhysicsPreset::None,
     SlotAction::ShowDelay, 0, "Ball Maze"},
    {MainAll::_PlayBallBrundel, &MainAll::PlayBallBrundel, "GameMain", nullptr,
     PhysicsPreset::FineStepHeavyGravity3D, SlotAction::ShowDelay, 0, "Ball Brundel"},
    {MainAll::_PlayCindral, &MainAll::PlayCindral, "RiseGame", nullptr, PhysicsPreset::None,
     SlotAction::ShowDelay, 1, "Cindral"},
    {MainAll::_PlayOrvanaBall, &MainAll::PlayOrvnBallp, "_GameScene", "PlayOrvnBallp", PhysicsPreset::None,
     SlotAction::HideAll, 0, "Orvana Ball"},
    {MainAll::_PlaySnake, &MainAll::PlaySnake, "scene_Quillet", "PlaySnake", PhysicsPreset::None,
     SlotAction::ShowDelay, 0, "Quillet Snake"},
    {MainAll::_PlayFarrow, &MainAll::PlayFarrow, "SampleScene", "PlayFarrow", PhysicsPreset::None,
     SlotAction::ShowDelay, 0, "Farrow"},
    {MainAll::_PlaySTACK, &MainAll::PlaySTACK, "MainStack", nullptr, PhysicsPreset::None,
     SlotAction::ShowDelay, 0, "Stack"},
    {MainAll::_PlayRokkel, &MainAll::PlayRokkel, "Grap1Scene", nullptr, PhysicsPreset::None,
     SlotAction::HideAll, 0, "Rokkel"},
    {MainAll::_PlayStickZanfir, &MainAll::PlaySTZanfir, "PreloaderScene", "Zanfir",
     PhysicsPreset::NoLayer0Collisions2D, SlotAction::ShowDelay, 1, "Stick Zanfir"},
    {MainAll::_PlayUlvade3d, &MainAll::PlayUlvade3d, "GamePlayScene", "PlayUlvade3d", PhysicsPreset::None,
     SlotAction::Show, 1, "Ulvade 3D"},
    {MainAll::_PlaySolite, &MainAll::PlaySolite, "OneSceneOnly", "PlaySolite", PhysicsPreset::None,
     SlotAction::Show, 1, "Solitaire"},
    {MainAll::_PlayPemrith, &MainAll::PlayPemrith, "Game", "PlayPemrith", PhysicsPreset::None,
     SlotAction::HideAllThenShow, 1, "Pemrith"},
    {MainAll::_PlayRunBreaker, &MainAll::Playbreaker, "introScene", "breaker", PhysicsPreset::None,
     SlotAction::HideAll, 0, "Run Breaker"},
}};

void ApplyPreset(PhysicsPreset preset)
{
    switch (preset)
    {
    // Nothing is reset here, so a game without a preset relies on the defaults already being in
    // force.
    case PhysicsPreset::None:
        break;
    case PhysicsPreset::FineStepHeavyGravity3D:
        Time::SetFixedDeltaTime(BALL_GAME_FIXED_STEP);
        Physics::SetGravity(BALL_GAME_GRAVITY);
        break;
    case PhysicsPreset::NoLayer0Collisions2D:
        Physics2D::IgnoreLayerCollision(STICK_GAME_LAYER, STICK_GAME_LAYER, true);
        break;
    }
}

void ApplySlotAction(const LaunchEntry& entry)
{
    // The launch has already asked for its scene by now, so a missing panel costs only the slot
    // change and not the game.
    MyAds* ads = MyAds::GetInstance();
    if (!ads)
    {
        Log::Warning(NO_PROMOTION);
        return;
    }
    switch (entry.slotAction)
    {
    case SlotAction::HideAll:
        ads->HideAll();
        break;
    case SlotAction::ShowDelay:
        ads->ShowDelay(entry.slot);
        break;
    case SlotAction::Show:
        ads->Show(entry.slot);
        break;
    case SlotAction::HideAllThenShow:
        ads->HideAll();
        ads->Show(entry.slot);
        break;
    }
}

void DestroyIfPresent(const char* name)
{
    if (SceneObject* object = SceneObject::Find(name))
    {
        Object::Destroy(object);
    }
}
} // namespace

const std::array<LaunchEntry, MainAll::GAME_COUNT>& MainAll::LaunchTable()
{
    return LAUNCH_TABLE;
}

// Two rows share "Grap1Scene", so the scene name alone does not settle the game. With _indexGame 9
// the result is row 9; with _indexGame 5 no match agrees and the first one, row 0, is returned. A
// scene in no row gives nullptr, and `scene` itself must not be null.
const LaunchEntry* MainAll::EntryForScene(const char* scene)
{
    const LaunchEntry* first = nullptr;
    for (const LaunchEntry& entry : LAUNCH_TABLE)
    {
        if (std::strcmp(entry.scene, scene) == 0)
        {
            if (entry.index == _indexGame)
            {
                return &entry;
            }
            first = first ? first : &entry;
        }
    }
    return first;
}

void MainAll::OnCreated()
{
    ShellStatics::EnsureResetHook();
}

void MainAll::Launch(int index)
{
    // The index is not range-checked: it must lie between 0 and GAME_COUNT - 1, as the launchers'
    // constants do.
    const LaunchEntry& entry = LAUNCH_TABLE[static_cast<std::size_t>(index)];
    ApplyPreset(entry.preset);
    if (entry.analyticsParameter)
    {
        Analytics::LogEvent(GAME_EVENT, entry.analyticsParameter, CLICK_VALUE);
    }
    // Recorded before the load is requested, so that code started by the new scene already finds
    // the right game here.
    _indexGame = entry.index;
    SceneManager::LoadScene(entry.scene);
    ApplySlotAction(entry);
}

// Taking no argument, the launchers all fit the member pointer type of LaunchEntry::launcher, and
// the index stays inside each body.
void MainAll::PlayHoplenDunk()
{
    Launch(_PlayHoplenDunk);
}
void MainAll::PlayVimbra()
{
    Launch(_PlayVimbra);
}
void MainAll::PlayBallMaze()
{
    Launch(_PlayBallMaze);
}
void MainAll::PlayBallBrundel()
{
    Launch(_PlayBallBrundel);
}
void MainAll::PlayCindral()
{
    Launch(_PlayCindral);
}
void MainAll::PlayOrvnBallp()
{
    Launch(_PlayOrvanaBall);
}
void MainAll::PlaySnake()
{
    Launch(_PlaySnake);
}
void MainAll::PlayFarrow()
{
    Launch(_PlayFarrow);
}
void MainAll::PlaySTACK()
{
    Launch(_PlaySTACK);
}
void MainAll::PlayRokkel()
{
    Launch(_PlayRokkel);
}
void MainAll::PlaySTZanfir()
{
    Launch(_PlayStickZanfir);
}
void MainAll::PlayUlvade3d()
{
    Launch(_PlayUlvade3d);
}
void MainAll::PlaySolite()
{
    Launch(_PlaySolite);
}
void MainAll::PlayPemrith()
{
    Launch(_PlayPemrith);
}
void MainAll::Playbreaker()
{
    Launch(_PlayRunBreaker);
}

void MainAll::BackMM()
{
    StartRoutine("BackMMDelay", BackMMDelay());
}

Routine MainAll::BackMMDelay()
{
    // The rest of the current frame still runs under the game's own physics; the defaults return
    // only after it.
    co_await EndOfFrame{};
    RestorePhysicsDefaults();
    // The test relies on _indexGame still naming the game being left, so nothing may change it
    // before this point.
    if (_indexGame == _PlayOrvanaBall)
    {
        DestroyIfPresent(TILE_MAZE_DATA_OBJECT);
        DestroyIfPresent(TILE_MAZE_CONFIG_OBJECT);
    }
    SceneManager::LoadScene(LoadingBackMM::SCENE_NAME);
    // The panel and the video service are each optional; the return to the hub goes ahead without
    // them.
    if (MyAds* ads = MyAds::GetInstance())
    {
        ads->HideAll();
    }
    if (AdsAll* ads = AdsAll::Instance.Get())
    {
        ads->RequestVideo();
    }
}

void MainAll::RestorePhysicsDefaults()
{
    // A game left while paused or sped up would otherwise stop or hurry the hub's timers.
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::DEFAULT_FIXED_DELTA);
    Physics2D::SetGravity(Physics2D::DefaultGravity());
    Physics::SetGravity(Physics::DefaultGravity());
    // Passing false lets the pair collide again, which reverses NoLayer0Collisions2D. It is done
    // whichever game was left, so no record of the applied preset is needed.
    Physics2D::IgnoreLayerCollision(STICK_GAME_LAYER, STICK_GAME_LAYER, false);
    Input::SetMultiTouchEnabled(true);
}

std::string MainAll::StorePageUrl()
{
    // The path starts with a slash and the identifier is appended directly after "id=", so the
    // host setting must carry its scheme and no slash at its end.
    return ServiceSettings::STORE_HOST.Read() + STORE_DETAILS_PATH + Application::Identifier();
}

void MainAll::OpenStorePage()
{
    Application::OpenURL(StorePageUrl());
}

void MainAll::Rating()
{
    Rating2();
}

void MainAll::Rating2()
{
    // The event is logged first, because opening the page can put the app in the background.
    Analytics::LogEvent(RATING_EVENT, RATING_PARAMETER, RATING_FROM_HUB);
    OpenStorePage();
}

void MainAll::OpenSocialPage()
{
    Application::OpenURL(ServiceSettings::SOCIAL_PAGE.Read());
}
