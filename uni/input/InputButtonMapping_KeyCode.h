#pragma once
// A logical input read from one key.

#include "platform/input/KeyCode.h"
#include "uni/input/InputButtonMapping.h"

namespace UniButton
{

class InputButtonMapping_KeyCode : public InputButtonMapping
{
public:
    // Designer value.
    Platform::KeyCode keyCode{Platform::KeyCode::None};

    bool GetButton() const override;

protected:
    bool _GetButtonDown() const override;
};

} // namespace UniButton
