/*
 * Turns a held input into timed repeat pulses by counting a delay down.
 */
#include "uni/input/InputButtonMapping.h"

#include "platform/core/Time.h"

namespace UniButton
{

void InputButtonMapping::UpdateRepeat()
{
    triggerRepeat = false;
    if (!repeat)
    {
        return;
    }
    if (!GetButton())
    {
        repeatRemainingTime = repeatDelay;
        return;
    }
    repeatRemainingTime -= Platform::Time::UnscaledDeltaTime();
    if (repeatRemainingTime <= 0.0f)
    {
        triggerRepeat = true;
        // Restarts from the full delay and drops the overshoot, so a frame gives at most one
        // repeat: a 0.01 s delay with 0.016 s frames repeats once a frame.
        repeatRemainingTime = repeatDelay;
    }
}

} // namespace UniButton
