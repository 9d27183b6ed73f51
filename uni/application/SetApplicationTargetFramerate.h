#pragma once
// Sets the application's target frame rate when created, by the low-end switch.

#include "platform/core/Component.h"

namespace UniApplication
{

struct SetApplicationTargetFramerateValues
{
    // Designer values, frames per second.
    int highEndTargetFramerate{60};
    int lowEndTargetFramerate{60};

    friend bool operator==(const SetApplicationTargetFramerateValues&,
                           const SetApplicationTargetFramerateValues&) = default;
};

class SetApplicationTargetFramerate : public Platform::Behaviour, public SetApplicationTargetFramerateValues
{
public:
    SetApplicationTargetFramerate() = default;
    SetApplicationTargetFramerate(const SetApplicationTargetFramerate& other)
        : Platform::Behaviour(other), SetApplicationTargetFramerateValues(other)
    {
    }

    void OnCreated() override;
};

} // namespace UniApplication
