#pragma once
// Places its object at one of two designer positions by the screen's kind, when it starts.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

struct PositionByDeviceValues
{
    // Designer values; the local position when `isLocal`, else the world position.
    bool isLocal{false};
    Platform::Vector3 normalPosition{};
    Platform::Vector3 iphoneXPosition{};

    friend bool operator==(const PositionByDeviceValues&, const PositionByDeviceValues&) = default;
};

class PositionByDevice : public Platform::Behaviour, public PositionByDeviceValues
{
public:
    PositionByDevice() = default;
    PositionByDevice(const PositionByDevice& other)
        : Platform::Behaviour(other), PositionByDeviceValues(other)
    {
    }

protected:
    void OnStarted() override;
};
