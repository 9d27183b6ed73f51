#pragma once
// Whether finger input is read at all, and finding a finger in this frame's touches.

#include "platform/input/Touch.h"

namespace UniButton
{

struct TouchUtility
{
    // Turns finger input off for the framework; nothing in the games sets it.
    static inline bool deactivateMultiTouch{false};

    // The runtime's multi-touch is on and the framework has not turned fingers off. When false,
    // only mouse buttons are read.
    static bool MultiTouchEnabled();
    // The first of this frame's touches with that finger id; false (and a default touch) when none.
    static bool TryGetTouchByFingerId(int fingerId, Platform::Touch& touch);
    // Reported and neither lifted nor taken away by the system.
    static bool IsDown(const Platform::Touch& touch);

    // Clears the statics (the test reset calls it).
    static void ResetStatics() { deactivateMultiTouch = false; }
};

} // namespace UniButton
