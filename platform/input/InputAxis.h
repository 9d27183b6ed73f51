#pragma once
// A named axis or button read by Input::GetAxis / GetButton. Buttons are key axes with only the
// positive keys set. Several entries may share a name; a read then takes the strongest.

#include <string>
#include <vector>

#include "platform/input/KeyCode.h"

namespace Platform
{

enum class InputAxisSource
{
    // -1..1 from a negative and a positive key, eased by sensitivity and gravity.
    Keys,
    // Mouse movement this frame in pixels, times sensitivity.
    MouseX,
    MouseY,
    // Scroll this frame (vertical), times sensitivity.
    ScrollWheel,
};

struct InputAxis
{
    std::string name;
    InputAxisSource source{InputAxisSource::Keys};
    KeyCode negative{KeyCode::None};
    KeyCode positive{KeyCode::None};
    KeyCode altNegative{KeyCode::None};
    KeyCode altPositive{KeyCode::None};
    // Units per second towards the pressed direction (Keys), or the scale of the delta.
    float sensitivity{3.0f};
    // Units per second back to 0 once released (Keys).
    float gravity{3.0f};
    // Values closer to 0 than this read as 0.
    float dead{0.001f};
    // Pressing the opposite direction jumps through 0 at once (Keys).
    bool snap{true};
    bool invert{false};
};

// "Horizontal", "Vertical", "Fire1".."Fire3", "Jump", "Submit", "Cancel", "Mouse X",
// "Mouse Y", "Mouse ScrollWheel".
std::vector<InputAxis> DefaultInputAxes();

} // namespace Platform
