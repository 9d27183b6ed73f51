/*
 * Drives the game's social, share and store-link code through simulated frames and compares the
 * outcome with platform state, traced lines and the progress indicator. Sign-in, achievement
 * loading and star unlocks form one chain: a sign-in result leads to the achievement list being
 * loaded, and star totals then mark entries in that list and unlock them on the platform. Much of
 * the state is static (platform, settings, options, sign-in), so the tests set what they depend on
 * first. Answers arrive in later frames, which is why frames or seconds are stepped between a call
 * and its checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "brick/framework/Options.h"
#include "brick/game/MainScene.h"
#include "brick/game/services/AppLink.h"
#include "brick/game/services/Share.h"
#include "brick/game/services/SocialPlatform.h"
#include "brick/game/tests/ScreenTestSupport.h"
#include "platform/core/Application.h"
#include "platform/core/Settings.h"
#include "platform/input/Screen.h"
#include "platform/services/GameServices.h"
#include "platform/services/ServiceSettings.h"
#include "platform/tests/services/TempFolder.h"

namespace
{
using namespace BrickTests;
using Platform::GameServices;
using Platform::Testing::StepFrames;
using Platform::Testing::StepSeconds;
using Talvor::Services::SocialPlatform;
using Strings = std::vector<std::string>;

// Holds a loaded screen world and a fresh SocialPlatform for each test. Some SocialPlatform calls
// are static and others go through m_social, so the achievement list starts unloaded in each test,
// while the sign-in state can outlive it.
class GameServicesFixture : public testing::Test
{
protected:
    // The world has to be loaded first, because the achievements are written into its configure
    // object.
    void SetUp() override
    {
        m_world = LoadScreenWorld();
        // Each entry is a name, the stars needed, the iOS id and the Android id. The thresholds
        // 10, 30 and 60 are what the star steps further down are built around.
        m_world.configure->m_achievements = {{"Ten", 10, "ios_10", "and_10"},
                                             {"Thirty", 30, "ios_30", "and_30"},
                                             {"Sixty", 60, "ios_60", "and_60"}};
        // Android makes the "and_" ids the expected ones, and star updates do nothing on Desktop.
        Platform::Application::SetPlatform(Platform::RuntimePlatform::Android);
    }
    // The platform is static state, so it is put back to Desktop or later tests would still run as
    // Android.
    void TearDown() override { Platform::Application::SetPlatform(Platform::RuntimePlatform::Desktop); }

    // Chooses the answer of the next sign-in by writing "1" or "0" to a platform setting, so it
    // must be called before the sign-in starts.
    static void SignInSucceeds(bool succeeds)
    {
        Platform::Settings::Set(Platform::ServiceSettings::GAME_SERVICES_SIGN_IN.key, succeeds ? "1" : "0");
    }
    bool ProgressShown() const { return m_world.ui.system->IsActiveSelf(); }

    ScreenWorld m_world;
    SocialPlatform m_social;
};

// Success runs before failure, so the second pass also shows that a failed attempt leaves the
// player signed out after an earlier success.
TEST_F(GameServicesFixture, SignInAnswersOnceInALaterFrame)
{
    for (const bool succeeds : {true, false})
    {
        SignInSucceeds(succeeds);
        std::vector<bool> answers;
        // The callback holds answers by reference, so the frames that deliver the result must be
        // stepped inside this loop pass.
        SocialPlatform::SignIn([&](bool result) { answers.push_back(result); });
        EXPECT_TRUE(answers.empty());
        StepFrames(3);
        // Comparing whole vectors checks the count as well as the value: a second callback would
        // give two elements and fail.
        EXPECT_EQ(answers, std::vector<bool>{succeeds});
        EXPECT_EQ(SocialPlatform::IsSignedIn(), succeeds);
    }
}

// Feeds a failed result in directly, then runs a real sign-in through InitSocialPlatform. The
// failure must switch the automatic option off and load nothing.
TEST_F(GameServicesFixture, TheSignInResultLoadsTheAchievementsAndKeepsTheAutomaticOption)
{
    Platform::LogCapture capture;
    m_social.OnSignInResult(false);
    EXPECT_FALSE(Talvor::Options::AudoSignIn());
    EXPECT_FALSE(m_social.Achievements());

    SignInSucceeds(true);
    // The failed result above cleared the option, so it is set again to show that a success keeps
    // it.
    Talvor::Options::SetAudoSignIn(true);
    m_social.InitSocialPlatform();
    StepFrames(3);
    EXPECT_TRUE(Talvor::Options::AudoSignIn());
    ASSERT_TRUE(m_social.Achievements());
    EXPECT_EQ(m_social.Achievements()->size(), 3u);
    EXPECT_EQ(m_social.Achievements()->front().first, "and_10") << "the Android id off the iPhone";
    // The single load line stands after the success, so the failed result did not trigger a load.
    EXPECT_EQ(LinesWith(capture, {"Authenticate - ", "Load achievements."}),
              (Strings{TraceLine("Authenticate - Failed"), TraceLine("Authenticate - Success"),
                       TraceLine("Load achievements.")}));
}

// Hands over a platform list directly, without a sign-in. Only "and_30" matches a configured id,
// yet the unknown "other" is still traced.
TEST_F(GameServicesFixture, ThePlatformsListMarksTheConfiguredAchievements)
{
    Platform::LogCapture capture;
    m_social.OnLoadAchievements({{"and_30", 100.0, true}, {"other", 0.0, false}});
    // Entries follow the configured order, so index 0 is and_10 and index 1 is and_30.
    const auto& map = *m_social.Achievements();
    EXPECT_FALSE(map[0].second.IsCompleted);
    EXPECT_TRUE(map[1].second.IsCompleted);
    EXPECT_EQ(LinesWith(capture, {"Achievement - ID"}),
              (Strings{TraceLine("Achievement - ID: and_30, Completed: True"),
                       TraceLine("Achievement - ID: other, Completed: False")}));
}

TEST_F(GameServicesFixture, StarsCompleteOneAchievementACallAndUnlockItOnThePlatform)
{
    SocialPlatform::SignIn({});
    StepFrames(2);
    // An empty platform list still sets up the three configured achievements, none of them
    // completed. Without this call a star update would stop at the uninitialized check.
    m_social.OnLoadAchievements({});
    struct Step
    {
        int stars;
        std::vector<bool> completed;
    };
    // 9 stars reach nothing. 35 stars pass both 10 and 30, but one call completes only the first
    // open entry, so and_30 needs a second call. The third call with 35 changes nothing, and 60
    // completes the last.
    const Step steps[] = {
        {9, {false, false, false}}, {35, {true, false, false}}, {35, {true, true, false}},
        {35, {true, true, false}},  {60, {true, true, true}},
    };
    for (const Step& s : steps)
    {
        m_social.UpdateStarAchievement(s.stars);
        std::vector<bool> completed;
        for (const auto& [id, achievement] : *m_social.Achievements())
        {
            completed.push_back(achievement.IsCompleted);
        }
        EXPECT_EQ(completed, s.completed) << s.stars;
    }
    StepFrames(2);
    for (const char* id : {"and_10", "and_30", "and_60"})
    {
        const auto state = GameServices::Achievement(id);
        // Stops the test when the platform has no such entry, before state is dereferenced in the
        // next check.
        ASSERT_TRUE(state) << id;
        EXPECT_TRUE(state->completed) << id;
    }
}

TEST_F(GameServicesFixture, StarAchievementsWaitForTheSystemAndOnlyRunOnPhones)
{
    Platform::LogCapture capture;
    m_social.UpdateStarAchievement(50);
    EXPECT_EQ(LinesWith(capture, {"stars", "achievements system"}),
              (Strings{TraceLine("Update stars - 50"), TraceLine("Not initialized achievements system.")}));
    // The earlier two lines stay in the capture, so an unchanged count of 2 means the Desktop call
    // returned before tracing.
    Platform::Application::SetPlatform(Platform::RuntimePlatform::Desktop);
    m_social.UpdateStarAchievement(50);
    EXPECT_EQ(LinesWith(capture, {"stars", "achievements system"}).size(), 2u) << "no line off the phones";
}

TEST_F(GameServicesFixture, SignedOutTheScreensWaitForASignInBehindTheIndicator)
{
    struct Case
    {
        bool succeeds;
        int screensShown;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}})
    {
        SignInSucceeds(c.succeeds);
        // Sign-in state is static, so each case signs out first; otherwise the screen could open
        // at once without the indicator.
        GameServices::SignOut();
        // The request count is a running total, so the checks compare the difference from this
        // point.
        const int before = GameServices::ScreenRequestCount();
        m_social.OpenLeaderboards();
        EXPECT_TRUE(ProgressShown());
        StepFrames(3);
        EXPECT_FALSE(ProgressShown()) << "the indicator hides whatever the answer";
        EXPECT_EQ(GameServices::ScreenRequestCount() - before, c.screensShown);
    }
    // The last case signed in successfully and nothing has signed out since, so this screen opens
    // without a frame being stepped.
    const int before = GameServices::ScreenRequestCount();
    m_social.OpenAchievements();
    EXPECT_FALSE(ProgressShown()) << "signed in: at once";
    EXPECT_EQ(GameServices::ScreenRequestCount() - before, 1);
}

TEST_F(GameServicesFixture, TheShareWritesTheCaptureBehindTheIndicatorThenCallsBack)
{
    ServicesTesting::TempFolder folder;
    Platform::Screen::SetResolution(90, 160);
    auto* scene = Platform::SceneObject::Create("MainScene")->AddComponent<Talvor::MainScene>();
    bool called = false;
    Talvor::Services::Share([&] { called = true; });
    // After three frames the picture is on disk, but the indicator is still up and the callback
    // has not run. Both change only during the 0.6 seconds stepped below.
    StepFrames(3);
    EXPECT_TRUE(std::filesystem::exists(folder.File("result_share.png")));
    EXPECT_TRUE(ProgressShown());
    EXPECT_FALSE(called);
    StepSeconds(0.6f);
    EXPECT_TRUE(called);
    EXPECT_FALSE(ProgressShown());
    (void)scene;
}

TEST_F(GameServicesFixture, AMissingCaptureIsTracedAndTheCallbackStillRuns)
{
    // A data folder that is a file: nothing can be written below it.
    ServicesTesting::TempFolder folder;
    const std::string blocked = folder.File("blocked");
    {
        // The temporary stream closes at the end of the statement, so the file exists before its
        // path becomes the data folder.
        std::ofstream(blocked) << "x";
    }
    Platform::Application::SetUserDataFolder(blocked);
    Platform::Screen::SetResolution(90, 160);
    Platform::SceneObject::Create("MainScene")->AddComponent<Talvor::MainScene>();
    Platform::LogCapture capture;
    bool called = false;
    Talvor::Services::Share([&] { called = true; });
    StepSeconds(1.0f);
    EXPECT_TRUE(called);
    // Exactly one line is expected, so the missing file is reported once and not on each frame of
    // the wait.
    EXPECT_EQ(LinesWith(capture, {"File does not exist at path: "}).size(), 1u);
}

// The iPhone opens the iOS address, while Android and Desktop both use the Android one.
TEST_F(GameServicesFixture, AStoreLinkOpensThePlatformsUrlWhenThereIsOne)
{
    struct Case
    {
        Platform::RuntimePlatform platform;
        const char* ios;
        const char* android;
        const char* opened;
    };
    const Case cases[] = {
        {Platform::RuntimePlatform::Android, "https://a.example/ios", "https://a.example/android",
         "https://a.example/android"},
        {Platform::RuntimePlatform::IPhone, "https://a.example/ios", "https://a.example/android",
         "https://a.example/ios"},
        {Platform::RuntimePlatform::Desktop, "https://a.example/ios", "https://a.example/android",
         "https://a.example/android"},
        {Platform::RuntimePlatform::Android, "https://a.example/ios", "", ""},
    };
    for (const Case& c : cases)
    {
        // The reset comes before SetPlatform so that it cannot undo the platform chosen for the
        // case.
        Platform::Application::ResetForTests();
        Platform::Application::SetPlatform(c.platform);
        Platform::SceneObject* object = Platform::UI::CreateUIObject("Link");
        object->AddComponent<Platform::UI::Button>();
        object->AddComponentWith<Talvor::AppLink>(
            [&](Talvor::AppLink& link)
            {
                link.m_iosUrl = c.ios;
                link.m_androidUrl = c.android;
            });
        // Nothing here connects the link to the button, so the press also shows that AppLink
        // attaches itself to the Button on its object.
        object->GetComponent<Platform::UI::Button>()->Press();
        EXPECT_EQ(Platform::Application::LastOpenedUrl(), c.opened);
    }
}

} // namespace
