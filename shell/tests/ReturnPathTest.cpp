/*
 * Drives the way back from a game to the hub through real scene loads. A test starts the shell,
 * launches a game with one of the launchers of MainAll, calls BackMM on the MainAll of the game's
 * scene and then steps frames, because the restoring, the clean-up and the scene change happen
 * after the call. The return screen is tested by its own clock: a bar of 3.5 s, then a prompt
 * whose tap leads to the hub. The last tests check which page and which analytics event the
 * buttons produce.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeeder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/LoadingBackMM.h"
#include "shell/MyAds.h"
#include "shell/tests/AdsTesting.h"
#include "shell/tests/ShellTesting.h"

using namespace Platform;
using namespace ShellTesting;

namespace
{
// On the default 1080 x 1920 screen canvas units are pixels: the return screen's rate button and a
// spot with nothing but the tap area under it.
constexpr Vector2 RETURN_RATE_BUTTON_PIXELS{540.0f, 960.0f - 520.0f};
constexpr Vector2 EMPTY_SPOT_PIXELS{540.0f, 1800.0f};

// A finger down and up, and the frames that deliver them.
void TapAt(Vector2 pixels)
{
    InputFeeder::Tap(0, pixels);
    Runner::Step(2);
}

// Searches again on each call, because a scene load replaces the MainAll found before. Call it
// while a scene that holds a MainAll is loaded, since the result is dereferenced at once.
MainAll& GameScenesMainAll()
{
    return *SceneObject::FindObjectOfType<MainAll>();
}

// Launches from the hub and runs the frame that loads the game's scene.
void Launch(void (MainAll::*launcher)())
{
    (Hub().*launcher)();
    Runner::Step(1);
}

// Valid while the return screen is the active scene. EXPECT is used because the ASSERT macros need
// a function returning void.
LoadingBackMM& ReturnScreen()
{
    LoadingBackMM* screen = SceneObject::FindObjectOfType<LoadingBackMM>();
    EXPECT_NE(screen, nullptr);
    return *screen;
}

// The return takes two frames: the first puts the defaults back, the second makes the return
// screen the active scene.
TEST(ReturnPath, RestoresThePhysicsDefaultsAtTheEndOfTheFrame)
{
    StartAtHub();
    Launch(&MainAll::PlayBallBrundel);
    // Back to the hub by hand, so both presets are in force together.
    Enter(MainAll::MAIN_MENU_SCENE);
    Launch(&MainAll::PlaySTZanfir);
    // Multi-touch and the 2D gravity are moved off their defaults by hand, so that the checks
    // below can't pass without a restore.
    Input::SetMultiTouchEnabled(false);
    Physics2D::SetGravity({0.0f, -20.0f});
    // Proves that the presets are in force before the return: a step of 0.005 s instead of 0.02 s,
    // and layer 0 ignoring itself.
    ASSERT_FLOAT_EQ(Time::FixedDeltaTime(), 0.005f);
    ASSERT_TRUE(Physics2D::GetIgnoreLayerCollision(0, 0));

    GameScenesMainAll().BackMM();
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.005f) << "nothing changes inside the call";

    Runner::Step(1);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(Physics::Gravity(), (Vector3{0.0f, -9.81f, 0.0f}));
    EXPECT_EQ(Physics2D::Gravity(), (Vector2{0.0f, -9.81f}));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 0));
    EXPECT_TRUE(Input::MultiTouchEnabled());
    Runner::Step(1);
    EXPECT_EQ(ActiveScene(), LoadingBackMM::SCENE_NAME);
}

// One game with ten frames of play, where the test above returns right after its launch.
TEST(ReturnPath, BallGameRoundTripLeavesTheDefaults)
{
    StartAtHub();
    Launch(&MainAll::PlayBallBrundel);
    Runner::Step(10);
    GameScenesMainAll().BackMM();
    Runner::Step(2);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(Physics::Gravity(), (Vector3{0.0f, -9.81f, 0.0f}));
}

TEST(ReturnPath, HidesEverySlot)
{
    StartAtHub();
    Launch(&MainAll::PlayUlvade3d);
    // A slot must be showing before the return, or the loop below would pass with nothing hidden.
    ASSERT_TRUE(MyAds::GetInstance()->IsSlotShown(1));
    GameScenesMainAll().BackMM();
    Runner::Step(2);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(MyAds::GetInstance()->IsSlotShown(i));
    }
}

struct VideoRequestCase
{
    // Written into the facade's timer just before the return.
    float secondsSinceLastRequest;
    // Whether the return is expected to start a load.
    bool requests;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the one AdsFixture already has.
class ReturnPathVideoRequest : public AdsFixture, public testing::WithParamInterface<VideoRequestCase>
{
};

// The limit lies between the two cases: at 6.5 s the return loads nothing and the timer runs on,
// at 7.5 s it loads one video and the timer starts again, so that it reads below 1 a frame later.
TEST_P(ReturnPathVideoRequest, AsksTheFacadeForAVideoSpacedSevenSeconds)
{
    StartShell();
    Launch(&MainAll::PlaySnake);
    // Set after the launch, so the frame that Launch runs does not add to the value.
    Ads()._timeRequestVideo = GetParam().secondsSinceLastRequest;
    // Start-up and launch may have loaded ads already, so the test compares with the count just
    // before the return.
    const int loads = AdSimulator::LoadCount();
    GameScenesMainAll().BackMM();
    Runner::Step(1);
    EXPECT_EQ(AdSimulator::LoadCount(), loads + (GetParam().requests ? 1 : 0));
    EXPECT_EQ(Ads()._timeRequestVideo < 1.0f, GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(Spacing, ReturnPathVideoRequest,
                         testing::Values(VideoRequestCase{6.5f, false}, VideoRequestCase{7.5f, true}));

// Covers two pauses: one left behind by the game, which the return must lift, and one set while
// the return screen is up, which must not hold its bar.
TEST(ReturnPath, AGameLeftWhilePausedDoesNotStopTheReturnScreen)
{
    StartAtHub();
    Launch(&MainAll::PlaySnake);
    Time::SetTimeScale(0.0f); // the game's pause
    GameScenesMainAll().BackMM();
    Runner::Step(2);
    ASSERT_EQ(ActiveScene(), LoadingBackMM::SCENE_NAME);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "the game's pause stays in the game";

    // The return screen counts real time even if something stops game time again.
    Time::SetTimeScale(0.0f);
    // Just past the 3.5 s bar. With a time scale of 0 a bar fed by game time would still be at its
    // start.
    Runner::RunFor(3.6f);
    EXPECT_TRUE(ReturnScreen()._isOK);
    TapAt(EMPTY_SPOT_PIXELS);
    Runner::Step(1);
    EXPECT_EQ(ActiveScene(), MainAll::MAIN_MENU_SCENE);
}

struct CleanUpCase
{
    // Which game to launch, as a pointer to member, so one test body serves several launchers.
    void (MainAll::*launcher)();
    bool removesTileMazeObjects;
};

class ReturnPathCleanUp : public testing::TestWithParam<CleanUpCase>
{
};

// The return depends on which game is left: the tile maze's two objects go after PlayOrvnBallp and
// stay after the other two games.
TEST_P(ReturnPathCleanUp, RemovesTheTileMazeObjectsOnlyAfterThatGame)
{
    StartAtHub();
    Launch(GetParam().launcher);
    for (const char* name : {MainAll::TILE_MAZE_DATA_OBJECT, MainAll::TILE_MAZE_CONFIG_OBJECT})
    {
        // Kept across loads, so the scene change alone would not remove them. If they are gone
        // afterwards, the return path removed them.
        SceneObject::DontDestroyOnLoad(SceneObject::Create(name));
    }
    GameScenesMainAll().BackMM();
    Runner::Step(2);
    ASSERT_EQ(ActiveScene(), LoadingBackMM::SCENE_NAME);
    const bool kept = GetParam().removesTileMazeObjects ? false : true;
    EXPECT_EQ(SceneObject::Find(MainAll::TILE_MAZE_DATA_OBJECT) != nullptr, kept);
    EXPECT_EQ(SceneObject::Find(MainAll::TILE_MAZE_CONFIG_OBJECT) != nullptr, kept);
}

INSTANTIATE_TEST_SUITE_P(ByGame, ReturnPathCleanUp,
                         testing::Values(CleanUpCase{&MainAll::PlayOrvnBallp, true},
                                         CleanUpCase{&MainAll::PlaySnake, false},
                                         CleanUpCase{&MainAll::PlayHoplenDunk, false}));

// The clean-up has to cope with finding neither object, as when the player leaves before they were
// made.
TEST(ReturnPath, TileMazeReturnWithoutItsObjectsIsQuiet)
{
    StartAtHub();
    Launch(&MainAll::PlayOrvnBallp);
    // Capturing starts after the launch, so the lines checked are those of the return.
    LogCapture log;
    GameScenesMainAll().BackMM();
    Runner::Step(2);
    EXPECT_EQ(ActiveScene(), LoadingBackMM::SCENE_NAME);
    for (const LogLine& line : log.Lines())
    {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

struct TapCase
{
    // Time spent on the return screen before the tap.
    float seconds;
    bool leaves;
};

class ReturnScreenTap : public testing::TestWithParam<TapCase>
{
};

// The two cases sit 0.1 s on either side of the 3.5 s bar: a tap at 3.4 s is ignored and the
// screen stays, a tap at 3.6 s loads the hub.
TEST_P(ReturnScreenTap, LeavesOnlyOnceTheLoadingPhaseIsOver)
{
    StartAtHub();
    Enter(LoadingBackMM::SCENE_NAME);
    Runner::RunFor(GetParam().seconds);
    TapAt(EMPTY_SPOT_PIXELS);
    Runner::Step(1);
    EXPECT_EQ(ActiveScene(), GetParam().leaves ? MainAll::MAIN_MENU_SCENE : LoadingBackMM::SCENE_NAME);
}

INSTANTIATE_TEST_SUITE_P(Times, ReturnScreenTap, testing::Values(TapCase{3.4f, false}, TapCase{3.6f, true}));

// Follows the screen's clock over its whole life: 1.75 s of 3.5 s gives a slider value of 0.5, and
// 2 s more makes 3.75 s, past the end of the bar.
TEST(ReturnScreen, SwitchesToTheTapPromptAfterTheBar)
{
    StartAtHub();
    Enter(LoadingBackMM::SCENE_NAME);
    LoadingBackMM& screen = ReturnScreen();
    EXPECT_EQ(screen._loading->GetText(), LoadingBackMM::LOADING_TEXT);
    Runner::RunFor(1.75f);
    EXPECT_NEAR(screen._slide->Value(), 0.5f, 0.02f);
    EXPECT_FALSE(screen._isOK);
    Runner::RunFor(2.0f);
    EXPECT_TRUE(screen._isOK);
    EXPECT_EQ(screen._loading->GetText(), LoadingBackMM::CONTINUE_TEXT);
    EXPECT_FALSE(screen._slide->GetSceneObject().IsActiveSelf());
    // 13.75 s have now passed, but the counter rests at 3.5 + 5 = 8.5.
    Runner::RunFor(10.0f);
    EXPECT_NEAR(screen._currentTime, 8.5f, 0.02f) << "stops counting 5 s after the bar";
}

TEST(ReturnScreen, TapShowsTheHubsMiddleSlotOneFrameAfterTheLoad)
{
    StartAtHub();
    Enter(LoadingBackMM::SCENE_NAME);
    Runner::RunFor(3.6f);
    Press(ShellScenes::TAP_AREA);
    // Press calls the button directly and runs no frame, so the load is still to come and the slot
    // must not appear over the return screen.
    EXPECT_FALSE(MyAds::GetInstance()->IsSlotShown(MyAds::_SHOW_MIDLE_MAIN));
    Runner::Step(1);
    EXPECT_EQ(ActiveScene(), MainAll::MAIN_MENU_SCENE);
    EXPECT_TRUE(MyAds::GetInstance()->IsSlotShown(MyAds::_SHOW_MIDLE_MAIN));
}

// Both rate buttons open the same page. The last field of the event tells them apart: MainMM for
// the hub, BackMM for the return screen.
TEST(StorePages, RateButtonsReportWhereTheyWerePressedAndOpenTheStorePage)
{
    StartAtHub();
    Settings::Set(ServiceSettings::STORE_HOST.key, "https://store.test");
    auto analytics = RecordAnalytics();
    const std::string page = "https://store.test/store/apps/details?id=" + Application::Identifier();

    Press(ShellScenes::RATE_BUTTON);
    EXPECT_EQ(analytics->events.back(), (AnalyticsEvent{"Rating", "MM", "MainMM"}));
    EXPECT_EQ(Application::LastOpenedUrl(), page);

    Enter(LoadingBackMM::SCENE_NAME);
    Runner::RunFor(3.6f);
    // Replaces the last opened address. Without this the check after the tap would pass on the
    // page left by the hub's button.
    Application::OpenURL("https://elsewhere.test/");
    // A real tap, not Press, so that the button and the tap area compete for it. The wait above
    // matters too: before 3.5 s the tap area would not react anyway.
    TapAt(RETURN_RATE_BUTTON_PIXELS);
    EXPECT_EQ(analytics->events.back(), (AnalyticsEvent{"Rating", "MM", "BackMM"}));
    EXPECT_EQ(Application::LastOpenedUrl(), page);
    EXPECT_EQ(ActiveScene(), LoadingBackMM::SCENE_NAME) << "the rate button is above the tap area";
}

TEST(StorePages, SocialButtonOpensTheSocialPageSetting)
{
    StartAtHub();
    // Set when the hub is already built, so the button has to follow a setting that changes later.
    Settings::Set(ServiceSettings::SOCIAL_PAGE.key, "https://social.test/hub");
    Press(ShellScenes::SOCIAL_BUTTON);
    EXPECT_EQ(Application::LastOpenedUrl(), "https://social.test/hub");
}
} // namespace
