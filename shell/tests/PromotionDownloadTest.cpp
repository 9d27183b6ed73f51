/*
 * Fetches the promotion list and its icons from a real HTTPS server on the loopback address and
 * checks how the shell copes with slow, failing, malformed and replaced answers. A test routes its
 * answers, starts the shell and steps frames until a condition holds. Two clocks run side by side:
 * retries follow game time, which moves only with stepped frames, while the server and the
 * transfers follow real time, and the stepping helpers differ in how they tie the two together.
 * Settings and routes have to be in place before the shell starts, because start-up sends the
 * first list request.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include <unistd.h>

#include "platform/core/Prefs.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Sprite.h"
#include "platform/services/ServiceSettings.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/ui/Image.h"
#include "shell/AdsAll.h"
#include "shell/InterMyAds.h"
#include "shell/MyAds.h"
#include "shell/PromotionList.h"
#include "shell/tests/ShellTesting.h"

using namespace Platform;
using Platform::Testing::LoopbackResponse;
using Platform::Testing::LoopbackServer;

namespace
{
// Repeated inside LIST_PATH, so the two must change together or the route no longer matches the
// address that MyAds builds.
constexpr const char* TOKEN = "abc123def456ghi";
constexpr const char* LIST_PATH = "/s/abc123def456ghi/Fernhollow.txt";
// A 1 x 1 picture, told apart from the 128 x 128 icons by its size.
const std::string TINY_PNG{
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
    "\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\xcf\xc0\xf0\x1f\x00\x05\x00\x01\xff\x89\x99\x3d\x1d\x00\x00\x00\x00\x49\x45\x4e\x44"
    "\xae\x42\x60\x82",
    70};

// Read in binary mode to keep the bytes unchanged. A missing file gives an empty string, not an
// error, and would show up later as an icon that never loads.
std::string AssetBytes(const std::string& name)
{
    std::ifstream in(std::string(HUB_ASSET_ROOT) + "/promotion/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The promotion list fetched from a loopback HTTPS server that stands in for the file host.
class PromotionDownload : public testing::Test
{
protected:
    void SetUp() override
    {
        // A server of its own for each test, so its request counts are the test's alone.
        s_server = std::make_unique<LoopbackServer>(LoopbackServer::Scheme::Https);
        // A fatal failure here also keeps the test body from running without a server.
        ASSERT_TRUE(s_server->Start()) << s_server->LastError();
        // Names the server's own certificate as trusted, so the HTTPS connection can be verified
        // against it.
        Settings::Set("web.trusted_certificates_file", s_server->CertificateFile());
        // Real seconds, and longer than the 15 that StepUntil waits by default.
        Settings::Set("web.timeout_seconds", "20");
        Settings::Set(ServiceSettings::PROMOTION_LIST_HOST.key, s_server->Url(""));
        Settings::Set(ServiceSettings::PROMOTION_SHARE_TOKEN.key, TOKEN);
        Settings::Set(MyAds::LIST_SOURCE_KEY, MyAds::SOURCE_REMOTE);
    }

    static std::string IconUrl(const std::string& name) { return s_server->Url("/icons/" + name); }

    // One list entry of eight comma-separated fields after a line break. Record("skyhop",
    // "skyhop.png") gives the key skyhop, the name "App skyhop" and the package
    // com.example.skyhop. Callers put '*' between entries and a header before the first one. The
    // icon is a separate argument so that several entries can share a picture.
    static std::string Record(const std::string& key, const std::string& icon)
    {
        return "\n1," + key + ",App " + key +
               ",https://store.example.com/store/apps/details?id=com.example." + key + ",com.example." + key +
               ",1," + IconUrl(icon) + ",About " + key;
    }

    // The delay is in real seconds, whatever pace the test gives to game time.
    static void ServeIcon(const std::string& name, std::string bytes, float delaySeconds = 0.0f)
    {
        s_server->Route("/icons/" + name,
                        {.body = std::move(bytes), .contentType = "image/png", .delaySeconds = delaySeconds});
    }

    // Frames of 1/60 s with a little real time between them for the server, until `done` holds.
    static bool StepUntil(const std::function<bool()>& done, float realSeconds = 15.0f)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(realSeconds);
        // The condition comes first, so one that already holds returns true without stepping a
        // frame. It is evaluated once per pass, which lets callers take measurements inside it.
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                return false;
            }
            Runner::Step(1);
            // A frame adds about 17 ms of game time for roughly 1 ms of sleep, so game time can
            // run far ahead of the server here.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // About `seconds` of game time, the server answering meanwhile.
    static void StepGameSeconds(float seconds)
    {
        // The result is dropped: after 60 real seconds this returns even if the game time has not
        // been reached.
        const float until = Time::GameTime() + seconds;
        StepUntil([until] { return Time::GameTime() >= until; }, 60.0f);
    }

    static MyAds& Ads() { return *MyAds::instance; }

    void TearDown() override { s_server.reset(); }

    // Static, so the static helpers and the lambdas without captures can reach it.
    static inline std::unique_ptr<LoopbackServer> s_server;
};

TEST_F(PromotionDownload, ListAndIconsAreDownloadedAndShown)
{
    s_server->Route(LIST_PATH, {.body = "header*" + Record("skyhop", "skyhop.png") + "*" +
                                        Record("blocktower", "blocktower.png=s144")});
    ServeIcon("skyhop.png", AssetBytes("skyhop.png"));
    // The list says =s144 while the route says =s256: the size suffix is rewritten before the
    // download. Without that the request would miss the route and icon 1 would never arrive.
    ServeIcon("blocktower.png=s256", AssetBytes("blocktower.png"));
    ShellTesting::StartAtHub();
    // The slot is asked for before the list has arrived, so it has to be filled in afterwards.
    Ads().Show(MyAds::_SHOW_MIDLE_MAIN);
    ASSERT_TRUE(StepUntil([] { return Ads().IsListLoaded() && Ads().HasIcon(0) && Ads().HasIcon(1); }));
    EXPECT_EQ(Ads()._numberAds, 2);
    EXPECT_EQ(Ads().url, s_server->Url(LIST_PATH));
    EXPECT_EQ(Ads()._SpriteAdsGame[0]->Texture()->Width(), 128);
    EXPECT_TRUE(Ads().IsSlotVisible(MyAds::_SHOW_MIDLE_MAIN));
    SceneObject* slot = Ads()._WERE_APP_APPEAR[MyAds::_SHOW_MIDLE_MAIN].Get();
    // The picture is on the slot's first child, and it must be the same sprite object that MyAds
    // holds.
    EXPECT_EQ(slot->GetTransform().GetChild(0)->GetSceneObject().GetComponent<UI::Image>()->GetSprite(),
              Ads()._SpriteAdsGame[0]);
    EXPECT_EQ(s_server->RequestCount(LIST_PATH), 1);
    EXPECT_TRUE(InterMyAds::_current->CheckInsterstitialAvailable());
}

struct FailureCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Nothing routed: the server answers 404.
    bool routed;
    // Ignored when `routed` is false.
    LoopbackResponse response;
};

// Adds only the parameter interface, because PromotionDownload already derives from testing::Test.
class PromotionListFailure : public PromotionDownload, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(PromotionListFailure, RetriesOnItsTimerWhileAShownSlotKeepsItsPlaceholder)
{
    if (GetParam().routed)
    {
        s_server->Route(LIST_PATH, GetParam().response);
    }
    ShellTesting::StartAtHub();
    Ads().Show(MyAds::_SHOW_MIDLE_MAIN);
    int mostDownloads = 0;
    const auto watch = [&]
    {
        mostDownloads = std::max(mostDownloads, WebRequest::ActiveCount());
        // Three requests mean the first fetch and two retries, which at 10 s apart cannot happen
        // before 20 s of game time.
        return s_server->RequestCount(LIST_PATH) >= 3;
    };
    ASSERT_TRUE(StepUntil(watch, 30.0f));
    EXPECT_GE(Time::GameTime(), 20.0f) << "a new download every 10 s";
    EXPECT_LE(mostDownloads, 1) << "one list download at a time";
    EXPECT_FALSE(Ads().IsListLoaded());
    for (int i = 0; i < Ads().SlotCount(); ++i)
    {
        EXPECT_EQ(Ads().IsSlotVisible(i), i == MyAds::_SHOW_MIDLE_MAIN) << "slot " << i;
    }
    EXPECT_FALSE(InterMyAds::_current->CheckInsterstitialAvailable());
}

TEST_F(PromotionDownload, AListThatFailedIsFetchedAgainEveryTenSeconds)
{
    ShellTesting::StartAtHub(); // nothing routed: every fetch fails at once
    // Frames without game time, real time passing: whatever was sent gets its answer.
    const auto settle = []
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until)
        {
            // A frame of zero length lets answers be handled without bringing the next retry
            // closer.
            Runner::Step(1, 0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    const struct
    {
        float gameSeconds;
        // Each retry is bracketed by 0.2 s, or 12 frames, on either side: one fetch at 9.8 s, two
        // at 10.2 s.
        int fetches;
    } checks[] = {{9.8f, 1}, {10.2f, 2}, {19.8f, 2}, {20.2f, 3}};
    for (const auto& check : checks)
    {
        StepUntil([&] { return Time::GameTime() >= check.gameSeconds; }, 30.0f);
        // The count is the server's, so a request just sent needs real time to reach it.
        settle();
        EXPECT_EQ(s_server->RequestCount(LIST_PATH), check.fetches) << "at " << check.gameSeconds << " s";
    }
}

// A 404, a body that is no list, and two records that are turned down, one for a key with a path
// in it and one for a link that is not https. With no entry left, the last counts as not loaded,
// just like the others.
INSTANTIATE_TEST_SUITE_P(
    Lists, PromotionListFailure,
    testing::Values(
        FailureCase{"NotFound", false, {}},
        FailureCase{"Garbage", true, {.body = std::string("\x01\x02 no list here\xff*,*,,,", 20)}},
        FailureCase{"OnlyUnsafeRecords",
                    true,
                    {.body = "h*1,../prefs,N,https://a.example,com.example.a,1,https://a.example/i,d"
                             "*1,b,N,javascript:run(),com.example.b,1,https://a.example/i,d"}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Game time runs this many times faster than real time in the paced tests below, so a server that
// answers after d real seconds takes d x 20 seconds of game time.
constexpr float PACE = 20.0f;

// Frames paced on the real time between them; false when `realSeconds` pass first.
bool StepPaced(const std::function<bool()>& done, float realSeconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<float>(realSeconds);
    auto last = Clock::now();
    while (!done())
    {
        if (Clock::now() > deadline)
        {
            return false;
        }
        // Sleeping before the clock is read puts the pause into the frame: 2 ms become at least 40
        // ms of game time.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto now = Clock::now();
        Runner::Step(1, std::chrono::duration<float>(now - last).count() * PACE);
        // `last` is the moment before the step, so time spent inside the step counts towards the
        // next frame and none is lost.
        last = now;
    }
    return true;
}

struct SlowListCase
{
    const char* name;
    // Game seconds the list takes to arrive.
    float seconds;
};

class SlowPromotionList : public PromotionDownload, public testing::WithParamInterface<SlowListCase>
{
};

// At this pace 10.5 game seconds are a delay of 0.525 real seconds and 25 are 1.25. The first case
// passes one retry and the second passes two, at 10 s and 20 s, yet the server must see a single
// request.
TEST_P(SlowPromotionList, ArrivesThroughTheTenSecondRetryWithOneTransfer)
{
    s_server->Route(
        LIST_PATH, {.body = "h*" + Record("slowapp", "slow.png"), .delaySeconds = GetParam().seconds / PACE});
    ShellTesting::StartAtHub();
    int mostDownloads = 0;
    ASSERT_TRUE(StepPaced(
        [&]
        {
            mostDownloads = std::max(mostDownloads, WebRequest::ActiveCount());
            return Ads().IsListLoaded();
        },
        10.0f))
        << "the retry must not cancel a download that is still on its way";
    EXPECT_GT(Time::GameTime(), 10.0f) << "the list came after the first retry was due";
    EXPECT_EQ(s_server->RequestCount(LIST_PATH), 1);
    EXPECT_LE(mostDownloads, 1);
    EXPECT_EQ(Ads().MyAdsClass[0]._dbName, "slowapp");
}

INSTANTIATE_TEST_SUITE_P(Lists, SlowPromotionList,
                         testing::Values(SlowListCase{"TenAndAHalfSeconds", 10.5f},
                                         SlowListCase{"TwentyFiveSeconds", 25.0f}),
                         [](const testing::TestParamInfo<SlowListCase>& info) { return info.param.name; });

TEST_F(PromotionDownload, StalledListIsWaitedForUntilTheTransferGivesUpThenFetchedAgain)
{
    // Two real seconds are 40 s of game time at this pace. The 30 s below take about 1.5 real
    // seconds, so the transfer is still open when they end.
    Settings::Set("web.timeout_seconds", "2");
    s_server->Route(LIST_PATH, {.body = "h*x", .delaySeconds = 60.0f});
    ShellTesting::StartAtHub();
    // 30 s of game time, three retries due, all within the transfer's 2 real seconds.
    ASSERT_TRUE(StepPaced([] { return Time::GameTime() >= 30.0f; }, 10.0f));
    EXPECT_EQ(s_server->RequestCount(LIST_PATH), 1);
    ASSERT_TRUE(StepPaced([] { return s_server->RequestCount(LIST_PATH) >= 2; }, 10.0f))
        << "once the stalled transfer has failed, the next retry fetches again";
    EXPECT_LE(WebRequest::ActiveCount(), 1);
    EXPECT_FALSE(Ads().IsListLoaded());
}

TEST_F(PromotionDownload, NoPreferenceKeyOutsideThePrefixIsEverWritten)
{
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::string path = ::testing::TempDir() + "promotion_prefs_" + std::to_string(::getpid()) + ".db";
    std::remove(path.c_str());
    ASSERT_TRUE(Prefs::OpenFile(path));
    // Keys that name other entries of the store, and ones that try to leave it.
    const std::string list =
        "h*" + Record("FIRSTTIMETOPLAYZZZ", "a.png") + "*" +
        Record("AdsManager_FirstInterstitial8", "a.png") +
        "*\n1,../escape,N,https://s.example/x,com.example.escape,1," + IconUrl("a.png") + ",d" +
        "*\n1,key.with.dots,N,https://s.example/x,com.example.dots,1," + IconUrl("a.png") + ",d" +
        "*\n1,ok_key,N,https://s.example/x,com.example.ok_key,1," + IconUrl("a.png") + ",d";
    s_server->Route(LIST_PATH, {.body = list});
    ServeIcon("a.png", AssetBytes("skyhop.png"));
    // All five packages count as installed, so whichever entries survive, CheckAppInstall has a
    // flag to write for them.
    Settings::Set(
        ServiceSettings::INSTALLED_PACKAGES.key,
        "com.example.FIRSTTIMETOPLAYZZZ,com.example.AdsManager_FirstInterstitial8,com.example.escape,"
        "com.example.dots,com.example.ok_key");
    ShellTesting::StartAtHub();
    ASSERT_TRUE(StepUntil([] { return Ads().IsListLoaded(); }));
    // Of the five entries, the keys with ../ and with dots are dropped. The two named after other
    // preferences stay, since the prefix keeps their flags apart.
    ASSERT_EQ(Ads()._numberAds, 3);
    for (int i = 0; i < Ads()._numberAds; ++i)
    {
        Ads().CheckAppInstall(i);
    }
    // Written out first, because the check below reads the file through a connection of its own.
    Prefs::Save();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* keys = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &keys, nullptr), SQLITE_OK);
    int written = 0;
    while (sqlite3_step(keys) == SQLITE_ROW)
    {
        // Copied into a string at once: SQLite may free the text on the next step.
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(keys, 0));
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(key.rfind(PromotionList::FLAG_KEY_PREFIX, 0), 0u) << key;
        ++written;
    }
    // Before the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(keys);
    sqlite3_close(db);
    // An empty table would pass the loop without checking anything; this count rules that out.
    EXPECT_EQ(written, 3);
    // Moves the store back to memory before the file is deleted, so later tests do not write to
    // it.
    Prefs::UseMemory();
    std::remove(path.c_str());
}

TEST_F(PromotionDownload, IconsOfAnOlderListAreDropped)
{
    s_server->Route(LIST_PATH, {.body = "h*" + Record("olda", "old.png")});
    // Held back for 1.5 real seconds, long enough for the newer list to take over first.
    ServeIcon("old.png", TINY_PNG, 1.5f);
    ShellTesting::StartAtHub();
    ASSERT_TRUE(StepUntil([] { return Ads().IsListLoaded(); }));
    ASSERT_FALSE(Ads().HasIcon(0));

    // A newer list replaces it while the old icon is still on its way.
    s_server->Route(LIST_PATH, {.body = "h*" + Record("newb", "new.png")});
    ServeIcon("new.png", AssetBytes("skyhop.png"));
    Ads().InitAds();
    ASSERT_TRUE(StepUntil([] { return Ads().MyAdsClass[0]._dbName == "newb" && Ads().HasIcon(0); }));
    // Waits 2.5 s, past the 1.5 s delay of the old icon, so its answer has had time to come in
    // before the picture is checked.
    const auto waitOut = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
    StepUntil([&] { return std::chrono::steady_clock::now() > waitOut; });
    // Shows that the old icon really was requested; otherwise there would have been nothing to
    // drop.
    EXPECT_GE(s_server->RequestCount("/icons/old.png"), 1);
    ASSERT_TRUE(Ads().HasIcon(0));
    // The old picture is 1 pixel wide and the new one 128, so the width tells which of them
    // landed.
    EXPECT_EQ(Ads()._SpriteAdsGame[0]->Texture()->Width(), 128) << "the old list's icon did not land";
}

// An icon host that never answers: every 2 s check used to start another download of each missing
// icon while the last was still on its way, until the process ran out of sockets.
TEST_F(PromotionDownload, AStallingIconHostHoldsOneDownloadPerIconAndAFewTransfers)
{
    constexpr int RECORDS = 60;
    // Long enough that no download gives up within the test, however slow the machine.
    Settings::Set("web.timeout_seconds", "300");
    std::string list = "h";
    for (int i = 0; i < RECORDS; ++i)
    {
        const std::string key = "app" + std::to_string(i);
        list += "*" + Record(key, key + ".png");
        ServeIcon(key + ".png", TINY_PNG, 60.0f);
    }
    s_server->Route(LIST_PATH, {.body = list});
    ShellTesting::StartAtHub();
    ASSERT_TRUE(StepUntil([] { return Ads().IsListLoaded(); }));
    int mostRequests = 0;
    int mostTransfers = 0;
    // Ten seconds of game time cover about five of the 2 s icon checks, enough for repeated
    // downloads to add up.
    const float until = Time::GameTime() + 10.0f;
    StepUntil(
        [&]
        {
            mostRequests = std::max(mostRequests, WebRequest::ActiveCount());
            // ActiveCount includes requests still waiting for their turn, RunningCount only those
            // being transferred: 60 may be active while no more than 8 run.
            mostTransfers = std::max(mostTransfers, WebRequest::RunningCount());
            return Time::GameTime() >= until;
        },
        60.0f);
    EXPECT_LE(mostRequests, RECORDS);
    EXPECT_LE(mostTransfers, 8);
    EXPECT_EQ(WebRequest::ActiveCount(), RECORDS) << "each missing icon keeps its one download";
    for (int i = 0; i < RECORDS; ++i)
    {
        // At most one, not exactly one: an icon still waiting behind the stalled transfers has not
        // reached the server.
        EXPECT_LE(s_server->RequestCount("/icons/app" + std::to_string(i) + ".png"), 1) << i;
    }
}

TEST_F(PromotionDownload, FailingIconIsRetriedAtEveryCheckWithTheInstallTestAgain)
{
    s_server->Route(LIST_PATH, {.body = "h*" + Record("gone", "gone.png")});
    Settings::Set(ServiceSettings::INSTALLED_PACKAGES.key, "com.example.gone");
    // Recording starts before the shell, so events from the first check are counted as well.
    auto analytics = ShellTesting::RecordAnalytics();
    ShellTesting::StartAtHub();
    ASSERT_TRUE(StepUntil([] { return Ads().IsListLoaded(); }));
    // Checks come every 2 s, so 6.5 s leave room for those at 2, 4 and 6 s, the three expected
    // below.
    StepGameSeconds(6.5f);
    EXPECT_FALSE(Ads().HasIcon(0));
    EXPECT_GE(s_server->RequestCount("/icons/gone.png"), 3);
    const AnalyticsEvent installed{"Myads", "CheckMyAds", "OKgone"};
    // An event for each check shows that the install test is repeated with the download, not just
    // the download.
    EXPECT_GE(std::count(analytics->events.begin(), analytics->events.end(), installed), 3);
    // The list counts as available to the full-screen promotion, which still shows nothing.
    EXPECT_TRUE(InterMyAds::_current->CheckInsterstitialAvailable());
    InterMyAds::_current->ShowInterstitial();
    EXPECT_FALSE(InterMyAds::_current->IsShown());
}

TEST_F(PromotionDownload, UnfinishedListAtTheEndOfStartUpShowsNothingAndTheHubFollows)
{
    AdsAll::SetFirstimeToPlayGame(false);
    // Twice as long as the wait below allows, so the list cannot arrive during start-up.
    s_server->Route(LIST_PATH, {.body = "h*x", .delaySeconds = 60.0f});
    ShellApp::RegisterScenes();
    // Goes through the app's own start instead of StartAtHub, since what happens on the way to the
    // hub is the point here.
    ShellApp::Start();
    ASSERT_TRUE(StepUntil([] { return ShellTesting::ActiveScene() == MainAll::MAIN_MENU_SCENE; }, 30.0f));
    EXPECT_FALSE(InterMyAds::_current->IsShown());
}

TEST_F(PromotionDownload, AListAddressNotMadeOfHttpsAndAShareTokenIsNotFetched)
{
    // Replaces the token from SetUp with one that would change the path of the address.
    Settings::Set(ServiceSettings::PROMOTION_SHARE_TOKEN.key, "../../etc/passwd");
    ShellTesting::StartAtHub();
    StepGameSeconds(1.0f);
    // Looks at all requested paths, not only LIST_PATH, so a request to an altered address would
    // be noticed too.
    EXPECT_EQ(s_server->RequestedPaths().size(), 0u);
    EXPECT_FALSE(Ads().IsListLoaded());
    EXPECT_EQ(MyAds::ListUrl(), "");
}
} // namespace
