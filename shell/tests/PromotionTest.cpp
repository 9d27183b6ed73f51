/*
 * Runs the shell on simulated time and checks what its promotions show, open, store and report.
 * The fixture chooses the list source and the installed packages, then starts at the hub. From
 * there the small slots, the full-screen panel and the remove-ads offer all draw on the records
 * and icons held by MyAds, where one index means the same app throughout. Tests press buttons by
 * name or call the objects directly, then look at the last opened address, the toast, the stored
 * flags and the recorded analytics events.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/services/PhoneBridge.h"
#include "platform/services/ServiceSettings.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/AdsAll.h"
#include "shell/InterMyAds.h"
#include "shell/MyAds.h"
#include "shell/MyTipView.h"
#include "shell/PromotionList.h"
#include "shell/RemoveAdsByInstallGame.h"
#include "shell/tests/ShellTesting.h"

using namespace Platform;
using namespace ShellTesting;

namespace
{
// The records of the shipped list, in order.
constexpr const char* KEYS[] = {"skyhop", "blocktower", "wordgarden", "pixelkart"};

// The shell at the hub with the shipped promotion list (read from the assets, no network).
class Promotion : public testing::Test
{
protected:
    // Both settings and the analytics sink go in before the start, because the list is loaded and
    // the installed apps are tested during it. With no package installed the start records no
    // event, and tests that count events from zero rely on that.
    void StartWithBundledList(const char* installedPackages = "")
    {
        Settings::Set(MyAds::LIST_SOURCE_KEY, MyAds::SOURCE_BUNDLED);
        Settings::Set(ServiceSettings::INSTALLED_PACKAGES.key, installedPackages);
        analytics = RecordAnalytics();
        StartAtHub();
        ASSERT_TRUE(Ads().IsListLoaded());
    }

    // Valid only after a start has built the scene, since the instance is dereferenced unchecked;
    // the same goes for FullScreen().
    static MyAds& Ads() { return *MyAds::instance; }
    static InterMyAds& FullScreen() { return *InterMyAds::_current; }

    // Depends on the child order inside a slot object: child 0 holds the icon and child 1 the
    // name. Reordering them in the scene breaks this method and SlotIcon().
    static std::string SlotName(int slot)
    {
        SceneObject* object = Ads()._WERE_APP_APPEAR[static_cast<std::size_t>(slot)].Get();
        return object->GetTransform().GetChild(1)->GetSceneObject().GetComponent<UI::Text>()->GetText();
    }
    // Returns the bare pointer so that tests can compare identity with an entry of _SpriteAdsGame;
    // null means the slot has no sprite of its own.
    static const Sprite* SlotIcon(int slot)
    {
        SceneObject* object = Ads()._WERE_APP_APPEAR[static_cast<std::size_t>(slot)].Get();
        return object->GetTransform()
            .GetChild(0)
            ->GetSceneObject()
            .GetComponent<UI::Image>()
            ->GetSprite()
            .get();
    }
    // The text must match to the letter, so rewording a message in the shell means changing the
    // tests that expect it.
    static bool ToastShows(const std::string& text)
    {
        return MyTipView::instance->GetSceneObject().IsActiveSelf() &&
               MyTipView::instance->lblText->GetText() == text;
    }

    // Null until StartWithBundledList() has run; a test that calls StartAtHub() directly has to
    // record its own sink.
    std::shared_ptr<RecordingAnalyticsSink> analytics;
};

TEST_F(Promotion, ShippedListLoadsWithItsIcons)
{
    StartWithBundledList();
    ASSERT_EQ(Ads()._numberAds, 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Ads().MyAdsClass[static_cast<std::size_t>(i)]._dbName, KEYS[i]);
        // Stops the test before the next line would dereference a missing sprite.
        ASSERT_TRUE(Ads().HasIcon(i)) << KEYS[i];
        EXPECT_EQ(Ads()._SpriteAdsGame[static_cast<std::size_t>(i)]->Texture()->Width(), 128);
    }
    EXPECT_EQ(SlotIcon(MyAds::_SHOW_MIDLE_MAIN), Ads()._SpriteAdsGame[0].get())
        << "record 0's icon goes up first";
}

TEST_F(Promotion, WithoutAListShownSlotsKeepTheScenesIconAndName)
{
    StartAtHub();
    const std::string sceneName = SlotName(MyAds::_SHOW_MIDLE_RIGHT);
    Ads().Show(MyAds::_SHOW_MIDLE_RIGHT);
    // Longer than three rotation periods of 7 s, so a rotation running without a list would have
    // had time to change the slot.
    Runner::RunFor(25.0f);
    EXPECT_FALSE(Ads().IsListLoaded()) << "the default settings fetch nothing";
    EXPECT_TRUE(Ads().IsSlotVisible(MyAds::_SHOW_MIDLE_RIGHT));
    EXPECT_FALSE(Ads().IsSlotVisible(MyAds::_SHOW_TOP_RIGHT));
    EXPECT_FALSE(Ads().IsSlotVisible(MyAds::_SHOW_MIDLE_MAIN));
    EXPECT_EQ(SlotName(MyAds::_SHOW_MIDLE_RIGHT), sceneName);
    EXPECT_EQ(SlotIcon(MyAds::_SHOW_MIDLE_RIGHT), nullptr);
    Ads().ShowDelay(MyAds::_SHOW_TOP_RIGHT);
    EXPECT_TRUE(Ads().IsSlotVisible(MyAds::_SHOW_MIDLE_RIGHT)) << "not before the next frame";
    Runner::Step(1);
    EXPECT_TRUE(Ads().IsSlotVisible(MyAds::_SHOW_TOP_RIGHT));
    EXPECT_FALSE(Ads().IsSlotVisible(MyAds::_SHOW_MIDLE_RIGHT));
    // With no list there is no app to open, so the tap is answered with the network message.
    Press("Slot0");
    EXPECT_TRUE(ToastShows("Please connect network!"));
}

TEST_F(Promotion, SlotsRotateEverySevenSecondsPastInstalledApps)
{
    StartWithBundledList("com.example.blocktower");
    Ads().Show(MyAds::_SHOW_MIDLE_MAIN);
    EXPECT_TRUE(Ads().IsSlotVisible(MyAds::_SHOW_MIDLE_MAIN));
    // The 2 s check counts the icons; the 7 s rotation runs from then on.
    Runner::RunFor(2.1f);
    ASSERT_EQ(Ads()._numAdsLoaded, 4);
    // Traced from the start of the run: 2.1 + 6.8 = 8.9 s is just short of the first rotation at 2
    // + 7 = 9 s, and the next 0.3 s passes it. Later rotations fall at 16 s and 23 s, read here at
    // 16.2 s and 23.2 s. The index goes 0, 2, 3, 0.
    Runner::RunFor(6.8f);
    EXPECT_EQ(Ads()._indexAds, 0);
    Runner::RunFor(0.3f);
    EXPECT_EQ(Ads()._indexAds, 2) << "record 1 is installed";
    EXPECT_EQ(SlotName(MyAds::_SHOW_MIDLE_MAIN), "Word Garden");
    EXPECT_EQ(SlotIcon(MyAds::_SHOW_MIDLE_MAIN), Ads()._SpriteAdsGame[2].get());
    Runner::RunFor(7.0f);
    EXPECT_EQ(Ads()._indexAds, 3);
    Runner::RunFor(7.0f);
    EXPECT_EQ(Ads()._indexAds, 0);
    const AnalyticsEvent installed{"Myads", "CheckMyAds", "OKblocktower"};
    // One event although the rotation has passed over record 1 since then: the result is kept, and
    // the install is not tested again at each turn.
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), installed), 1)
        << "the install test runs when the icon load begins";
}

struct NextCase
{
    const char* name;
    // One entry per record; its size also serves as the number of records.
    std::vector<bool> installed;
    // The first index looked at, which may be one past the last record.
    int from;
    int expected;
};

class NextPromotedApp : public testing::TestWithParam<NextCase>
{
};

TEST_P(NextPromotedApp, SkipsInstalledAppsFromTheStart)
{
    // Uses a bare MyAds in a scene of its own, with no list or icons, because the search needs
    // just the record count and the install flags set below. The handle lives outside the lambda
    // so that the test can reach the component once the scene is built.
    Handle<MyAds> ads;
    Testing::LoadScene("Promo", [&] { ads = SceneObject::Create("Ads")->AddComponent<MyAds>(); });
    ads->_numberAds = static_cast<int>(GetParam().installed.size());
    ads->isAppInstall = GetParam().installed;
    EXPECT_EQ(ads->IndexShowAdsAfterCheckInstall(GetParam().from), GetParam().expected);
}

// From 1 in {false, true, true, false}, records 1 and 2 are installed, so the answer is 3. From 2
// in {true, false, true, true} the search reaches the end and gives 0 without looking at the front
// again, although record 1 is free. So 0 does not promise an app that is missing from the phone,
// nor, with an empty list, that a record exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextPromotedApp,
    testing::Values(NextCase{"AfterRecordZero", {false, true, true, false}, 1, 3},
                    NextCase{"AfterTheLastWrapsToZero", {false, true, true, false}, 4, 0},
                    NextCase{"StartsAtItself", {false, true, true, false}, 3, 3},
                    NextCase{"EveryAppInstalled", {true, true, true, true}, 2, 0},
                    NextCase{"InstalledLastRecordRestartsAtZero", {false, false, true}, 2, 0},
                    NextCase{"NoneLeftToTheEndGivesZeroUnlooked", {true, false, true, true}, 2, 0},
                    NextCase{"NoList", {}, 1, 0}),
    [](const testing::TestParamInfo<NextCase>& info) { return info.param.name; });

TEST_F(Promotion, ShowDelayShowsItsSlotOneFrameLater)
{
    StartWithBundledList();
    // The main slot is up from the start and stays up after this call, as the check two lines on
    // shows.
    Ads().Hide(-1);
    Ads().ShowDelay(MyAds::_SHOW_MIDLE_RIGHT);
    EXPECT_FALSE(Ads().IsSlotVisible(MyAds::_SHOW_TOP_RIGHT));
    EXPECT_TRUE(Ads().IsSlotVisible(MyAds::_SHOW_MIDLE_MAIN)) << "not yet";
    Runner::Step(1);
    EXPECT_TRUE(Ads().IsSlotVisible(MyAds::_SHOW_MIDLE_RIGHT));
    EXPECT_FALSE(Ads().IsSlotVisible(MyAds::_SHOW_MIDLE_MAIN));
    // The valid slots are 0 to 2. No frame is stepped before the checks, so this hiding does not
    // wait as a normal ShowDelay does.
    Ads().ShowDelay(7);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(Ads().IsSlotVisible(i)) << "a slot outside the range hides every slot at once";
    }
}

TEST_F(Promotion, SlotTapOpensTheShownAppOnlineOnly)
{
    StartWithBundledList();
    Ads().Show(MyAds::_SHOW_MIDLE_MAIN);
    Press("Slot2");
    EXPECT_EQ(Application::LastOpenedUrl(), Ads().MyAdsClass[0]._link);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0], (AnalyticsEvent{"Myads", "CheckMyAds", "NATIVEskyhop"}));

    // Plants a different address as a marker: if it is still the last one after the offline tap,
    // the tap opened nothing.
    Application::OpenURL("https://elsewhere.example/");
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Press("Slot2");
    EXPECT_EQ(Application::LastOpenedUrl(), "https://elsewhere.example/");
    EXPECT_TRUE(ToastShows("Please connect network!"));
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(Promotion, LaunchingAnInstalledAppFromTheListViewStoresItsFlagUnderThePrefix)
{
    StartWithBundledList("com.example.wordgarden");
    // A list view: one child per record, each with a first child of its own.
    SceneObject* list = SceneObject::Create("List");
    // Rows are created in record order because a row's position in the list decides which record a
    // click means.
    for (const char* key : KEYS)
    {
        SceneObject* row = SceneObject::Create(key, &list->GetTransform());
        SceneObject::Create("Launch", &row->GetTransform());
    }
    Ads()._ListGame = list;
    // Clicking a row's first child launches the app, and only an installed app is launched and
    // flagged. Clicking the row itself, as done further down for record 3, opens the link instead.
    Ads().ClickListGame(&list->GetTransform().GetChild(2)->GetChild(0)->GetSceneObject());
    EXPECT_EQ(PhoneBridge::LastLaunchedApp(), "com.example.wordgarden");
    EXPECT_EQ(Prefs::GetInt("MyAds.Launched.wordgarden", 0), 1);
    // The bare key must stay unused, or a list could write to any entry it names.
    EXPECT_FALSE(Prefs::HasKey("wordgarden"));
    EXPECT_EQ(Ads().MyAdsClass[2]._StateSave, 1);

    Ads().ClickListGame(&list->GetTransform().GetChild(1)->GetChild(0)->GetSceneObject());
    EXPECT_FALSE(Prefs::HasKey("MyAds.Launched.blocktower")) << "not installed: nothing happens";

    Ads().ClickListGame(&list->GetTransform().GetChild(3)->GetSceneObject());
    EXPECT_EQ(Application::LastOpenedUrl(), Ads().MyAdsClass[3]._link);
    // A null object has to be tolerated; the test passes if the call returns.
    Ads().ClickListGame(nullptr);
}

// ---- The full-screen promotion ----

std::string CloseLabel()
{
    return InterMyAds::_current->_BtClose->GetText();
}

TEST_F(Promotion, CountdownLabelReadsThreeTwoOneZeroThenX)
{
    StartWithBundledList();
    FullScreen().ShowInterstitial();
    ASSERT_TRUE(FullScreen().IsShown());
    EXPECT_EQ(FullScreen()._name->GetText(), "Sky Hop");
    EXPECT_EQ(FullScreen()._iConGame->GetSprite(), Ads()._SpriteAdsGame[0]);
    EXPECT_EQ(CloseLabel(), "3");
    // The 3 lasts a single frame. After it come 2, then 1 at 1 s, 0 at 2 s and X at 3 s, so the
    // button stays locked for three seconds in all.
    Runner::Step(1);
    EXPECT_EQ(CloseLabel(), "2");
    Runner::RunFor(1.0f);
    EXPECT_EQ(CloseLabel(), "1");
    Runner::RunFor(1.0f);
    EXPECT_EQ(CloseLabel(), "0");
    EXPECT_FALSE(FullScreen()._isOkToClose);
    Runner::RunFor(1.0f);
    // One more frame, so that the check does not hang on the very frame in which the third second
    // ends.
    Runner::Step(1);
    EXPECT_EQ(CloseLabel(), "X");
    EXPECT_TRUE(FullScreen()._isOkToClose);
}

TEST_F(Promotion, CountdownRunsOnRealTimeOverAPausedGame)
{
    StartWithBundledList();
    // At scale 0 a wait on game time would never end, and the player could not close the panel. At
    // 2.5 s the press is still ignored; at 2.5 + 0.6 = 3.1 s it works.
    Time::SetTimeScale(0.0f);
    FullScreen().ShowInterstitial();
    Runner::RunFor(2.5f);
    Press("Close");
    EXPECT_TRUE(FullScreen().IsShown());
    EXPECT_EQ(CloseLabel(), "0");
    Runner::RunFor(0.6f);
    EXPECT_EQ(CloseLabel(), "X");
    Press("Close");
    EXPECT_FALSE(FullScreen().IsShown());
}

struct CloseCase
{
    float seconds;
    bool closes;
};

// Promotion already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second copy of that base.
class FullScreenClose : public Promotion, public testing::WithParamInterface<CloseCase>
{
};

TEST_P(FullScreenClose, CloseButtonWorksOnlyAfterTheCountdown)
{
    StartWithBundledList();
    FullScreen().ShowInterstitial();
    Runner::RunFor(GetParam().seconds);
    Press("Close");
    EXPECT_EQ(FullScreen().IsShown(), !GetParam().closes);
}

// The two times lie on either side of the 3 s at which the button unlocks.
INSTANTIATE_TEST_SUITE_P(Times, FullScreenClose,
                         testing::Values(CloseCase{2.5f, false}, CloseCase{3.1f, true}));

TEST_F(Promotion, PanelTapOpensTheAppDuringTheCountdown)
{
    StartWithBundledList();
    FullScreen().ShowInterstitial();
    Runner::RunFor(1.0f);
    Press("Panel");
    EXPECT_FALSE(FullScreen().IsShown());
    EXPECT_EQ(Application::LastOpenedUrl(), Ads().MyAdsClass[0]._link);
    // The prefix tells where the tap came from: INTERN for this panel, NATIVE for a slot, each
    // followed by the record's key.
    EXPECT_EQ(analytics->events.back(), (AnalyticsEvent{"Myads", "CheckMyAds", "INTERNskyhop"}));
}

TEST_F(Promotion, MissingIconShowsNothingAndTheNextCallMovesOn)
{
    StartWithBundledList();
    // Each call moves on to the next record even when it shows nothing: record 0 is used up here
    // without its icon, then come record 1, Block Tower, and record 2, Word Garden. Without that,
    // one missing icon would block the panel for good.
    Ads()._SpriteAdsGame[0] = nullptr;
    FullScreen().ShowInterstitial();
    EXPECT_FALSE(FullScreen().IsShown());
    FullScreen().ShowInterstitial();
    ASSERT_TRUE(FullScreen().IsShown());
    EXPECT_EQ(FullScreen()._name->GetText(), "Block Tower");
    // Shown again while up: the countdown restarts with the next app.
    Runner::RunFor(2.0f);
    FullScreen().ShowInterstitial();
    EXPECT_EQ(FullScreen()._name->GetText(), "Word Garden");
    EXPECT_EQ(CloseLabel(), "3");
}

TEST_F(Promotion, NoListNoFullScreenPromotion)
{
    StartAtHub();
    EXPECT_FALSE(FullScreen().CheckInsterstitialAvailable());
    // Called in spite of the negative answer above, to show that the method does its own check and
    // callers need not ask first.
    FullScreen().ShowInterstitial();
    EXPECT_FALSE(FullScreen().IsShown());
}

// ---- Start-up ----

TEST_F(Promotion, FirstStartNeverShowsItLaterStartsDo)
{
    for (const bool first : {true, false})
    {
        // The reset comes first in each pass; done later, it would undo the first-start flag and
        // the list source set below. Both have to be in place before ShellApp::Start(), which this
        // test calls itself because the start is what it examines.
        Testing::ResetAll();
        if (!first)
        {
            AdsAll::SetFirstimeToPlayGame(false);
        }
        Settings::Set(MyAds::LIST_SOURCE_KEY, MyAds::SOURCE_BUNDLED);
        ShellApp::RegisterScenes();
        ShellApp::Start();
        ASSERT_TRUE(Runner::RunUntil([] { return ActiveScene() == MainAll::MAIN_MENU_SCENE; }, 700));
        ASSERT_TRUE(MyAds::instance->IsListLoaded());
        EXPECT_EQ(InterMyAds::_current->IsShown(), !first) << (first ? "first start" : "later start");
        EXPECT_TRUE(MyAds::instance->IsSlotVisible(MyAds::_SHOW_MIDLE_MAIN));
    }
}

// ---- Remove ads by installing ----

RemoveAdsByInstallGame& Offer()
{
    return *RemoveAdsByInstallGame::_current;
}

TEST_F(Promotion, InstalledFirstAppRemovesFullScreenAdsForTheRun)
{
    // The offer concerns record 0 alone, so it is this package whose presence counts.
    StartWithBundledList("com.example.skyhop");
    Offer().Show();
    EXPECT_EQ(Offer()._IconGame->GetSprite(), Ads()._SpriteAdsGame[0]);
    Press("Check");
    EXPECT_TRUE(AdsAll::Instance->_removeFullScreenIn1Section);
    EXPECT_TRUE(ToastShows("Full screen Ads Removed!"));
    EXPECT_FALSE(Offer().GetSceneObject().IsActiveSelf());
    EXPECT_EQ(analytics->events.back(), (AnalyticsEvent{"RemoveAds", "State", "OKRemoveByInstall"}));
}

TEST_F(Promotion, FirstAppNotInstalledKeepsTheAds)
{
    StartWithBundledList();
    Offer().Show();
    Press("Check");
    EXPECT_FALSE(AdsAll::Instance->_removeFullScreenIn1Section);
    EXPECT_TRUE(ToastShows("You must installed this game!"));
    EXPECT_EQ(analytics->events.back(), (AnalyticsEvent{"RemoveAds", "State", "NotInstallGame"}));

    // The offer is still up after the failed check, so the player can go on to install. The event
    // carries the package name, not the key used by the slot and panel events.
    Press("Install");
    EXPECT_EQ(analytics->events.back(), (AnalyticsEvent{"RemoveAds", "State", "Entercom.example.skyhop"}));
    EXPECT_EQ(Application::LastOpenedUrl(), Ads().MyAdsClass[0]._link);

    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Press("Install");
    EXPECT_EQ(analytics->events.back(), (AnalyticsEvent{"RemoveAds", "State", "NoWifi"}));
    EXPECT_TRUE(ToastShows("Please connect network!"));
}

TEST_F(Promotion, RemoveAdsWithoutAListOnlyAsksForTheNetwork)
{
    StartAtHub();
    // Recorded after the start, so an empty list of events speaks for the offer alone.
    auto sink = RecordAnalytics();
    Offer().Show();
    Press("Check");
    EXPECT_TRUE(ToastShows("Please connect network!"));
    EXPECT_TRUE(sink->events.empty());
    EXPECT_FALSE(AdsAll::Instance->_removeFullScreenIn1Section);
}

TEST_F(Promotion, HubButtonsOpenTheOfferAndTheMakersPage)
{
    StartWithBundledList();
    Press(ShellScenes::NO_ADS_BUTTON);
    EXPECT_TRUE(Offer().GetSceneObject().IsActiveSelf());
    Offer().Close();
    Press(ShellScenes::MORE_GAMES_BUTTON);
    EXPECT_EQ(Application::LastOpenedUrl(), ServiceSettings::STORE_DEVELOPER_PAGE.Read());
}
} // namespace
