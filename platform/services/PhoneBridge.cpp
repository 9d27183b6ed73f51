/*
 * Simulates the phone's system by recording requests in one shared BridgeState and passing haptics
 * and moves to the background on to handlers the front end may install. Each such request is
 * counted and logged before its handler runs, so the counts are right even without a handler.
 * Launching starts no program: it checks the package against the settings and remembers its id.
 */
#include "platform/services/PhoneBridge.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/services/ServiceSettings.h"

namespace Platform
{

namespace
{
// In the order of HapticKind.
constexpr const char* HAPTIC_NAMES[] = {"light",   "medium",  "heavy",  "selection",
                                        "success", "warning", "failure"};
// Taken from the name table, so the counters and range checks follow its length; a new HapticKind
// needs a name there.
constexpr std::size_t HAPTIC_KINDS = std::size(HAPTIC_NAMES);

struct BridgeState
{
    std::array<int, HAPTIC_KINDS> haptics{};
    std::function<void(HapticKind)> hapticHandler;
    std::string lastLaunched;
    int movesToBack{0};
    std::function<void()> moveToBackHandler;
};

// The hook's lambda assigns a fresh state, which drops the installed handlers along with the
// counts and the last launched id.
BridgeState& B()
{
    static BridgeState s_state;
    static const ResetHook s_hooked{[] { s_state = BridgeState{}; }};
    return s_state;
}

// Walks a comma-separated list and compares whole items without their surrounding spaces. In
// "com.a, com.b" the second item is cut as " com.b" and trimmed to "com.b", which does not match
// "com.bc".
bool IsListed(std::string_view list, std::string_view packageId)
{
    while (!list.empty())
    {
        const std::size_t comma = list.find(',');
        // Without a comma the count is npos, so the item is the whole rest of the list.
        std::string_view item = list.substr(0, comma);
        while (!item.empty() && item.front() == ' ')
        {
            item.remove_prefix(1);
        }
        while (!item.empty() && item.back() == ' ')
        {
            item.remove_suffix(1);
        }
        if (!item.empty() && item == packageId)
        {
            return true;
        }
        // After the last item the list becomes empty, which ends the loop.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
}
} // namespace

const char* ToString(HapticKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < HAPTIC_KINDS ? HAPTIC_NAMES[index] : "unknown";
}

void PhoneBridge::PerformHaptic(HapticKind kind)
{
    BridgeState& b = B();
    // A negative value cast into the enum becomes a huge index, so one upper bound check covers
    // both ends.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= HAPTIC_KINDS)
    {
        return;
    }
    ++b.haptics[index];
    Log::Info(std::string("Haptic feedback: ") + ToString(kind));
    if (b.hapticHandler)
    {
        b.hapticHandler(kind);
    }
}

int PhoneBridge::HapticCount(HapticKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < HAPTIC_KINDS ? B().haptics[index] : 0;
}

int PhoneBridge::HapticCount()
{
    int total = 0;
    for (int n : B().haptics)
    {
        total += n;
    }
    return total;
}

void PhoneBridge::SetHapticHandler(std::function<void(HapticKind)> handler)
{
    B().hapticHandler = std::move(handler);
}

bool PhoneBridge::HasLaunchIntent(std::string_view packageId)
{
    return !packageId.empty() && IsListed(ServiceSettings::INSTALLED_PACKAGES.Read(), packageId);
}

bool PhoneBridge::LaunchApp(std::string_view packageId)
{
    if (!HasLaunchIntent(packageId))
    {
        Log::Info("No launch intent for " + std::string(packageId) + ": it is not installed.");
        return false;
    }
    B().lastLaunched = std::string(packageId);
    Log::Info("Launching " + B().lastLaunched);
    return true;
}

const std::string& PhoneBridge::LastLaunchedApp()
{
    // A reference into the shared state: it shows later launches too, and is empty until the first
    // one.
    return B().lastLaunched;
}

void PhoneBridge::MoveTaskToBack()
{
    BridgeState& b = B();
    ++b.movesToBack;
    Log::Info("Moving the app to the background.");
    if (b.moveToBackHandler)
    {
        b.moveToBackHandler();
    }
}

int PhoneBridge::MoveTaskToBackCount()
{
    return B().movesToBack;
}

void PhoneBridge::SetMoveTaskToBackHandler(std::function<void()> handler)
{
    B().moveToBackHandler = std::move(handler);
}

} // namespace Platform
