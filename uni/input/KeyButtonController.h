#pragma once
// Drives a Button from named logical inputs, as a touch controller does from touches: a key down
// (repeats included) presses the button; a click-type button clicks once none of its keys is held
// any more. A toggle-type button is only pressed by keys: key downs are looked at while it is up.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "uni/button/Button.h"

namespace UniButton
{

struct KeyButtonControllerValues
{
    // Designer values.
    Platform::Handle<Button> controlledButton;
    std::vector<std::string> keys;
    // The button was usable at the last look.
    bool buttonEnabled{false};

    friend bool operator==(const KeyButtonControllerValues&, const KeyButtonControllerValues&) = default;
};

class KeyButtonController : public Platform::Behaviour, public KeyButtonControllerValues
{
public:
    KeyButtonController() = default;
    KeyButtonController(const KeyButtonController& other)
        : Platform::Behaviour(other), KeyButtonControllerValues(other)
    {
    }

    // Cancels the button and stops driving it until it is usable again.
    void Cancel();

    void OnEnabled() override { buttonEnabled = true; }
    void OnDisabled() override { Cancel(); }
    void OnFrame() override;

private:
    void DriveButton();
};

} // namespace UniButton
