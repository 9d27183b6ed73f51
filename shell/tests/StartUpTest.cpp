/*
 * Follows the start of the application from the splash through the loading screen to the hub, and
 * the services that are built on the way. Time decides the scene: the splash lasts 4 s and the
 * loading bar 5 s, so the tests run for a given time and look at what is active. The first-start
 * flag is written when the loading is over. The service objects are built with the splash and kept
 * across loads, so building the splash again must leave the first ones in charge.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/services/AdNetwork.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Scrollbar.h"
#include "shell/AdsAll.h"
#include "shell/AdsNetworkAdapter.h"
#include "shell/DataGame.h"
#include "shell/InterMyAds.h"
#include "shell/MyAds.h"
#include "shell/MyRate.h"
#include "shell/MyTipView.h"
#include "shell/hub/DontDestroyOnload.h"
#include "shell/hub/Looogo.h"
#include "shell/tests/ShellTesting.h"

using namespace Platform;
using namespace ShellTesting;

namespace
{
// The stored first-start flag.
constexpr const char* FIRST_PLAY_KEY = "FIRSTTIMETOPLAYZZZ";

// Goes through ShellApp::Start, so the splash and the loading screen run their full times, where
// StartAtHub jumps straight to the hub.
void StartApplication()
{
    ShellApp::RegisterScenes();
    ShellApp::Start();
    Runner::Step(1);
    // Comes after the first frame, in which the facade is created and switches the log off. Done
    // earlier, it would be undone.
    Log::SetEnabled(true);
}

// Checks 0.1 s on either side of the 4 s: at 3.9 s the splash is still up, at 4.1 s the loading
// screen has taken over.
TEST(StartUp, SplashMovesToTheLoadingScreenAfterFourSeconds)
{
    StartApplication();
    ASSERT_EQ(ActiveScene(), ShellScenes::SPLASH_SCENE);
    Runner::RunFor(3.9f);
    EXPECT_EQ(ActiveScene(), ShellScenes::SPLASH_SCENE);
    Runner::RunFor(0.2f);
    EXPECT_EQ(ActiveScene(), ShellScenes::LOADING_SCENE);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST(StartUp, LoadingBarFillsForFiveSecondsThenTheHubShowsItsMiddleSlot)
{
    StartApplication();
    Runner::RunFor(4.1f);
    ASSERT_EQ(ActiveScene(), ShellScenes::LOADING_SCENE);
    Looogo* loading = SceneObject::FindObjectOfType<Looogo>();
    ASSERT_NE(loading, nullptr);
    Runner::RunFor(2.5f);
    // 2.5 s of the bar's 5 s.
    EXPECT_NEAR(loading->_scroll->Size(), 0.5f, 0.02f);
    EXPECT_TRUE(AdsAll::FirstimeToPlayGame());

    // Stops at the first frame with the hub active, so the slot checks below see that very frame.
    // The limit of 200 keeps a start that never arrives from running on.
    ASSERT_TRUE(Runner::RunUntil([] { return ActiveScene() == MainAll::MAIN_MENU_SCENE; }, 200));
    MyAds* ads = MyAds::GetInstance();
    // No list has loaded (the default settings fetch none): the slot shows all the same.
    ASSERT_FALSE(ads->IsListLoaded());
    EXPECT_TRUE(ads->IsSlotVisible(MyAds::_SHOW_MIDLE_MAIN)) << "shown the frame the hub arrives";
    EXPECT_FALSE(ads->IsSlotVisible(MyAds::_SHOW_TOP_RIGHT));
    EXPECT_FALSE(ads->IsSlotVisible(MyAds::_SHOW_MIDLE_RIGHT));
    EXPECT_FALSE(AdsAll::FirstimeToPlayGame());
    // The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(Prefs::GetInt(FIRST_PLAY_KEY, -1), 0);
}

TEST(StartUp, StartEndedDuringTheLoadingScreenCountsAsFirstAgain)
{
    StartApplication();
    // 4 s of splash and about 2 s of the 5 s bar, so the start ends before the flag is written and
    // the next one counts as first again.
    Runner::RunFor(6.0f);
    ASSERT_EQ(ActiveScene(), ShellScenes::LOADING_SCENE);
    EXPECT_FALSE(Prefs::HasKey(FIRST_PLAY_KEY));
    EXPECT_TRUE(AdsAll::FirstimeToPlayGame());
}

struct FlagCase
{
    int stored; // -1: no entry
    // What FirstimeToPlayGame must answer for that entry.
    bool first;
};

class FirstStartFlag : public testing::TestWithParam<FlagCase>
{
};

// A missing entry reads as first. Of the stored values just 1 does: the case with 2 would fail if
// any value other than 0 were accepted.
TEST_P(FirstStartFlag, ReadsTrueExactlyWhenStoredAsOne)
{
    if (GetParam().stored >= 0)
    {
        Prefs::SetInt(FIRST_PLAY_KEY, GetParam().stored);
    }
    EXPECT_EQ(AdsAll::FirstimeToPlayGame(), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Entries, FirstStartFlag,
                         testing::Values(FlagCase{-1, true}, FlagCase{1, true}, FlagCase{0, false},
                                         FlagCase{2, false}));

// Counting finds a second copy that lives beside the first, which comparing the handles would
// miss.
template <class T> int LiveCount()
{
    return static_cast<int>(SceneObject::FindObjectsOfType<T>(true).size());
}

TEST(StartUp, ReloadingTheFirstSceneKeepsTheFirstServicesAndDropsTheCopies)
{
    StartApplication();
    // Handles to the first services, compared later to show that the same objects are still
    // registered and not equal copies.
    Handle<AdsAll> ads = AdsAll::Instance;
    Handle<MyAds> promotion = MyAds::instance;
    Handle<InterMyAds> fullScreen = InterMyAds::_current;
    Handle<MyRate> rate = MyRate::instance;
    Handle<MyTipView> toast = MyTipView::instance;
    ASSERT_TRUE(ads && promotion && fullScreen && rate && toast);

    // A game going back to build index 0 builds the splash, and its service objects, again.
    SceneManager::LoadScene(ShellScenes::SPLASH_BUILD_INDEX);
    // Gives the splash time to be built and its extra service objects time to go.
    Runner::Step(2);

    EXPECT_EQ(AdsAll::Instance, ads);
    EXPECT_EQ(MyAds::instance, promotion);
    EXPECT_EQ(InterMyAds::_current, fullScreen);
    EXPECT_EQ(MyRate::instance, rate);
    EXPECT_EQ(MyTipView::instance, toast);
    EXPECT_EQ(LiveCount<AdsAll>(), 1);
    EXPECT_EQ(LiveCount<MyAds>(), 1);
    EXPECT_EQ(LiveCount<InterMyAds>(), 1);
    EXPECT_EQ(LiveCount<MyRate>(), 1);
    EXPECT_EQ(LiveCount<MyTipView>(), 1);
}

TEST(StartUp, TheAdNetworkStartsOnceForTheFacadeAndItsAdapter)
{
    // The facade switches the log off when it is created; a developer's run keeps it on.
    Log::KeepOn();
    // Opened before the start, so that the message of the network's start is caught.
    LogCapture log;
    StartApplication();
    // One more frame lets the adapter start as well. Without it the count below could be 1 just
    // because the adapter had not run yet.
    Runner::Step(1);
    ASSERT_TRUE(AdsNetworkAdapter::Instance && AdsNetworkAdapter::Instance->bannerView)
        << "the adapter has started";
    EXPECT_TRUE(AdNetwork::IsInitialized());
    EXPECT_EQ(AdNetwork::AppId(), DataGame::IDApp());
    EXPECT_EQ(log.Count("Ad network initialised for " + DataGame::IDApp()), 1);

    // The splash built again brings copies of both, which start nothing.
    SceneManager::LoadScene(ShellScenes::SPLASH_BUILD_INDEX);
    Runner::Step(2);
    // Matches on the beginning of the message, so a start under another id would be counted too.
    EXPECT_EQ(log.Count("Ad network"), 1);
}

// Two loads after the splash that built them, the five services must still be there.
TEST(StartUp, ServiceObjectsOutliveSceneLoads)
{
    StartApplication();
    Enter(MainAll::MAIN_MENU_SCENE);
    Enter(ShellScenes::LOADING_SCENE);
    EXPECT_TRUE(AdsAll::Instance && MyAds::instance && InterMyAds::_current && MyRate::instance &&
                MyTipView::instance);
}

TEST(DontDestroyOnloadComponent, KeepsItsObjectAcrossLoads)
{
    // An empty scene, so whatever is found after the load was carried over.
    SceneManager::Register("Other", -1, [] {});
    Handle<SceneObject> kept;
    Testing::LoadScene("First",
                       [&]
                       {
                           SceneObject* object = SceneObject::Create("Kept");
                           object->AddComponent<DontDestroyOnload>();
                           kept = object;
                           // An object without the component, to show that the load does destroy
                           // what is not kept.
                           SceneObject::Create("Dropped");
                       });
    Enter("Other");
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneObject::Find("Dropped"), nullptr);
}
} // namespace
