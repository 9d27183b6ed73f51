#pragma once
// A fixture for the ads facade and its adapter: the shell started at the hub over the simulated
// network (loads settle on the next frame), analytics recorded, the log on, and a wall clock the
// test moves by hand.

#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/Settings.h"
#include "platform/core/WallClock.h"
#include "platform/services/AdSimulator.h"
#include "platform/services/ServiceSettings.h"
#include "shell/AdsAll.h"
#include "shell/AdsNetworkAdapter.h"
#include "shell/MyAds.h"
#include "shell/tests/ShellTesting.h"

class AdsFixture : public testing::Test
{
protected:
    // The clock reads this fixture's `now`; nothing may read it once the fixture is gone.
    ~AdsFixture() override { Platform::WallClock::SetSource(nullptr); }

    // Every load fills unless `fill` is false.
    void StartShell(bool fill = true)
    {
        Platform::Settings::Set(Platform::ServiceSettings::ADS_LOAD_DELAY_SECONDS.key, "0");
        Platform::Settings::Set(Platform::ServiceSettings::ADS_VIDEO_SECONDS.key, "1");
        Platform::Settings::Set(Platform::ServiceSettings::ADS_FILL.key, fill ? "1" : "0");
        ShellTesting::StartAtHub();
        analytics = ShellTesting::RecordAnalytics();
        Platform::WallClock::SetSource([this] { return now; });
    }

    void Advance(float seconds)
    {
        now += std::chrono::duration_cast<AdsAll::TimePoint::duration>(std::chrono::duration<float>(seconds));
    }

    static AdsAll& Ads() { return *AdsAll::Instance; }
    static AdsNetworkAdapter& Adapter() { return *AdsNetworkAdapter::Instance; }

    // Asks for an interstitial and runs the frame in which it loads.
    static void LoadInterstitial()
    {
        Adapter().RequestInterstitial();
        Platform::Runner::Step(1);
        ASSERT_TRUE(Adapter().CheckInsterstitialAvailable());
    }

    // The promotion list shipped with the assets, loaded now.
    static void LoadBundledPromotion()
    {
        Platform::Settings::Set(MyAds::LIST_SOURCE_KEY, MyAds::SOURCE_BUNDLED);
        MyAds::instance->InitAds();
        Platform::Runner::Step(1);
        ASSERT_TRUE(MyAds::instance->IsListLoaded());
    }

    std::shared_ptr<Platform::RecordingAnalyticsSink> analytics;
    AdsAll::TimePoint now{std::chrono::hours(24 * 365 * 50)};
};
