/*
 * Plays a snake game up to its game over and checks when the offer to continue opens, is granted,
 * runs out or is refused. ContinueFixture builds a scene with no ads manager, where asking grants
 * inside the call; ContinueThroughTheHub starts the shell first, so a grant has to come back from
 * a rewarded video. Both add listeners to ContinueManager's static events after the scene has
 * loaded and check the counts they collect. Build() or Start() must come before Lose(), since the
 * game and the manager are reached through their Instance() pointers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"
#include "shell/tests/AdsTesting.h"
#include "snake/template/ContinueManager.h"
#include "snake/template/ContinueUi.h"
#include "snake/template/Game.h"
#include "snake/template/tests/TemplateScene.h"
#include "uni/ads/AdsManager.h"

using namespace GameFramework;
using namespace SnakeTesting;
using Platform::LogCapture;
using Platform::LogLevel;
using Platform::SceneObject;
using Platform::Testing::LoadScene;
using Platform::Testing::StepFrames;
using Platform::UI::Text;

namespace
{
constexpr const char* SCENE = "Continue";

// A scene without an ads manager: the continue button grants at once.
struct ContinueFixture : ::testing::Test
{
    Text* counterText{nullptr};
    int confirmations{0};
    int continues{0};
    std::vector<bool> toggles;

    void Build(EGameRestartMode mode = EGameRestartMode::ManagedRestart)
    {
        LoadScene(SCENE,
                  [&]
                  {
                      MakeGame(mode);
                      SceneObject::Create("Continue")->AddComponent<ContinueManager>();
                      counterText = SceneObject::Create("CounterText")->AddComponent<Text>();
                      SceneObject::Create("Counter")->AddComponentWith<CountdownCounter>(
                          [&](CountdownCounter& c) { c.textComponent = counterText; });
                  });
        ContinueManager::onGameOverConfirmed.Add([this] { ++confirmations; });
        ContinueManager::onContinue.Add([this] { ++continues; });
        ContinueManager::onContinueCountdownToggle.Add([this](bool on) { toggles.push_back(on); });
    }
    Game& TheGame() { return *Game::Instance(); }
    ContinueManager& Continues() { return *ContinueManager::Instance(); }
    void Lose()
    {
        TheGame().GameStart();
        TheGame().GameOver();
    }
};

// Runs 55 frames of 0.1 s, 5.5 s in all, so the five-second countdown ends and half a second
// remains to catch a second confirmation.
TEST_F(ContinueFixture, CounterCountsDownFromFiveToOneThenConfirms)
{
    Build();
    Lose();
    std::vector<std::string> shown;
    for (int tenth = 0; tenth < 55; ++tenth)
    {
        StepFrames(1, 0.1f);
        // Only a changed text is recorded, which folds 55 samples into six entries. The empty()
        // test comes first because back() on an empty vector is undefined.
        if (shown.empty() || shown.back() != counterText->GetText())
        {
            shown.push_back(counterText->GetText());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Continues().continueCountdownInProgress);
}

// The first frame leaves 4.99 s and shows 5; after 45 more frames 4.51 s have passed, 0.49 s
// remain and the text shows 1. The remaining time is thus rounded up for display.
TEST_F(ContinueFixture, CounterShowsFiveRightAfterGameOverAndOneInTheLastSecond)
{
    Build();
    Lose();
    StepFrames(1, 0.01f);
    EXPECT_EQ(counterText->GetText(), "5");
    StepFrames(45, 0.1f);
    EXPECT_EQ(counterText->GetText(), "1");
    EXPECT_EQ(confirmations, 0);
}

// One second into the countdown the request raises onContinue, counts the use and returns the game
// to Play within the same call, so no frame is stepped before the checks.
TEST_F(ContinueFixture, ContinueButtonGrantsAtOnceWithoutAnAdsManager)
{
    Build();
    Lose();
    StepFrames(10, 0.1f);
    Continues().AskForContinue();
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(Continues().continueUsedThisPlay, 1);
    EXPECT_EQ(TheGame().State(), EGameState::Play);
    EXPECT_EQ(confirmations, 0);
    StepFrames(60, 0.1f);
    EXPECT_EQ(confirmations, 0) << "the stopped countdown confirms nothing";
}

// A play gets one continue. After it is used, the next game over skips the countdown and confirms
// inside GameOver() itself.
TEST_F(ContinueFixture, SecondGameOverOfThePlayConfirmsAtOnce)
{
    Build();
    Lose();
    Continues().AskForContinue();
    toggles.clear();
    TheGame().GameOver();
    EXPECT_EQ(confirmations, 1);
    EXPECT_FALSE(Continues().continueCountdownInProgress);
    EXPECT_TRUE(toggles.empty()) << "no countdown is shown";
}

// Six seconds outlast the countdown. The ASSERT stops the test if no confirmation came, because
// the tap would then still be a valid request.
TEST_F(ContinueFixture, TapAfterTheCountdownRanOutDoesNothing)
{
    Build();
    Lose();
    StepFrames(60, 0.1f);
    ASSERT_EQ(confirmations, 1);
    Continues().AskForContinue();
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(TheGame().State(), EGameState::GameOver);
}

// Restarts with about four seconds of countdown left. The pending game over is confirmed first, so
// listeners hear the old play end before onLoadGame begins the next.
TEST_F(ContinueFixture, ManagedRestartDuringTheCountdownConfirmsBeforeTheNewLoad)
{
    Build();
    std::vector<std::string> order;
    ContinueManager::onGameOverConfirmed.Add([&] { order.push_back("confirmed"); });
    Game::onLoadGame.Add([&] { order.push_back("load"); });
    Lose();
    StepFrames(10, 0.1f);
    TheGame().Restart();
    EXPECT_EQ(order, (std::vector<std::string>{"confirmed", "load"}));
    EXPECT_FALSE(Continues().continueCountdownInProgress);
    EXPECT_EQ(Continues().continueUsedThisPlay, 0);
}

// The same two losses without the Restart() would confirm at once, as the second game over of a
// play does; the load is what clears the used continue.
TEST_F(ContinueFixture, NewLoadGivesTheNextPlayAFreshContinue)
{
    Build();
    Lose();
    Continues().AskForContinue();
    TheGame().Restart();
    Lose();
    EXPECT_TRUE(Continues().continueCountdownInProgress);
}

struct StrayCase
{
    const char* name;
    // Brings the game to the moment the stray reward arrives.
    void (*prepare)(Game&, ContinueManager&);
};

// WithParamInterface is used rather than TestWithParam because the fixture already derives from
// ::testing::Test, and a second Test base would be ambiguous.
class StrayContinue : public ContinueFixture, public ::testing::WithParamInterface<StrayCase>
{
};

// Calls Continue() directly while no request is pending. The values are read after prepare()
// because the last case has legitimately used one continue by then, so the check is for no change
// rather than for zero.
TEST_P(StrayContinue, IsLoggedAndChangesNothing)
{
    Build();
    GetParam().prepare(TheGame(), Continues());
    const EGameState state = TheGame().State();
    const int used = Continues().continueUsedThisPlay;
    const int before = continues;
    LogCapture log;
    Continues().Continue();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, ContinueManager::UNASKED_CONTINUE_WARNING))
        << GetParam().name;
    EXPECT_EQ(continues, before) << GetParam().name;
    EXPECT_EQ(TheGame().State(), state) << GetParam().name;
    EXPECT_EQ(Continues().continueUsedThisPlay, used) << GetParam().name;
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in StrayCase.
// TestName() turns the labels into test names, which may not contain spaces or commas.
INSTANTIATE_TEST_SUITE_P(Cases, StrayContinue,
                         ::testing::Values(StrayCase{"in cover", [](Game&, ContinueManager&) {}},
                                           StrayCase{"in play",
                                                     [](Game& g, ContinueManager&) { g.GameStart(); }},
                                           StrayCase{"game over, not asked",
                                                     [](Game& g, ContinueManager&)
                                                     {
                                                         g.GameStart();
                                                         g.GameOver();
                                                     }},
                                           StrayCase{"a second reward for one ask",
                                                     [](Game& g, ContinueManager& c)
                                                     {
                                                         // The request is granted at once and used up, and
                                                         // the second game over confirms without a countdown,
                                                         // so the extra reward finds nothing waiting for it.
                                                         g.GameStart();
                                                         g.GameOver();
                                                         c.AskForContinue();
                                                         g.GameOver();
                                                     }}),
                         [](const ::testing::TestParamInfo<StrayCase>& info)
                         { return TestName(info.param.name); });

// Group 0 stands for no countdown and group 1 for a running one; the game state picks 0 in Cover,
// 1 in Play and 2 at GameOver. Both follow within the causing call, as no frame is stepped.
TEST_F(ContinueFixture, ActivatorsFollowTheCountdownAndTheGameState)
{
    Build();
    auto makeActivator = [](const char* name)
    {
        SceneObject* object = SceneObject::Create(name);
        return object->AddComponentWith<UniActivation::Activator>([](UniActivation::Activator& a)
                                                                  { a.activationGroups.resize(3); });
    };
    UniActivation::Activator* countdown = makeActivator("CountdownParts");
    UniActivation::Activator* state = makeActivator("StateParts");
    SceneObject::Create("C")->AddComponentWith<ActivatorController_Continue>(
        [&](ActivatorController_Continue& c) { c.activator = countdown; });
    SceneObject::Create("S")->AddComponentWith<ActivatorController_GameState>(
        [&](ActivatorController_GameState& c) { c.activator = state; });
    EXPECT_EQ(countdown->SelectedIndex(), 0);
    EXPECT_EQ(state->SelectedIndex(), 0);
    TheGame().GameStart();
    EXPECT_EQ(state->SelectedIndex(), 1);
    TheGame().GameOver();
    EXPECT_EQ(state->SelectedIndex(), 2);
    EXPECT_EQ(countdown->SelectedIndex(), 1);
    Continues().AskForContinue();
    EXPECT_EQ(countdown->SelectedIndex(), 0);
    EXPECT_EQ(state->SelectedIndex(), 1);
}

TEST_F(ContinueFixture, ContinueButtonClickAsksForTheContinue)
{
    Build();
    SceneObject* object = SceneObject::Create("ContinueButton");
    Platform::UI::Button* button = object->AddComponent<Platform::UI::Button>();
    object->AddComponent<ContinueButton>();
    Lose();
    button->Press();
    EXPECT_EQ(continues, 1);
}

// The hub's rewarded video grants the continue through the shell's reward routing.
class ContinueThroughTheHub : public AdsFixture
{
protected:
    int continues{0};
    int confirmations{0};

    // Starts the shell, selects the snake game and only then loads the scene with an ads manager
    // in it. With fill false no rewarded video becomes ready, which is what
    // NoVideoReadyMeansNoCountdown relies on.
    void Start(bool fill)
    {
        StartShell(fill);
        MainAll::_indexGame = MainAll::_PlaySnake;
        LoadScene(SCENE,
                  []
                  {
                      MakeGame(EGameRestartMode::ManagedRestart);
                      SceneObject::Create("Continue")->AddComponent<ContinueManager>();
                      SceneObject::Create("Ads")->AddComponent<UniAds::AdsManager>();
                  });
        Platform::Runner::Step(2);
        ContinueManager::onContinue.Add([this] { ++continues; });
        ContinueManager::onGameOverConfirmed.Add([this] { ++confirmations; });
    }
    static void Lose()
    {
        Game::Instance()->GameStart();
        Game::Instance()->GameOver();
    }
};

// Asking leaves the count at zero; the grant arrives later, when the video has been watched. The
// limit of 300 turns a reward that never comes into a failure instead of an endless loop.
TEST_F(ContinueThroughTheHub, WatchedVideoContinuesThePlay)
{
    Start(true);
    Lose();
    ASSERT_TRUE(ContinueManager::Instance()->continueCountdownInProgress);
    ContinueManager::Instance()->AskForContinue();
    EXPECT_EQ(continues, 0) << "only the watched video grants";
    ASSERT_TRUE(Platform::Runner::RunUntil([this] { return continues > 0; }, 300));
    EXPECT_EQ(Game::Instance()->State(), EGameState::Play);
    EXPECT_EQ(ContinueManager::Instance()->continueUsedThisPlay, 1);
    EXPECT_EQ(confirmations, 0);
}

TEST_F(ContinueThroughTheHub, VideoClosedEarlyLeavesTheGameOver)
{
    Start(true);
    Lose();
    // Scripted before the request, because the request starts the video.
    Platform::AdSimulator::ScriptVideo(Platform::AdVideoEnd::ClosedEarly);
    ContinueManager::Instance()->AskForContinue();
    Platform::Runner::RunFor(4.0f);
    EXPECT_EQ(continues, 0);
    EXPECT_EQ(Game::Instance()->State(), EGameState::GameOver);
}

TEST_F(ContinueThroughTheHub, NoVideoReadyMeansNoCountdown)
{
    Start(false);
    Lose();
    EXPECT_FALSE(ContinueManager::Instance()->continueCountdownInProgress);
    EXPECT_EQ(confirmations, 1);
}

// Here an ads manager exists but the shell was never started. With no ads manager at all a
// continue is granted for free; this scene counts as having no video, and the game over is
// confirmed at once.
TEST(ContinueWithoutTheHub, AnAdsManagerButNoFacadeMeansNoVideoAndAConfirmedGameOver)
{
    LoadScene(SCENE,
              []
              {
                  MakeGame(EGameRestartMode::ManagedRestart);
                  SceneObject::Create("Continue")->AddComponent<ContinueManager>();
                  SceneObject::Create("Ads")->AddComponent<UniAds::AdsManager>();
              });
    int confirmations = 0;
    ContinueManager::onGameOverConfirmed.Add([&] { ++confirmations; });
    Game::Instance()->GameStart();
    Game::Instance()->GameOver();
    EXPECT_EQ(confirmations, 1);
    EXPECT_FALSE(ContinueManager::Instance()->continueCountdownInProgress);
}

} // namespace
