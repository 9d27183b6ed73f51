/*
 * Exercises sign-in, achievements, leaderboards and screen requests without a real online service.
 * Sign-in and the loading of achievements answer through a callback in a later frame, so the tests
 * step the runner before they look at the result. Progress and scores are stored only for a
 * signed-in player, which is why the storage tests begin with SignIn. Screen requests differ: they
 * reach the front end's handler inside the call.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/Settings.h"
#include "platform/services/GameServices.h"

using namespace Platform;

namespace
{
// Signs in without a callback and steps the one frame the result needs. A failed assertion returns
// from this helper only: the test is marked as failed, but the caller goes on.
void SignIn()
{
    GameServices::Authenticate({});
    Runner::Step(1);
    ASSERT_TRUE(GameServices::IsSignedIn());
}
} // namespace

TEST(GameServicesTest, SignInReportsItsResultOnceInALaterFrame)
{
    int calls = 0;
    bool result = false;
    GameServices::Authenticate(
        [&](bool ok)
        {
            ++calls;
            result = ok;
        });
    EXPECT_EQ(calls, 0) << "never inside the call";
    EXPECT_FALSE(GameServices::IsSignedIn());
    // More frames than needed, so a callback that fired again in each would be counted.
    Runner::Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    EXPECT_TRUE(GameServices::IsSignedIn());
    EXPECT_EQ(GameServices::LocalUserName(), "Player");
}

TEST(GameServicesTest, AFailingSignInReportsFalse)
{
    Settings::Set("game_services.sign_in_succeeds", "false");
    int calls = 0;
    // Success adds 10 and failure 1, so the single total of 1 proves both one call and a negative
    // result.
    GameServices::Authenticate([&](bool ok) { calls += ok ? 10 : 1; });
    Runner::Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(GameServices::IsSignedIn());
}

TEST(GameServicesTest, NothingIsStoredWithoutASignedInPlayer)
{
    LogCapture log;
    // Starts as true, so only a callback that reports failure can turn it.
    bool reported = true;
    GameServices::UnlockAchievement("first_star", [&](bool ok) { reported = ok; });
    GameServices::ReportScore("classic", 10);
    Runner::Step(1);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(GameServices::Achievement("first_star"));
    EXPECT_FALSE(GameServices::BestScore("classic"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "signed-in player"));
}

TEST(GameServicesTest, AchievementProgressOnlyGrowsAndCompletesAtTheTop)
{
    SignIn();
    GameServices::ReportAchievementProgress("stars_30", 40.0);
    // The lower report after 40 must be ignored, not stored as the latest.
    GameServices::ReportAchievementProgress("stars_30", 20.0);
    EXPECT_DOUBLE_EQ(GameServices::Achievement("stars_30")->percentCompleted, 40.0);
    EXPECT_FALSE(GameServices::Achievement("stars_30")->completed);

    GameServices::IncrementAchievement("levels_4", 1, 4);
    // 1 and then 5 more make 6 of 4 steps, so overshooting the total has to count as completed.
    GameServices::IncrementAchievement("levels_4", 5, 4);
    EXPECT_TRUE(GameServices::Achievement("levels_4")->completed);

    GameServices::UnlockAchievement("first_star");
    std::vector<AchievementState> loaded;
    GameServices::LoadAchievements([&](std::vector<AchievementState> list) { loaded = std::move(list); });
    // The list is handed over in a later frame, so nothing has arrived yet.
    EXPECT_TRUE(loaded.empty());
    Runner::Step(1);
    ASSERT_EQ(loaded.size(), 3u);
    // The order is that of the first report. Sorted by id, first_star would come first instead of
    // last.
    EXPECT_EQ(loaded[0].id, "stars_30");
    EXPECT_EQ(loaded[1].id, "levels_4");
    EXPECT_EQ(loaded[2].id, "first_star");
    EXPECT_TRUE(loaded[2].completed);
}

TEST(GameServicesTest, ALeaderboardKeepsTheBestScore)
{
    SignIn();
    GameServices::ReportScore("classic", 120);
    GameServices::ReportScore("classic", 80);
    // Five billion is above 2,147,483,647, the top of a signed 32-bit integer, so scores must be
    // kept in 64 bits.
    GameServices::ReportScore("stage", 5'000'000'000LL);
    EXPECT_EQ(GameServices::BestScore("classic"), 120);
    EXPECT_EQ(GameServices::BestScore("stage"), 5'000'000'000LL);
    // A board without a score gives an empty result, which differs from a score of 0.
    EXPECT_FALSE(GameServices::BestScore("ball100"));

    // Overwrites the stored record directly. A parser that stopped at the first bad character
    // would return 12 here.
    Prefs::SetString("gameservices.leaderboard.classic", "12x");
    EXPECT_FALSE(GameServices::BestScore("classic")) << "a damaged record reads as none";
}

TEST(GameServicesTest, ScreenRequestsAreLoggedAndHandedToTheFrontEnd)
{
    LogCapture log;
    std::vector<std::string> shown;
    GameServices::SetScreenHandler(
        [&](GameServicesScreen screen, const std::string& id) {
            shown.push_back((screen == GameServicesScreen::Achievements ? "achievements:" : "leaderboards:") +
                            id);
        });
    GameServices::ShowAchievementsScreen();
    GameServices::ShowLeaderboardScreen("classic");
    // No frame was stepped, so both requests were handed on at once. The achievements request
    // carries an empty id.
    EXPECT_EQ(shown, (std::vector<std::string>{"achievements:", "leaderboards:classic"}));
    EXPECT_EQ(GameServices::ScreenRequestCount(), 2);
    EXPECT_EQ(log.Count("Game services screen requested"), 2);
}
