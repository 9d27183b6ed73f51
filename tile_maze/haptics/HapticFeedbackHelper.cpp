/*
 * Each Do method goes through Pulse, which checks the setting and the editor, then through
 * AnroidHapticFeedback, which creates the shared manager when there is none and lets it send the
 * pulse. Calling AnroidHapticFeedback directly skips both checks and the exception handling.
 */
#include "tile_maze/haptics/HapticFeedbackHelper.h"

#include <exception>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/services/PhoneBridge.h"
#include "tile_maze/account/PlayerAccount.h"

using namespace Platform;

namespace
{
int s_lastConstant = -1;
const ResetHook s_resetLast{[] { s_lastConstant = -1; }};
} // namespace

HapticFeedbackHelper::HapticFeedbackManager::HapticFeedbackManager()
{
    Log::Info(BRIDGE_LOG);
    // Execute compares against this value to recognise a light pulse; left at 0 it would equal
    // LONG_PRESS and go out as Medium.
    HapticFeedbackConstantsKey = VIRTUAL_KEY;
}

bool HapticFeedbackHelper::HapticFeedbackManager::Execute(Force force) const
{
    const int constant = force == Force::Light ? HapticFeedbackConstantsKey : HapticFeedbackMediumKey;
    // Recorded before the bridge call, so it holds the requested constant even if that call
    // throws.
    s_lastConstant = constant;
    PhoneBridge::PerformHaptic(constant == VIRTUAL_KEY ? HapticKind::Light : HapticKind::Medium);
    return true;
}

// Returns the owning pointer by reference so that the caller can fill it. The hook empties it, and
// the next pulse then builds a new manager.
std::unique_ptr<HapticFeedbackHelper::HapticFeedbackManager>& HapticFeedbackHelper::Manager()
{
    static std::unique_ptr<HapticFeedbackManager> s_manager;
    static const ResetHook s_reset{[] { s_manager.reset(); }};
    return s_manager;
}

void HapticFeedbackHelper::DoLight()
{
    Pulse(Force::Light);
}

void HapticFeedbackHelper::DoMedium()
{
    Pulse(Force::Medium);
}

void HapticFeedbackHelper::DoHeavy()
{
    // The heavy pulse is the medium one.
    Pulse(Force::Medium);
}

void HapticFeedbackHelper::Pulse(Force force)
{
    if (!SceneSingleton<PlayerAccount>::GetOrCreateInstance()->IsVibroOn().Value() || Application::IsEditor())
    {
        return;
    }
    try
    {
        AnroidHapticFeedback(force);
    }
    catch (const std::exception& error)
    {
        Log::Info(error.what());
    }
}

bool HapticFeedbackHelper::AnroidHapticFeedback(Force force)
{
    std::unique_ptr<HapticFeedbackManager>& manager = Manager();
    if (!manager)
    {
        manager = std::make_unique<HapticFeedbackManager>();
    }
    return manager->Execute(force);
}

int HapticFeedbackHelper::LastFeedbackConstant()
{
    return s_lastConstant;
}
