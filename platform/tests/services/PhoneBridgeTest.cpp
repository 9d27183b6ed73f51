/*
 * Covers phone features on a machine that is not a phone: haptic pulses, starting other apps and
 * moving to the background. Pulses and background requests are logged, counted and passed to a
 * front-end handler if one is set. Which apps count as installed is decided by a setting that
 * lists package names.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/PhoneBridge.h"

using namespace Platform;

TEST(PhoneBridgeTest, HapticPulsesAreLoggedCountedAndHandedOn)
{
    LogCapture log;
    std::vector<HapticKind> felt;
    PhoneBridge::SetHapticHandler([&](HapticKind kind) { felt.push_back(kind); });
    // Seven kinds once each and Light a second time, so the total of 8 and the 2 for Light show
    // that the kinds are counted apart.
    for (HapticKind kind : {HapticKind::Light, HapticKind::Medium, HapticKind::Heavy, HapticKind::Selection,
                            HapticKind::Success, HapticKind::Warning, HapticKind::Failure, HapticKind::Light})
    {
        PhoneBridge::PerformHaptic(kind);
    }
    EXPECT_EQ(PhoneBridge::HapticCount(), 8);
    EXPECT_EQ(PhoneBridge::HapticCount(HapticKind::Light), 2);
    EXPECT_EQ(PhoneBridge::HapticCount(HapticKind::Failure), 1);
    EXPECT_EQ(felt.size(), 8u);
    EXPECT_TRUE(log.Contains("Haptic feedback: heavy"));
}

TEST(PhoneBridgeTest, NoOtherAppIsInstalledOnADesktop)
{
    LogCapture log;
    EXPECT_FALSE(PhoneBridge::HasLaunchIntent("com.maker.othergame"));
    EXPECT_FALSE(PhoneBridge::LaunchApp("com.maker.othergame"));
    EXPECT_EQ(PhoneBridge::LastLaunchedApp(), "");
    EXPECT_TRUE(log.Contains("not installed"));
}

TEST(PhoneBridgeTest, PackagesListedInTheSettingCountAsInstalled)
{
    // The space after the comma must not become part of the second name.
    Settings::Set("phone.installed_packages", "com.a.one, com.a.two");
    EXPECT_TRUE(PhoneBridge::HasLaunchIntent("com.a.one"));
    EXPECT_TRUE(PhoneBridge::HasLaunchIntent("com.a.two"));
    // com.a is the beginning of both entries and an empty name is contained in any text, so names
    // have to match whole.
    EXPECT_FALSE(PhoneBridge::HasLaunchIntent("com.a"));
    EXPECT_FALSE(PhoneBridge::HasLaunchIntent(""));
    EXPECT_TRUE(PhoneBridge::LaunchApp("com.a.two"));
    EXPECT_EQ(PhoneBridge::LastLaunchedApp(), "com.a.two");
}

TEST(PhoneBridgeTest, MovingToTheBackgroundIsLoggedAndGoesToTheFrontEnd)
{
    LogCapture log;
    int minimised = 0;
    // Called before a handler is set: the request is still counted and logged, which is why the
    // count ends at 2 but minimised at 1.
    PhoneBridge::MoveTaskToBack();
    PhoneBridge::SetMoveTaskToBackHandler([&] { ++minimised; });
    PhoneBridge::MoveTaskToBack();
    EXPECT_EQ(PhoneBridge::MoveTaskToBackCount(), 2);
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(log.Count("background"), 2);
}
