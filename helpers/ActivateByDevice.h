#pragma once
// Shows one set of objects on tall screens and another on the others, when it starts.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

struct ActivateByDeviceValues
{
    // Designer values.
    std::vector<Platform::Handle<Platform::SceneObject>> normal;
    std::vector<Platform::Handle<Platform::SceneObject>> iphoneXGO;

    friend bool operator==(const ActivateByDeviceValues&, const ActivateByDeviceValues&) = default;
};

class ActivateByDevice : public Platform::Behaviour, public ActivateByDeviceValues
{
public:
    ActivateByDevice() = default;
    ActivateByDevice(const ActivateByDevice& other)
        : Platform::Behaviour(other), ActivateByDeviceValues(other)
    {
    }

protected:
    void OnStarted() override;
};
