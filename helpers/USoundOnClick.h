#pragma once
// Plays the button click sound on each click of the button on its own object.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class USoundOnClick : public Platform::Behaviour
{
protected:
    void OnCreated() override;

private:
    void PlayClick();

    Platform::Handle<Platform::UI::Button> _button;
};
