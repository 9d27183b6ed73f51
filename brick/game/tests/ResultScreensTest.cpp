/*
 * Opens the result screens shown after a play, steps simulated time through their reveal and
 * presses their buttons. A helper records the play in PlayerManager where the test needs it and
 * opens the screen, SecondsToUnlock waits out the reveal, and further steps after a press let the
 * closing finish. The screens animate stars from BeforeStarPoints, which PlayerManager::Prepare
 * brings level with StarPoints, so stars earned before Prepare are not revealed again. Stage
 * numbers matter: a clear from stage 7 on can raise the review prompt, and a last cleared stage
 * above 10 brings an interstitial.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "brick/game/MainScene.h"
#include "brick/game/config/PlayRating.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/screens/GameScreens.h"
#include "brick/game/screens/UIResult.h"
#include "brick/game/screens/UIRewardMessage.h"
#include "brick/game/screens/UIStageResult.h"
#include "brick/game/tests/ScreenTestSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/services/Analytics.h"
#include "shell/AdsAll.h"
#include "shell/MyRate.h"

namespace
{
using namespace BrickTests;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Talvor::Message;
using Talvor::PlayerManager;
using Talvor::PlayRating;
using Talvor::UIResult;
using Talvor::UIStageResultSuccess;
using Strings = std::vector<std::string>;

// The helpers are public because lambdas in the case tables call them through a ResultScreens&. A
// test is a class derived from this one, and C++ does not let it reach protected members through a
// base reference.
class ResultScreens : public testing::Test
{
protected:
    void SetUp() override
    {
        m_world = LoadScreenWorld();
        Talvor::Screens::RegisterGameScreens();
        m_ads = Platform::SceneObject::Create("AdsAll")->AddComponentWith<AdsAll>(
            [](AdsAll& a) { a.interstitialFrequency = 1000000; });
        m_rate = Platform::SceneObject::Create("Rate")->AddComponent<MyRate>();
        Platform::Log::SetEnabled(true);
        StepFrames(1);
        // The sink goes in after the first frame, so events sent at start-up stay out of the exact
        // list that the win-and-loss test compares.
        m_analytics = std::make_shared<Platform::RecordingAnalyticsSink>();
        Platform::Analytics::SetSink(m_analytics);
        Platform::Application::SetInternetReachability(Platform::NetworkReachability::ViaLocalArea);
    }
    // The sink is set globally, so it is taken out again before the next test.
    void TearDown() override { Platform::Analytics::SetSink(nullptr); }

public:
    // The stage mode's record of a clear, then its result screen.
    UIStageResultSuccess* ClearStage(int level, PlayRating rating, int score = 1000)
    {
        // The enum starts at 0 for one star: Step1 + 1 = 1, Step3 + 1 = 3. Recording comes before
        // opening, so star rewards are already granted when the screen animates them.
        PlayerManager::ClearLevel(level, static_cast<int>(rating) + 1);
        return m_world.ui.manager->Open<UIStageResultSuccess>(
            "StageResultSuccess", {std::string("stage"), true, level, score, rating, 0.5f});
    }
    UIResult* FailStage(int level)
    {
        return m_world.ui.manager->Open<UIResult>("StageResultFailed", {std::string("stage"), false, level});
    }
    UIResult* Classic(int turn, int score)
    {
        return m_world.ui.manager->Open<UIResult>("ClassicResult",
                                                  {std::string("classic"), true, turn, score});
    }
    UIResult* HyperBall(int score)
    {
        // The best score is updated first, because the screen's best-score counter has to end on
        // it.
        PlayerManager::UpdateBestScore("ball100", static_cast<std::uint32_t>(score));
        return m_world.ui.manager->Open<UIResult>("Ball100Result", {std::string("ball100"), true, 1, score});
    }
    // Cleared stages 1 to `last` with one star each.
    static void Records(int last)
    {
        // Goes level by level, since clearing the last stage alone would give the stages below it
        // records without stars. Prepare then marks these stars as shown.
        for (int level = 1; level <= last; ++level)
        {
            PlayerManager::ClearLevel(level, 1);
        }
        PlayerManager::Prepare();
    }
    // Steps until the screen unlocks; the seconds it took.
    static float SecondsToUnlock(const UIResult& screen)
    {
        float elapsed = 0.0f;
        // The limit of 10 seconds ends the wait for a screen that never unlocks; a screen already
        // unlocked gives 0.
        while (screen.IsLocked() && elapsed < 10.0f)
        {
            StepFrames(1, 0.01f);
            elapsed += 0.01f;
        }
        return elapsed;
    }
    int Interstitials() const { return m_ads->interstitialOpportunityCount; }
    bool RateShown() const { return m_rate->GetSceneObject().IsActiveSelf(); }

    ScreenWorld m_world;
    AdsAll* m_ads{nullptr};
    MyRate* m_rate{nullptr};
    std::shared_ptr<Platform::RecordingAnalyticsSink> m_analytics;
};

TEST_F(ResultScreens, EachScreenUnlocksWhenItsRevealEnds)
{
    struct Case
    {
        const char* what;
        std::function<UIResult*(ResultScreens&)> open;
        float unlock;
    };
    // Three new stars take 3.65 - 2.15 = 1.5 seconds longer than none. The stages stay below 7, so
    // OnRetry closes the screen instead of raising the review prompt.
    const Case cases[] = {
        {"classic", [](ResultScreens& t) { return t.Classic(30, 1234); }, 2.0f},
        {"hundred balls", [](ResultScreens& t) { return t.HyperBall(500); }, 2.0f},
        {"failed stage", [](ResultScreens& t) { return t.FailStage(3); }, 2.0f},
        {"cleared with no star", [](ResultScreens& t) { return t.ClearStage(1, PlayRating::None); }, 2.15f},
        {"first clear with three stars", [](ResultScreens& t) { return t.ClearStage(2, PlayRating::Step3); },
         3.65f},
    };
    for (const Case& c : cases)
    {
        UIResult* screen = c.open(*this);
        ASSERT_TRUE(screen) << c.what;
        EXPECT_TRUE(screen->IsLocked()) << c.what;
        // The wait moves in steps of 0.01, so it can end up to one step late; 0.015 covers that
        // and rounding.
        EXPECT_NEAR(SecondsToUnlock(*screen), c.unlock, 0.015f) << c.what;
        screen->OnRetry();
        StepSeconds(1.0f);
    }
}

TEST_F(ResultScreens, TheCountersCountUpToTheResult)
{
    auto* classic = static_cast<Talvor::UIClassicResult*>(Classic(30, 1234));
    StepSeconds(1.1f);
    EXPECT_EQ(classic->UIClassicResultValues::m_score->CurrentValue(), 1234);
    EXPECT_EQ(classic->m_level->CurrentValue(), 30);
    EXPECT_EQ(classic->m_stageText->GetText(), "Stage 30");
    classic->Close();
    StepSeconds(1.0f);

    auto* hyper = static_cast<Talvor::UIHyperBallResult*>(HyperBall(800));
    StepSeconds(1.1f);
    EXPECT_EQ(hyper->UIHyperBallResultValues::m_score->CurrentValue(), 800);
    EXPECT_EQ(hyper->m_bestScore->CurrentValue(), 800);
}

TEST_F(ResultScreens, ABetterRecordThrowsOnlyTheNewStars)
{
    // One star is on record and, after Prepare, counts as shown, so a three-star clear has two to
    // reveal.
    PlayerManager::ClearLevel(4, 1);
    PlayerManager::Prepare();
    const int before = PlayerManager::StarPoints();
    UIStageResultSuccess* screen = ClearStage(4, PlayRating::Step3);
    // A flyer need not stay active, so each step is sampled over 4 seconds, longer than the 3.65
    // of a three-star reveal, and the set keeps an index once however often it is seen.
    std::set<int> thrown;
    for (float t = 0.0f; t < 4.0f; t += 0.01f)
    {
        StepFrames(1, 0.01f);
        for (int i = 0; i < 3; ++i)
        {
            if (screen->m_starFlyers[static_cast<std::size_t>(i)]->GetSceneObject().IsActiveSelf())
            {
                thrown.insert(i);
            }
        }
    }
    // Indexes start at 0: star 0 was already on record, and 1 and 2 are the new ones.
    EXPECT_EQ(thrown, (std::set<int>{1, 2}));
    for (const auto& star : screen->m_stars)
    {
        EXPECT_TRUE(star->GetSceneObject().IsActiveSelf());
    }
    EXPECT_EQ(PlayerManager::BeforeStarPoints(), before + 2);
    EXPECT_EQ(PlayerManager::BeforeStarPoints(), PlayerManager::StarPoints());
}

TEST_F(ResultScreens, ARepeatWithoutABetterRecordThrowsNothing)
{
    PlayerManager::ClearLevel(4, 3);
    PlayerManager::Prepare();
    UIStageResultSuccess* screen = ClearStage(4, PlayRating::Step2);
    bool anyThrown = false;
    for (float t = 0.0f; t < 4.0f; t += 0.02f)
    {
        StepFrames(1, 0.02f);
        for (const auto& flyer : screen->m_starFlyers)
        {
            anyThrown = anyThrown || flyer->GetSceneObject().IsActiveSelf();
        }
    }
    EXPECT_FALSE(anyThrown);
    // The stars on the screen follow the rating of this play, 2, and not the better record of 3.
    EXPECT_EQ(std::count_if(screen->m_stars.begin(), screen->m_stars.end(),
                            [](const auto& s) { return s->GetSceneObject().IsActiveSelf(); }),
              2)
        << "the stars of this play are shown";
}

TEST_F(ResultScreens, TheHalfAndFullCyclesAreAnnouncedAsTheCountPassesThem)
{
    PlayerManager::SetIsAssessmentComplete(true);
    // 49 star points shown; the clear of stage 18 with one star reaches the half of 100.
    for (int level = 1; level <= 16; ++level)
    {
        PlayerManager::ClearLevel(level, 3);
    }
    PlayerManager::ClearLevel(17, 1);
    PlayerManager::Prepare();
    ASSERT_EQ(PlayerManager::BeforeStarPoints(), 49);
    const int coins = PlayerManager::GamePoints();
    UIStageResultSuccess* screen = ClearStage(18, PlayRating::Step1);
    EXPECT_EQ(PlayerManager::GamePoints(), coins + 200) << "granted with the clear";
    // The coins are granted, yet the bar still starts from the shown count, 49 / 100.
    EXPECT_NEAR(screen->m_starRewardSlider->CurrentValue(), 0.49f, 1e-5f);
    EXPECT_FALSE(screen->m_intermediateIndicator->IsActive());
    StepSeconds(1.5f);
    // The message waits for the reveal: it is not open at 1.5 seconds and is open at 3.0. The
    // further 0.3 seconds let it reach its reward.
    EXPECT_FALSE(m_world.ui.manager->IsOpen("RewardMessage"));
    StepSeconds(1.5f);
    auto* message = m_world.ui.manager->Find<Talvor::UIRewardMessage>("RewardMessage");
    ASSERT_TRUE(message);
    StepSeconds(0.3f);
    EXPECT_EQ(message->CurrentReward(), Talvor::Data::Reward(Talvor::Data::RewardType::GamePoint, "", 200));
    EXPECT_TRUE(screen->m_intermediateIndicator->IsActive());
    EXPECT_FALSE(screen->m_finalIndicator->IsActive());
    EXPECT_NEAR(screen->m_starRewardSlider->CurrentValue(), 0.5f, 1e-5f);
    EXPECT_FALSE(screen->IsRewarded());
    message->Close();
    screen->Close();
    StepSeconds(1.0f);

    // From 98, three new stars: the full cycle at 100 with the first final reward, then 101.
    for (int level = 19; level <= 34; ++level)
    {
        // 50 + 16 * 3 = 98. No screen is opened for these clears, so Prepare has to mark their
        // stars as shown.
        PlayerManager::ClearLevel(level, 3);
    }
    ASSERT_EQ(PlayerManager::StarPoints(), 98);
    PlayerManager::Prepare();
    screen = ClearStage(35, PlayRating::Step3);
    // The clear has already granted this reward, and the next one in PlayerManager is the 1000
    // coins; the screen has to keep showing the bombs of the collection it is filling.
    EXPECT_EQ(screen->m_finalRewardInfo->Reward(),
              Talvor::Data::Reward(Talvor::Data::RewardType::Item, "item_bomb", 3))
        << "the reward of the collection on display";
    StepSeconds(4.5f);
    EXPECT_TRUE(screen->IsRewarded());
    EXPECT_TRUE(screen->m_finalIndicator->IsActive());
    EXPECT_NEAR(screen->m_starRewardSlider->CurrentValue(), 1.0f, 1e-5f) << "the reward bar stays full";
    // 101 stars are 1 into the next collection, so the bar stands at 1 / 100.
    EXPECT_NEAR(screen->m_starCountSlider->CurrentValue(), 0.01f, 1e-5f) << "the count bar starts again";
    message = m_world.ui.manager->Find<Talvor::UIRewardMessage>("RewardMessage");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->CurrentReward(), Talvor::Data::Reward(Talvor::Data::RewardType::Item, "item_bomb", 3));
    EXPECT_EQ(PlayerManager::BeforeStarPoints(), 101);
}

TEST_F(ResultScreens, TheReviewPromptShowsOnceFromStageSevenOnlineAndHoldsBackTheInterstitial)
{
    Records(11);
    MessageCounter next(Message::NextLevel);
    UIResult* screen = ClearStage(12, PlayRating::Step2);
    SecondsToUnlock(*screen);
    const int interstitials = Interstitials();
    // The first press raises the prompt instead of closing, and completes the assessment at once.
    screen->OnNext();
    EXPECT_TRUE(RateShown());
    EXPECT_FALSE(screen->IsClosing()) << "the screen stays for the next press";
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_TRUE(PlayerManager::IsAssessmentComplete());
    EXPECT_TRUE(Talvor::Player::Decode(Platform::Prefs::GetString(PlayerManager::FILE_NAME))->m_isAssessment)
        << "saved";
    screen->OnNext();
    StepSeconds(1.0f);
    EXPECT_EQ(next.Count(), 1);
    // With 12 stages cleared, this press would otherwise offer an interstitial.
    EXPECT_EQ(Interstitials(), interstitials) << "no interstitial after the prompt";

    m_rate->CloseRate();
    screen = ClearStage(13, PlayRating::Step2);
    SecondsToUnlock(*screen);
    screen->OnNext();
    EXPECT_FALSE(RateShown()) << "only once";
    EXPECT_TRUE(screen->IsClosing());
}

TEST_F(ResultScreens, TheReviewPromptNeedsAClearedStageSevenAndANetwork)
{
    struct Case
    {
        const char* what;
        int level;
        Platform::NetworkReachability network;
        bool cleared;
        bool prompt;
    };
    // Either kind of network will do. The failed stage 9 is past 7 and online, so it is the lack
    // of a clear that holds the prompt back.
    const Case cases[] = {
        {"stage 6", 6, Platform::NetworkReachability::ViaCarrier, true, false},
        {"stage 7 by carrier", 7, Platform::NetworkReachability::ViaCarrier, true, true},
        {"stage 7 offline", 7, Platform::NetworkReachability::NotReachable, true, false},
        {"stage 9 failed", 9, Platform::NetworkReachability::ViaLocalArea, false, false},
    };
    for (const Case& c : cases)
    {
        // Reset for each case, as the stage 7 prompt sets it and would silence the rows after it.
        PlayerManager::SetIsAssessmentComplete(false);
        m_rate->CloseRate();
        Platform::Application::SetInternetReachability(c.network);
        UIResult* screen = c.cleared ? ClearStage(c.level, PlayRating::Step1) : FailStage(c.level);
        SecondsToUnlock(*screen);
        screen->OnRetry();
        EXPECT_EQ(RateShown(), c.prompt) << c.what;
        EXPECT_EQ(screen->IsClosing(), !c.prompt) << c.what;
        if (c.prompt)
        {
            // The prompt took the first press, so a second is needed to close this screen.
            screen->OnRetry();
        }
        StepSeconds(1.0f);
    }
}

TEST_F(ResultScreens, AnInterstitialIsOfferedOnceTheLastClearedStageIsAboveTen)
{
    // A prompt would take the first press of the stage 11 case and hold back its interstitial.
    PlayerManager::SetIsAssessmentComplete(true);
    struct Case
    {
        const char* what;
        int lastCleared;
        std::function<UIResult*(ResultScreens&)> open;
        int offered;
    };
    // The last cleared stage decides, not the turn of the classic play. The final row prepares up
    // to 10 because ClearStage records 11 itself.
    const Case cases[] = {
        {"classic at 10", 10, [](ResultScreens& t) { return t.Classic(5, 10); }, 0},
        {"classic at 11", 11, [](ResultScreens& t) { return t.Classic(5, 10); }, 1},
        {"failed at 11", 11, [](ResultScreens& t) { return t.FailStage(12); }, 1},
        {"hundred balls at 11", 11, [](ResultScreens& t) { return t.HyperBall(5); }, 1},
        {"cleared at 11", 10, [](ResultScreens& t) { return t.ClearStage(11, PlayRating::Step1); }, 1},
    };
    for (const Case& c : cases)
    {
        Records(c.lastCleared);
        UIResult* screen = c.open(*this);
        SecondsToUnlock(*screen);
        const int before = Interstitials();
        screen->OnHome();
        StepSeconds(1.0f);
        EXPECT_EQ(Interstitials() - before, c.offered) << c.what;
    }
}

TEST_F(ResultScreens, RetryReplaysAtOnceAndNextGoesThroughTheFade)
{
    PlayerManager::SetIsAssessmentComplete(true);
    MessageCounter replay(Message::ReplayLevel);
    MessageCounter next(Message::NextLevel);
    UIResult* screen = Classic(3, 30);
    SecondsToUnlock(*screen);
    const float cover = m_world.ui.fade->OpacityFactor();
    screen->OnRetry();
    EXPECT_EQ(screen->GetCloseType(), UIResult::CloseType::Retry);
    StepSeconds(0.35f); // the close animation
    EXPECT_EQ(replay.Count(), 1);
    EXPECT_FLOAT_EQ(m_world.ui.fade->OpacityFactor(), cover) << "no fade";

    screen = ClearStage(1, PlayRating::Step1);
    SecondsToUnlock(*screen);
    screen->OnNext();
    // At 0.35 + 0.4 = 0.75 seconds after the press the fade is still covering the screen; 0.15
    // more bring the message. Sending it earlier would let the change of level be seen.
    StepSeconds(0.35f);
    StepSeconds(0.4f);
    EXPECT_EQ(next.Count(), 0) << "the screen is being covered first";
    EXPECT_GT(m_world.ui.fade->OpacityFactor(), 0.5f);
    StepSeconds(0.15f);
    EXPECT_EQ(next.Count(), 1);
    EXPECT_EQ(replay.Count(), 1);
}

TEST_F(ResultScreens, ALockedScreenRefusesButtonsAndTheBackKey)
{
    Platform::LogCapture capture;
    MessageCounter replay(Message::ReplayLevel);
    UIResult* screen = Classic(3, 30);
    StepSeconds(0.5f);
    screen->OnRetry();
    screen->OnHome();
    screen->OnNext();
    screen->OnShop();
    PressBackKey();
    EXPECT_FALSE(screen->IsClosing());
    // Of the five refused presses, the back key alone leaves such a trace line.
    EXPECT_EQ(LinesWith(capture, {"lockedlayer"}), (Strings{TraceLine("lockedlayer - ClassicResult")}));
    SecondsToUnlock(*screen);
    PressBackKey();
    EXPECT_TRUE(screen->IsClosing());
    EXPECT_EQ(screen->GetCloseType(), UIResult::CloseType::Home) << "the back key goes home";
    StepSeconds(0.5f);
    // The refused OnRetry is dropped, not kept for the unlock.
    EXPECT_EQ(replay.Count(), 0);
}

TEST_F(ResultScreens, StageResultsAreLoggedAsWinsAndLosses)
{
    UIResult* won = ClearStage(12, PlayRating::Step2);
    won->Close();
    UIResult* lost = FailStage(12);
    (void)lost;
    // The label is W or L plus the stage number. The loss is in the list while its screen is still
    // open, so it is logged on opening.
    const std::vector<Platform::AnalyticsEvent> expected = {{"Game", "breaker", "W12"},
                                                            {"Game", "breaker", "L12"}};
    EXPECT_EQ(m_analytics->events, expected);
}

TEST_F(ResultScreens, TheScreenShowsCoinsCaptionAndTheVideoOffer)
{
    UIResult* screen = FailStage(5);
    EXPECT_EQ(screen->m_gamePointsText->GetText(), "500");
    EXPECT_EQ(screen->m_stageText->GetText(), "Stage 5");
    EXPECT_EQ(screen->m_advertisingRewardText->GetText(), "x 100");
    EXPECT_TRUE(screen->m_advertisingIndicator->IsActiveSelf());
    EXPECT_FALSE(screen->m_resultText->GetSceneObject().IsActiveSelf()) << "revealed later";
    EXPECT_FLOAT_EQ(screen->m_subInfoCanvas->Alpha(), 0.0f);
    PlayerManager::AddGamePoint(1000);
    // AddGamePoint changes the amount silently; the broadcast makes the screen read it again. The
    // text of 1500 also shows the thousands separator.
    Talvor::EventMessenger::Broadcast(Message::UpdateAssets);
    EXPECT_EQ(screen->m_gamePointsText->GetText(), "1,500");
    auto* failed = static_cast<Talvor::UIStageResultFailed*>(screen);
    // Which item is recommended is left open; the name and the displayed reward have to agree.
    EXPECT_FALSE(failed->RecommendedItem().empty());
    EXPECT_EQ(failed->m_recommendItemInfo->Reward()->m_value, failed->RecommendedItem());
}

TEST_F(ResultScreens, TheShopAndInventoryRefreshTheCoinsWhenTheyClose)
{
    RegisterLayer("Shop");
    RegisterLayer("Inventory");
    UIResult* screen = Classic(3, 30);
    SecondsToUnlock(*screen);
    for (const char* layer : {"Shop", "Inventory"})
    {
        // The std::string makes this compare text; two char pointers would compare addresses.
        layer == std::string("Shop") ? screen->OnShop() : screen->OnInventory();
        ASSERT_TRUE(m_world.ui.manager->IsOpen(layer));
        // No message is broadcast here, so the new text below has to come from the layer's
        // closing.
        PlayerManager::AddGamePoint(100);
        m_world.ui.manager->Find(layer)->Close();
        StepSeconds(0.5f);
        // to_string writes no thousands separator, which matches the screen while the amount is
        // below 1000; here it goes from 500 to 600 and 700.
        EXPECT_EQ(screen->m_gamePointsText->GetText(), std::to_string(PlayerManager::GamePoints())) << layer;
    }
}

TEST_F(ResultScreens, ASharingScreenStaysLockedUntilTheShareEnds)
{
    Platform::SceneObject::Create("MainScene")->AddComponent<Talvor::MainScene>();
    UIResult* screen = Classic(3, 30);
    SecondsToUnlock(*screen);
    screen->OnShare();
    // The reveal's lock has already ended, so this one comes from the share, and it is released
    // within a second.
    EXPECT_TRUE(screen->IsLocked());
    StepSeconds(1.0f);
    EXPECT_FALSE(screen->IsLocked());
}

} // namespace
