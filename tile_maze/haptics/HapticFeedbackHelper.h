#pragma once
// Short vibration pulses in three strengths through the phone's haptic feedback, only while the
// player's vibration setting is on and never in the editor. A failing bridge is logged and the
// game goes on without the pulse.

#include <memory>

class HapticFeedbackHelper
{
public:
    enum class Force
    {
        Light,
        Medium,
        Heavy,
    };

    // The phone's feedback constants: the virtual-key tap and the long press.
    static constexpr int VIRTUAL_KEY = 1;
    static constexpr int LONG_PRESS = 0;
    static constexpr const char* BRIDGE_LOG = "Android haptic";

    // The bridge to the phone's view, made on first use and kept.
    class HapticFeedbackManager
    {
    public:
        HapticFeedbackManager();
        bool Execute(Force force) const;

        int HapticFeedbackConstantsKey{0};
        // Never assigned, so the long press.
        int HapticFeedbackMediumKey{LONG_PRESS};
    };

    static void DoLight();
    static void DoMedium();
    static void DoHeavy();
    static bool AnroidHapticFeedback(Force force);

    // The feedback constant of the last pulse sent, -1 before any.
    static int LastFeedbackConstant();

private:
    static void Pulse(Force force);
    static std::unique_ptr<HapticFeedbackManager>& Manager();
};
