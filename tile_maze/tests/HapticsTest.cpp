/*
 * Checks when a haptic request reaches the phone bridge and which constant it carries. The static
 * helper sends a pulse only with vibration on and outside the editor; the click component uses the
 * same bridge through a button, while the other haptics component just writes a log line. The
 * tests read the result from the bridge's counters, the last constant sent and the log.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/PhoneBridge.h"
#include "platform/ui/Button.h"
#include "tile_maze/account/PlayerAccount.h"
#include "tile_maze/haptics/HapticFeedbackHelper.h"
#include "tile_maze/haptics/OrvnHapticFeedback.h"
#include "tile_maze/haptics/UHapticOnClick.h"

using namespace Platform;

TEST(Haptics, StrengthsSendTheirFeedbackConstants)
{
    // The capture starts before the first pulse, because the bridge logs its creation then and
    // must do so once for all three calls.
    LogCapture log;
    HapticFeedbackHelper::DoLight();
    EXPECT_EQ(HapticFeedbackHelper::LastFeedbackConstant(), HapticFeedbackHelper::VIRTUAL_KEY);
    EXPECT_EQ(PhoneBridge::HapticCount(HapticKind::Light), 1);
    HapticFeedbackHelper::DoMedium();
    EXPECT_EQ(HapticFeedbackHelper::LastFeedbackConstant(), 0);
    // Heavy has no kind of its own here: it sends the constant 0 like medium and is counted as
    // Medium, hence the 2 below.
    HapticFeedbackHelper::DoHeavy();
    EXPECT_EQ(HapticFeedbackHelper::LastFeedbackConstant(), 0);
    EXPECT_EQ(PhoneBridge::HapticCount(HapticKind::Medium), 2);
    EXPECT_EQ(log.Count("Android haptic"), 1) << "the bridge is made once";
}

TEST(Haptics, NothingWithVibrationOffOrInTheEditor)
{
    SceneSingleton<PlayerAccount>::GetOrCreateInstance()->IsVibroOn().SetValue(false);
    LogCapture log;
    HapticFeedbackHelper::DoLight();
    HapticFeedbackHelper::DoMedium();
    HapticFeedbackHelper::DoHeavy();
    EXPECT_EQ(PhoneBridge::HapticCount(), 0);
    // The value -1 means that nothing has been sent yet. It differs from 0, which medium and heavy
    // really send.
    EXPECT_EQ(HapticFeedbackHelper::LastFeedbackConstant(), -1);
    EXPECT_FALSE(log.Contains("Android haptic")) << "no bridge is made";

    // Vibration is turned back on so that the editor platform alone can be what stops this pulse.
    SceneSingleton<PlayerAccount>::GetOrCreateInstance()->IsVibroOn().SetValue(true);
    Application::SetPlatform(RuntimePlatform::Editor);
    HapticFeedbackHelper::DoLight();
    EXPECT_EQ(PhoneBridge::HapticCount(), 0);
}

TEST(Haptics, ButtonsPulseOnClickAndAMissingButtonIsReported)
{
    SceneObject* object = SceneObject::Create("Settings");
    // The button has to be on the object before the click component is added, since a missing
    // button is reported as soon as the component is added.
    UI::Button* button = object->AddComponent<UI::Button>();
    object->AddComponent<UHapticOnClick>();
    button->Press();
    EXPECT_EQ(PhoneBridge::HapticCount(HapticKind::Light), 1);

    LogCapture log;
    SceneObject::Create("Plain")->AddComponent<UHapticOnClick>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing Button script on Plain"));
}

TEST(Haptics, TheSecondHapticsComponentOnlyLogs)
{
    OrvnHapticFeedback* haptics = SceneObject::Create("Haptics")->AddComponent<OrvnHapticFeedback>();
    LogCapture log;
    // One call goes through the instance and one through the static method. Each must log the
    // line, and neither may reach the bridge.
    haptics->DoHeavyImapactHaptic();
    OrvnHapticFeedback::DoHaptic(OrvnHapticFeedback::HapticForce::Medium);
    EXPECT_EQ(log.Count("HapticFeedback is not support on this platform"), 2);
    EXPECT_EQ(PhoneBridge::HapticCount(), 0);
}
