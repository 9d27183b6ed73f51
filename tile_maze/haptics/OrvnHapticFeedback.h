/*
 * Every haptic call, static or per object, ends in DoFallbackHapticNope, so callers can use the
 * whole interface without any vibration starting. The class holds no state of its own.
 */
#pragma once
// A haptics component that only says the platform has no such feedback.

#include "platform/core/Component.h"

class OrvnHapticFeedback : public Platform::Behaviour
{
public:
    static constexpr const char* NOT_SUPPORTED = "HapticFeedback is not support on this platform";

    enum class HapticForce
    {
        Light = 0,
        Medium = 1,
        Heavy = 2,
    };
    enum class NotificationType
    {
        Error = 0,
        Success = 1,
        Warning = 2,
    };

    OrvnHapticFeedback() = default;
    // Passes on the Behaviour part alone, as there are no fields here to copy.
    OrvnHapticFeedback(const OrvnHapticFeedback& other) : Behaviour(other) {}

    void DoNotificationHapticError() { DoFallbackHapticNope(); }
    void DoNotificationHapticSuccess() { DoFallbackHapticNope(); }
    void DoNotificationHapticWarning() { DoFallbackHapticNope(); }
    void DoSelectionHaptic() { DoFallbackHapticNope(); }
    void DoLightImapactHaptic() { DoFallbackHapticNope(); }
    void DoMediumImapactHaptic() { DoFallbackHapticNope(); }
    void DoHeavyImapactHaptic() { DoFallbackHapticNope(); }

    static void DoHaptic() { DoFallbackHapticNope(); }
    // The argument type selects the overload, but its value is ignored: Light and Heavy log the
    // same line.
    static void DoHaptic(HapticForce /*force*/) { DoFallbackHapticNope(); }
    static void DoHaptic(NotificationType /*type*/) { DoFallbackHapticNope(); }
    static void DoFallbackHapticNope();
};
