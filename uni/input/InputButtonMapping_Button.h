#pragma once
// A logical input read from one of the runtime's named buttons.

#include <string>

#include "uni/input/InputButtonMapping.h"

namespace UniButton
{

struct InputButtonMapping_ButtonValues
{
    // Designer value.
    std::string buttonName;

    friend bool operator==(const InputButtonMapping_ButtonValues&,
                           const InputButtonMapping_ButtonValues&) = default;
};

class InputButtonMapping_Button : public InputButtonMapping, public InputButtonMapping_ButtonValues
{
public:
    InputButtonMapping_Button() = default;
    InputButtonMapping_Button(const InputButtonMapping_Button& other)
        : InputButtonMapping(other), InputButtonMapping_ButtonValues(other)
    {
    }

    bool GetButton() const override;

protected:
    bool _GetButtonDown() const override;
};

} // namespace UniButton
