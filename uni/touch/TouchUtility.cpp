/*
 * Combines the platform's multi-touch setting with the framework's own switch, and searches the
 * current touches by finger id.
 */
#include "uni/touch/TouchUtility.h"

#include "platform/core/ResetHook.h"
#include "platform/input/Input.h"

namespace UniButton
{

bool TouchUtility::MultiTouchEnabled()
{
    // Built once, on the first call, so later calls do not register the reset again.
    static const Platform::ResetHook s_resetRegistered{&TouchUtility::ResetStatics};
    return Platform::Input::MultiTouchEnabled() && !deactivateMultiTouch;
}

bool TouchUtility::TryGetTouchByFingerId(int fingerId, Platform::Touch& touch)
{
    for (const Platform::Touch& candidate : Platform::Input::Touches())
    {
        if (candidate.fingerId == fingerId)
        {
            touch = candidate;
            return true;
        }
    }
    touch = Platform::Touch{};
    return false;
}

bool TouchUtility::IsDown(const Platform::Touch& touch)
{
    return touch.phase != Platform::TouchPhase::Ended && touch.phase != Platform::TouchPhase::Canceled;
}

} // namespace UniButton
