/*
 * Builds the table of named axes that input starts with. Small builders set the fields that differ
 * between eased key pairs, instant buttons and per-frame mouse or wheel amounts; fields they leave
 * alone keep the defaults of InputAxis.
 */
#include "platform/input/InputAxis.h"

namespace Platform
{

namespace
{
InputAxis KeyAxis(const char* name, KeyCode negative, KeyCode positive, KeyCode altNegative,
                  KeyCode altPositive)
{
    InputAxis axis;
    axis.name = name;
    axis.negative = negative;
    axis.positive = positive;
    axis.altNegative = altNegative;
    axis.altPositive = altPositive;
    return axis;
}

// Buttons answer at once: easing rates high enough to reach 1 in one frame.
InputAxis ButtonAxis(const char* name, KeyCode positive, KeyCode altPositive)
{
    InputAxis axis = KeyAxis(name, KeyCode::None, positive, KeyCode::None, altPositive);
    // The step per frame is rate times frame time: 1000 * 0.016 = 16, far above the 1 needed.
    axis.sensitivity = 1000.0f;
    axis.gravity = 1000.0f;
    return axis;
}

// These sources bypass easing, so gravity and snap play no part in their value. With a dead zone
// of 0 even the smallest motion gets through.
InputAxis DeltaAxis(const char* name, InputAxisSource source)
{
    InputAxis axis;
    axis.name = name;
    axis.source = source;
    axis.sensitivity = 0.1f;
    axis.gravity = 0.0f;
    axis.dead = 0.0f;
    axis.snap = false;
    return axis;
}
} // namespace

std::vector<InputAxis> DefaultInputAxes()
{
    // Names may repeat in this table; a lookup then combines the entries.
    return {
        KeyAxis("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D),
        KeyAxis("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W),
        ButtonAxis("Fire1", KeyCode::LeftControl, KeyCode::Mouse0),
        ButtonAxis("Fire2", KeyCode::LeftAlt, KeyCode::Mouse1),
        ButtonAxis("Fire3", KeyCode::LeftShift, KeyCode::Mouse2),
        ButtonAxis("Jump", KeyCode::Space, KeyCode::None),
        ButtonAxis("Submit", KeyCode::Return, KeyCode::Space),
        ButtonAxis("Cancel", KeyCode::Escape, KeyCode::None),
        DeltaAxis("Mouse X", InputAxisSource::MouseX),
        DeltaAxis("Mouse Y", InputAxisSource::MouseY),
        DeltaAxis("Mouse ScrollWheel", InputAxisSource::ScrollWheel),
    };
}

} // namespace Platform
