/*
 * Passes a call to OnGameLaunched straight on to the event in its values base. Nothing remembers
 * that it fired, so each further call invokes the event again.
 */
#pragma once
// Raises a scene-wired event when the scene calls OnGameLaunched.

#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

struct FireOnGameLaunchValues
{
    // Designer value.
    Platform::UI::UIEvent<> invokable;

    friend bool operator==(const FireOnGameLaunchValues&, const FireOnGameLaunchValues&) = default;
};

class FireOnGameLaunch : public Platform::Behaviour, public FireOnGameLaunchValues
{
public:
    FireOnGameLaunch() = default;
    FireOnGameLaunch(const FireOnGameLaunch& other)
        : Platform::Behaviour(other), FireOnGameLaunchValues(other)
    {
    }
    void OnGameLaunched() { invokable.Invoke(); }
};
