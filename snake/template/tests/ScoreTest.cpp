/*
 * Checks the score, the best score, the money balance and the singleton rules, from the managers
 * through the stored preferences to the texts on screen. ScoreFixture puts the managers, their
 * counters and a guarded object into one scene; its tests mostly change a value through a manager
 * and read it back from Prefs or from the text. Values in Prefs must be set before Build(),
 * because the scene reads them while loading. The durability test works on a file in place of the
 * in-memory store.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Text.h"
#include "snake/template/Counters.h"
#include "snake/template/Game.h"
#include "snake/template/ScoreManager.h"
#include "snake/template/SingletonTemplates.h"
#include "snake/template/tests/TemplateScene.h"

using namespace GameFramework;
using namespace SnakeTesting;
using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Prefs;
using Platform::SceneObject;
using Platform::Testing::LoadScene;
using Platform::Testing::StepFrames;
using Platform::UI::Text;

namespace
{
constexpr const char* SCENE = "Score";

Text* MakeText(const char* name)
{
    return SceneObject::Create(name)->AddComponent<Text>();
}

struct ScoreFixture : ::testing::Test
{
    Text* scoreText{nullptr};
    Text* bestText{nullptr};
    Text* moneyText{nullptr};
    SceneObject* guarded{nullptr};

    void Build(bool hideZeroScore)
    {
        LoadScene(SCENE,
                  [&]
                  {
                      MakeGame(EGameRestartMode::ManagedRestart);
                      SceneObject::Create("Scores")->AddComponent<ScoreManager>();
                      SceneObject::Create("Money")->AddComponent<MoneyManager>();
                      scoreText = MakeText("ScoreText");
                      bestText = MakeText("BestText");
                      moneyText = MakeText("MoneyText");
                      SceneObject::Create("ScoreCounter")
                          ->AddComponentWith<ScoreCounter>(
                              [&](ScoreCounter& c)
                              {
                                  c.textComponent = scoreText;
                                  c.hideZeroScore = hideZeroScore;
                              });
                      SceneObject::Create("BestCounter")
                          ->AddComponentWith<BestScoreCounter>([&](BestScoreCounter& c)
                                                               { c.textComponent = bestText; });
                      SceneObject::Create("MoneyCounter")
                          ->AddComponentWith<MoneyCounter>([&](MoneyCounter& c)
                                                           { c.textComponent = moneyText; });
                      // The guarded object and its guard are separate, so hiding the first leaves
                      // the second able to run and show it again.
                      guarded = SceneObject::Create("Replay");
                      SceneObject::Create("Guard")->AddComponentWith<ActivateOnlyWhenHaveABestScore>(
                          [&](ActivateOnlyWhenHaveABestScore& a) { a.activationRoot = guarded; });
                  });
    }
    ScoreManager& Scores() { return *ScoreManager::Instance(); }
};

TEST_F(ScoreFixture, FreshInstallationShowsZerosAndKeepsTheGuardedObjectHidden)
{
    Build(false);
    // Reading the absent best score gives 0 but writes no key.
    EXPECT_FALSE(Prefs::HasKey("BestScore"));
    EXPECT_EQ(bestText->GetText(), "0");
    EXPECT_EQ(moneyText->GetText(), "0");
    EXPECT_EQ(scoreText->GetText(), "0");
    EXPECT_FALSE(guarded->IsActiveSelf());
}

TEST_F(ScoreFixture, PassingTheBestScoreStoresItAtEveryPoint)
{
    Prefs::SetInt("BestScore", 2);
    Build(false);
    int bestChanges = 0;
    int scoreChanges = 0;
    ScoreManager::onBestScoreChange.Add([&] { ++bestChanges; });
    ScoreManager::onScoreChange.Add([&] { ++scoreChanges; });
    struct Point
    {
        int score;
        int stored;
        int bestChanges;
        bool beaten;
    };
    // Starts from a stored best of 2. Reaching 2 is only a tie and changes nothing; 3 is the first
    // score above it, and from there each point stores a new best and raises its event again.
    const Point points[] = {
        {1, 2, 0, false}, {2, 2, 0, false}, {3, 3, 1, true}, {4, 4, 2, true}, {5, 5, 3, true}};
    for (const Point& p : points)
    {
        Scores().AddScore(1);
        EXPECT_EQ(Scores().Score(), p.score);
        EXPECT_EQ(Prefs::GetInt("BestScore"), p.stored) << "score " << p.score;
        EXPECT_EQ(bestChanges, p.bestChanges) << "score " << p.score;
        EXPECT_EQ(Scores().HighScoreBeaten(), p.beaten) << "score " << p.score;
        EXPECT_EQ(scoreText->GetText(), std::to_string(p.score));
        EXPECT_EQ(bestText->GetText(), std::to_string(p.stored));
    }
    EXPECT_EQ(scoreChanges, 5);
}

// With no earlier best, 7 points make the best 7. The restart clears the score and the beaten flag
// and updates the text, but keeps the 7.
TEST_F(ScoreFixture, EachLoadResetsTheScoreButNotTheBest)
{
    Build(false);
    Scores().AddScore(7);
    Game::Instance()->Restart();
    EXPECT_EQ(Scores().Score(), 0);
    EXPECT_FALSE(Scores().HighScoreBeaten());
    EXPECT_EQ(Scores().BestScore(), 7);
    EXPECT_EQ(scoreText->GetText(), "0");
}

// A zero is hidden by disabling the Text component, so its enabled state is checked here and not
// an empty content.
TEST_F(ScoreFixture, HiddenZeroScoreReturnsWithTheFirstPointAfterEachLoad)
{
    Build(true);
    EXPECT_FALSE(scoreText->IsEnabled());
    Scores().AddScore(1);
    EXPECT_TRUE(scoreText->IsEnabled());
    EXPECT_EQ(scoreText->GetText(), "1");
    Game::Instance()->Restart();
    EXPECT_FALSE(scoreText->IsEnabled());
}

// The guard looks for a best score when it is enabled. Scoring while it is already active
// therefore leaves the object hidden until the guard is switched off and on.
TEST_F(ScoreFixture, GuardedObjectShowsAtTheNextEnableOnceAPlayHasScored)
{
    Build(false);
    Scores().AddScore(1);
    EXPECT_FALSE(guarded->IsActiveSelf()) << "it does not follow change events";
    SceneObject* guard = SceneObject::Find("Guard");
    guard->SetActive(false);
    guard->SetActive(true);
    EXPECT_TRUE(guarded->IsActiveSelf());
}

TEST_F(ScoreFixture, MoneyIsTheStoredBalance)
{
    Prefs::SetInt("Money", 40);
    Build(false);
    EXPECT_EQ(moneyText->GetText(), "40");
    int changes = 0;
    MoneyManager::onMoneyChange.Add([&] { ++changes; });
    // 40 + 15 = 55 is written to Prefs, returned by Money() and shown in the text within this
    // call, with one event for the whole change.
    MoneyManager::Instance()->AddMoney(15);
    EXPECT_EQ(Prefs::GetInt("Money"), 55);
    EXPECT_EQ(MoneyManager::Instance()->Money(), 55);
    EXPECT_EQ(moneyText->GetText(), "55");
    EXPECT_EQ(changes, 1);
}

TEST(SingletonForms, DuplicatesWarnAndRemoveTheirObjectAndTheFirstStays)
{
    // The tested classes differ in type, so each case wraps its own in two functions, and
    // instance() returns a const void* that serves only for comparing identity.
    struct Case
    {
        const char* name;
        std::function<void(SceneObject&)> add;
        std::function<const void*()> instance;
    };
    const Case cases[] = {
        {"warning", [](SceneObject& o) { o.AddComponent<Template::SingletonTemplate>(); },
         [] { return static_cast<const void*>(Template::SingletonTemplate::Instance()); }},
        {"edit mode", [](SceneObject& o) { o.AddComponent<Template::SingletonTemplate_ExecuteInEditMode>(); },
         [] { return static_cast<const void*>(Template::SingletonTemplate_ExecuteInEditMode::Instance()); }},
        {"game behaviour", [](SceneObject& o) { o.AddComponent<Template::GameBehaviourSingletonTemplate>(); },
         [] { return static_cast<const void*>(Template::GameBehaviourSingletonTemplate::Instance()); }},
        {"score", [](SceneObject& o) { o.AddComponent<ScoreManager>(); },
         [] { return static_cast<const void*>(ScoreManager::Instance()); }},
        {"money", [](SceneObject& o) { o.AddComponent<MoneyManager>(); },
         [] { return static_cast<const void*>(MoneyManager::Instance()); }},
    };
    for (const Case& c : cases)
    {
        Platform::Testing::ResetAll();
        LoadScene(SCENE,
                  [&]
                  {
                      MakeGame(EGameRestartMode::ManagedRestart);
                      c.add(*SceneObject::Create("First"));
                  });
        const void* first = c.instance();
        ASSERT_NE(first, nullptr) << c.name;
        LogCapture log;
        // The duplicate removes its whole object by the next frame, and the instance stays with
        // the first. The capture opens after the first was added, so a warning from that one
        // cannot satisfy the check.
        c.add(*SceneObject::Create("Second"));
        StepFrames(1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, SINGLETON_WARNING)) << c.name;
        EXPECT_EQ(SceneObject::Find("Second"), nullptr) << c.name;
        EXPECT_EQ(c.instance(), first) << c.name;
        // Destroying the holder must clear the instance, or Instance() would hand out a dangling
        // pointer.
        Platform::Object::Destroy(SceneObject::Find("First"));
        StepFrames(1);
        EXPECT_EQ(c.instance(), nullptr) << c.name << ": the instance is given up with its object";
    }
}

// A killed process keeps what was saved: the store is dropped without saving and opened again.
TEST(ScoreDurability, TheBestScoreSurvivesAKillAfterGameOverOnly)
{
    // The process id keeps test processes that run at the same time from sharing one file.
    const std::string path = "/tmp/snake_score_" + std::to_string(::getpid()) + ".db";
    // Runs once without a game over and once with it. Scoring 9 alone does not reach the file; the
    // game over is what saves it, so the reopened store gives 0 in the first run and 9 in the
    // second.
    for (const bool gameOver : {false, true})
    {
        Platform::Testing::ResetAll();
        // A file left from the first run or an earlier process could bring its own best score. The
        // result is ignored because a missing file is fine here.
        std::remove(path.c_str());
        ASSERT_TRUE(Prefs::OpenFile(path));
        LoadScene(SCENE,
                  []
                  {
                      MakeGame(EGameRestartMode::ManagedRestart);
                      SceneObject::Create("Scores")->AddComponent<ScoreManager>();
                  });
        Game::Instance()->GameStart();
        ScoreManager::Instance()->AddScore(9);
        if (gameOver)
        {
            Game::Instance()->GameOver();
        }
        Platform::Testing::ResetAll();
        ASSERT_TRUE(Prefs::OpenFile(path));
        EXPECT_EQ(Prefs::GetInt("BestScore"), gameOver ? 9 : 0) << (gameOver ? "after game over" : "in play");
        // Goes back to the in-memory store so that later tests do not read or write the file.
        Prefs::Close();
        Prefs::UseMemory();
    }
    std::remove(path.c_str());
    // SQLite in write-ahead mode can leave these two companions beside the database.
    std::remove((path + "-wal").c_str());
    std::remove((path + "-shm").c_str());
}

} // namespace
