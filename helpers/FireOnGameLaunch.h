#pragma once
// Raises a scene-wired event when the scene calls OnGameLaunched.

#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

class FireOnGameLaunch : public Platform::Behaviour
{
public:
    void OnGameLaunched() { invokable.Invoke(); }

    // Designer value.
    Platform::UI::UIEvent<> invokable;
};
