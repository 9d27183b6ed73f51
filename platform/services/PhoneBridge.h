#pragma once
// What the phone's system offers the app: haptic pulses, launching another installed app and
// sending this one to the background. On a desktop no other app is installed and the pulses are
// only logged; the front end maps moving to the background onto minimising the window.

#include <functional>
#include <string>
#include <string_view>

namespace Platform
{

enum class HapticKind
{
    Light,
    Medium,
    Heavy,
    Selection,
    Success,
    Warning,
    Failure,
};

class PhoneBridge
{
public:
    static void PerformHaptic(HapticKind kind);
    static int HapticCount(HapticKind kind);
    static int HapticCount();
    // Where a real pulse goes (a device front end); without one the pulse is only logged.
    static void SetHapticHandler(std::function<void(HapticKind)> handler);

    // Whether the system has a launch intent for the package: only packages listed in the
    // phone.installed_packages setting (none by default).
    static bool HasLaunchIntent(std::string_view packageId);
    // Starts the package's app; false (logged) when it is not installed.
    static bool LaunchApp(std::string_view packageId);
    static const std::string& LastLaunchedApp();

    // Sends the app to the background; it keeps running.
    static void MoveTaskToBack();
    static int MoveTaskToBackCount();
    // The front end minimises its window here.
    static void SetMoveTaskToBackHandler(std::function<void()> handler);
};

const char* ToString(HapticKind kind);

} // namespace Platform
