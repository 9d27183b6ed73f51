#pragma once
// Adds the light pulse to the button on its own object.

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

class UHapticOnClick : public Platform::Behaviour
{
public:
    static constexpr const char* MISSING_BUTTON_ERROR = "Missing Button script on ";

    UHapticOnClick() = default;
    UHapticOnClick(const UHapticOnClick& other) : Behaviour(other) {}

    void OnCreated() override;

private:
    Platform::Handle<Platform::UI::Button> _button;
};
