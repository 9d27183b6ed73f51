/*
 * Checks that a rewarded video pays out once, and only to the game selected in
 * MainAll::_indexGame. The fixture starts the shell, enters a scene holding the three games'
 * receivers and puts the snake in a game over with a continue asked for. Tests then grant a
 * reward, directly through ReWardVideo or by playing a simulated video, and step frames, because
 * the routing happens one frame after the grant. Results are read from the receivers' own state,
 * from event listeners and from the captured log. The last test stands apart and needs no shell.
 */
#include <gtest/gtest.h>

#include "brick/game/MainScene.h"
#include "platform/core/Prefs.h"
#include "platform/services/AdRewardedVideo.h"
#include "platform/testing/TestScene.h"
#include "shell/tests/AdsTesting.h"
#include "snake/template/ContinueManager.h"
#include "snake/template/Game.h"
#include "tile_maze/WorldManager.h"

using namespace Platform;
using GameFramework::ContinueManager;
using Talvor::MainScene;

namespace
{
// The tile maze game's stored current level.
constexpr const char* STORED_LEVEL_KEY = "CurrentLevel";

// The hub's services plus a scene holding the three games' reward receivers, which register
// themselves with the facade when they are created.
class GameRewards : public AdsFixture
{
protected:
    // Whether the simulated network fills loads.
    virtual bool Fill() const { return true; }

    // The level is stored as 4 before the world exists, which is why a single win is expected to
    // leave 5. The receivers' instances can be used only after Enter has built the scene.
    void SetUp() override
    {
        Prefs::SetInt(STORED_LEVEL_KEY, 4);
        // SetUp runs on the fully constructed fixture, so a derived class's Fill() is the one
        // called here.
        StartShell(Fill());
        SceneManager::Register("Receivers", -1,
                               []
                               {
                                   SceneObject::Create("World")->AddComponent<WorldManager>();
                                   SceneObject::Create("Game")->AddComponent<GameFramework::Game>();
                                   SceneObject::Create("Continue")->AddComponent<ContinueManager>();
                                   SceneObject::Create("Brick")->AddComponent<MainScene>();
                               });
        ShellTesting::Enter("Receivers");
        AskForTheSnakeContinue();
        // This event is reached through the class and the listener outlives a reload of the scene,
        // so a test that enters Receivers again still counts with it. The level end event below
        // belongs to one WorldManager object.
        ContinueManager::onContinue.Add([this] { ++continues; });
        WorldManager* world = SceneSingleton<WorldManager>::GetInstance();
        world->OnLevelEndEvent.Add([this](bool won) { levelEnds.push_back(won); });
    }

    // The snake grants a continue only in a game over in which the player asked for one.
    static void AskForTheSnakeContinue()
    {
        // The flag concerns the game over in progress, so the play is started and ended before it
        // is set.
        GameFramework::Game* game = GameFramework::Game::Instance();
        game->GameStart();
        game->GameOver();
        ContinueManager::Instance()->continueAskedThisGameOver = true;
    }

    // Which receivers have been reached: "world", "continue", "brick" or "" for none.
    std::string Reached() const
    {
        // Names are appended, not chosen: a reward reaching two games would give "worldcontinue",
        // which equals no expected value. Comparing the string therefore also proves that no other
        // game was paid. It does not tell how often one was reached.
        std::string out;
        if (SceneSingleton<WorldManager>::GetInstance()->IsGameWin())
        {
            out += "world";
        }
        if (ContinueManager::Instance()->continueUsedThisPlay > 0)
        {
            out += "continue";
        }
        if (MainScene::Instance->CommonRewardsGranted() > 0)
        {
            out += "brick";
        }
        return out;
    }

    int continues{0};
    std::vector<bool> levelEnds;
};

// The index to put in MainAll::_indexGame and the text Reached() must then give; an empty text
// means that no receiver may be touched.
struct RouteCase
{
    int game;
    const char* receiver;
};

class GameRewardsByGame : public GameRewards, public testing::WithParamInterface<RouteCase>
{
};

TEST_P(GameRewardsByGame, ReachesTheRunningGameOneFrameLater)
{
    MainAll::_indexGame = GetParam().game;
    Ads().ReWardVideo();
    EXPECT_EQ(Reached(), "") << "nothing is routed inside the grant";
    Runner::Step(1);
    EXPECT_EQ(Reached(), GetParam().receiver);
    // Five more frames show that no second receiver is reached late.
    Runner::Step(5);
    EXPECT_EQ(Reached(), GetParam().receiver);
}

// Indices 5, 6 and 14 each have a receiver; the other four must leave all three untouched. The
// generated names, such as Index14, keep to the letters and digits GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Games, GameRewardsByGame,
                         testing::Values(RouteCase{5, "world"}, RouteCase{6, "continue"},
                                         RouteCase{14, "brick"}, RouteCase{0, ""}, RouteCase{2, ""},
                                         RouteCase{12, ""}, RouteCase{13, ""}),
                         [](const testing::TestParamInfo<RouteCase>& info)
                         { return "Index" + std::to_string(info.param.game); });

TEST_F(GameRewards, TileMazeWinMovesTheStoredLevelOnOnce)
{
    MainAll::_indexGame = MainAll::_PlayOrvanaBall;
    Ads().ReWardVideo();
    Runner::Step(1);
    EXPECT_EQ(Prefs::GetInt(STORED_LEVEL_KEY), 5);
    EXPECT_EQ(levelEnds, std::vector<bool>{true});

    // The game screen's own handler may win the same level again: that only logs.
    LogCapture log;
    // The second win must leave both traces of the first as they were: the level stays 5 instead
    // of becoming 6, and the listener has still been called once.
    SceneSingleton<WorldManager>::GetInstance()->WinGame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, WorldManager::SECOND_END_ERROR));
    EXPECT_EQ(Prefs::GetInt(STORED_LEVEL_KEY), 5);
    EXPECT_EQ(levelEnds.size(), 1u);
}

TEST_F(GameRewards, SnakeContinueRaisesTheContinueEvent)
{
    MainAll::_indexGame = MainAll::_PlaySnake;
    LogCapture log;
    Ads().ReWardVideo();
    Runner::Step(1);
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(log.Contains(ContinueManager::CONTINUE_MESSAGE));
}

// The name becomes the test's suffix, so it must be unique and alphanumeric; end scripts how the
// simulated video finishes.
struct VideoEndCase
{
    const char* name;
    AdVideoEnd end;
};

class WatchedVideo : public GameRewards, public testing::WithParamInterface<VideoEndCase>
{
};

// A real network may deliver the reward before or after the close.
TEST_P(WatchedVideo, GrantsOnceAndAnotherIsRequestedAtOnce)
{
    MainAll::_indexGame = MainAll::_PlaySnake;
    // One frame lets the simulated load finish. The assertion after it separates a video that was
    // never ready from a reward that was lost.
    Runner::Step(1);
    ASSERT_TRUE(Ads().CheckVideoAvailable());
    AdSimulator::ScriptVideo(GetParam().end);
    Ads().ShowVideo();
    // Counted while the video is still showing, so the expected increase of one is the request
    // made at its close.
    const int loads = AdSimulator::LoadCount();
    ASSERT_TRUE(Runner::RunUntil([this] { return continues > 0; }, 200));
    EXPECT_EQ(AdSimulator::LoadCount(), loads + 1) << "the next video is asked for when this one closes";
    // Two more seconds give a second grant the time to show itself, whichever of reward and close
    // came first.
    Runner::RunFor(2.0f);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(ContinueManager::Instance()->continueUsedThisPlay, 1);
    EXPECT_TRUE(Adapter()._isReceiveReward);
}

INSTANTIATE_TEST_SUITE_P(Orders, WatchedVideo,
                         testing::Values(VideoEndCase{"RewardThenClose", AdVideoEnd::Completed},
                                         VideoEndCase{"CloseThenReward",
                                                      AdVideoEnd::CompletedRewardAfterClose}),
                         [](const testing::TestParamInfo<VideoEndCase>& info) { return info.param.name; });

// Closing early withholds the reward but still requests the next video, hence no continue and one
// more load.
TEST_F(GameRewards, VideoClosedEarlyGrantsNothing)
{
    MainAll::_indexGame = MainAll::_PlaySnake;
    Runner::Step(1);
    AdSimulator::ScriptVideo(AdVideoEnd::ClosedEarly);
    Ads().ShowVideo();
    const int loads = AdSimulator::LoadCount();
    Runner::RunFor(3.0f);
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(AdSimulator::LoadCount(), loads + 1);
    EXPECT_FALSE(Adapter()._isReceiveReward);
}

class GameRewardsWithoutFill : public GameRewards
{
protected:
    bool Fill() const override { return false; }
};

TEST_F(GameRewardsWithoutFill, VideoThatFailedToLoadGrantsNothing)
{
    MainAll::_indexGame = MainAll::_PlayRunBreaker;
    // The wait comes before the show, so the missing reward is not merely the result of asking too
    // early.
    Runner::RunFor(8.0f);
    Ads().ShowVideo();
    Runner::RunFor(3.0f);
    EXPECT_EQ(MainScene::Instance->CommonRewardsGranted(), 0);
}

TEST_F(GameRewards, RepeatedRewardEventsOfOneVideoGrantOnce)
{
    MainAll::_indexGame = MainAll::_PlayRunBreaker;
    Runner::Step(1);
    Adapter().ShowVideo();
    // An SDK that reports the same reward twice.
    const AdReward reward{"Reward", 1.0};
    // Three reports of one video arrive before the next frame: two events from the network and a
    // direct call to the facade. Together they may count as one grant.
    AdRewardedVideo::Instance()->Rewarded.Invoke(reward);
    AdRewardedVideo::Instance()->Rewarded.Invoke(reward);
    Ads().ReWardVideo();
    Runner::Step(2);
    EXPECT_EQ(MainScene::Instance->CommonRewardsGranted(), 1);
}

TEST_F(GameRewards, CopiedServicesStillGrantOnce)
{
    // The first scene built again makes a second facade and adapter; the copies drop themselves.
    SceneManager::LoadScene(ShellScenes::SPLASH_BUILD_INDEX);
    Runner::Step(2);
    Log::SetEnabled(true);
    MainAll::_indexGame = MainAll::_PlaySnake;
    // Entering the scene again builds new receivers, so the game over and the request for a
    // continue must be set up again. If both facades were alive and routed the reward, continues
    // would reach 2.
    ShellTesting::Enter("Receivers");
    AskForTheSnakeContinue();
    Runner::Step(1);
    ASSERT_TRUE(Ads().CheckVideoAvailable());
    Ads().ShowVideo();
    Runner::RunFor(3.0f);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(ContinueManager::Instance()->continueUsedThisPlay, 1);
}

TEST_F(GameRewards, ReceiversLeaveWithTheirSceneAndTheRewardIsThenLogged)
{
    for (int game : {MainAll::_PlayOrvanaBall, MainAll::_PlaySnake, MainAll::_PlayRunBreaker})
    {
        EXPECT_TRUE(AdsAll::HasRewardReceiver(game)) << game;
    }
    MainAll::_indexGame = MainAll::_PlaySnake;
    ShellTesting::Enter(MainAll::MAIN_MENU_SCENE);
    // With the scene gone the instances are null, so Reached(), which dereferences them, cannot be
    // used from here on. The log is examined instead.
    ASSERT_EQ(ContinueManager::Instance(), nullptr);
    for (int game : {MainAll::_PlayOrvanaBall, MainAll::_PlaySnake, MainAll::_PlayRunBreaker})
    {
        EXPECT_FALSE(AdsAll::HasRewardReceiver(game)) << game;
    }
    // One capture serves all three rewards, since each warning is recognised by a different game's
    // name.
    LogCapture log;
    Ads().ReWardVideo();
    Runner::Step(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Quillet Snake"));
    EXPECT_EQ(continues, 0);

    MainAll::_indexGame = MainAll::_PlayRunBreaker;
    Ads().ReWardVideo();
    Runner::Step(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Run Breaker"));

    MainAll::_indexGame = MainAll::_PlayOrvanaBall;
    Ads().ReWardVideo();
    Runner::Step(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Orvana Ball"));
}

// In seconds: the stamp is at 0, the reward at 100, the first try at 130 and the second at 145.
// The first is refused although 130 have passed since the stamp, because only 30 have passed since
// the reward. The second, 45 after the reward, goes through. The test thus places the gate's
// interval above 30 and at most 45.
TEST_F(GameRewards, RewardRestampsTheInterstitialGate)
{
    AdsAll::SetFirstInterstitial(false);
    Ads().ShowInterstitial(); // stamp
    Advance(100.0f);
    Ads().ReWardVideo();
    Advance(30.0f);
    const int passes = Ads()._countToShowMyAds;
    Ads().ShowInterstitial();
    EXPECT_EQ(Ads()._countToShowMyAds, passes) << "30 s after a reward";
    Advance(15.0f);
    Ads().ShowInterstitial();
    EXPECT_EQ(Ads()._countToShowMyAds, passes + 1);
}

TEST(ContinueManagerSingleton, SecondOneWarnsAndRemovesItsObject)
{
    Testing::LoadScene("Snake", [] { SceneObject::Create("First")->AddComponent<ContinueManager>(); });
    // Taken before the second manager exists, so the last check compares against the original one.
    Handle<ContinueManager> first(ContinueManager::Instance());
    LogCapture log;
    SceneObject::Create("Second")->AddComponent<ContinueManager>();
    // The duplicate's object is looked up only after a frame has run, which gives its removal time
    // to be carried out.
    Runner::Step(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, ContinueManager::SINGLETON_WARNING));
    EXPECT_EQ(SceneObject::Find("Second"), nullptr);
    EXPECT_EQ(ContinueManager::Instance(), first.Get());
}
} // namespace
