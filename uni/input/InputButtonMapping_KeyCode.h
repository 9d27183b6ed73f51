/*
 * Binds a mapping to a key code; the base class adds repeats to the down query it gets through
 * _GetButtonDown.
 */
#pragma once
// A logical input read from one key.

#include "platform/input/KeyCode.h"
#include "uni/input/InputButtonMapping.h"

namespace UniButton
{

struct InputButtonMapping_KeyCodeValues
{
    // Designer value.
    Platform::KeyCode keyCode{Platform::KeyCode::None};

    friend bool operator==(const InputButtonMapping_KeyCodeValues&,
                           const InputButtonMapping_KeyCodeValues&) = default;
};

class InputButtonMapping_KeyCode : public InputButtonMapping, public InputButtonMapping_KeyCodeValues
{
public:
    InputButtonMapping_KeyCode() = default;
    // Both bases are named because one left out would be default-constructed, and the copy would
    // lose its key or its repeat settings.
    InputButtonMapping_KeyCode(const InputButtonMapping_KeyCode& other)
        : InputButtonMapping(other), InputButtonMapping_KeyCodeValues(other)
    {
    }

    bool GetButton() const override;

protected:
    bool _GetButtonDown() const override;
};

} // namespace UniButton
