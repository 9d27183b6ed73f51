#pragma once
// Sets its object's local scale to one of two designer values by the screen's kind, when it starts.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

struct ScaleByDeviceValues
{
    // Designer values.
    Platform::Vector3 normalScale{Platform::Vector3::One()};
    Platform::Vector3 iphoneXScale{Platform::Vector3::One()};

    friend bool operator==(const ScaleByDeviceValues&, const ScaleByDeviceValues&) = default;
};

class ScaleByDevice : public Platform::Behaviour, public ScaleByDeviceValues
{
public:
    ScaleByDevice() = default;
    ScaleByDevice(const ScaleByDevice& other) : Platform::Behaviour(other), ScaleByDeviceValues(other) {}

protected:
    void OnStarted() override;
};
