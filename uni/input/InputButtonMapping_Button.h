#pragma once
// A logical input read from one of the runtime's named buttons.

#include <string>

#include "uni/input/InputButtonMapping.h"

namespace UniButton
{

class InputButtonMapping_Button : public InputButtonMapping
{
public:
    // Designer value.
    std::string buttonName;

    bool GetButton() const override;

protected:
    bool _GetButtonDown() const override;
};

} // namespace UniButton
