#pragma once
// Sets the application's target frame rate when created, by the low-end switch.

#include "platform/core/Component.h"

namespace UniApplication
{

class SetApplicationTargetFramerate : public Platform::Behaviour
{
public:
    // Designer values, frames per second.
    int highEndTargetFramerate{60};
    int lowEndTargetFramerate{60};

    void OnCreated() override;
};

} // namespace UniApplication
