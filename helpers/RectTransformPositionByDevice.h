/*
 * Stores a handle and overrides no callback. The handle sits in a plain values struct, so the
 * defaulted comparison leaves the behaviour base out, and a field added there is copied and
 * compared without further code.
 */
#pragma once
// Holds a designer reference to a rect; it changes nothing by itself.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

struct RectTransformPositionByDeviceValues
{
    // Designer value.
    Platform::Handle<Platform::UI::RectTransform> target;

    friend bool operator==(const RectTransformPositionByDeviceValues&,
                           const RectTransformPositionByDeviceValues&) = default;
};

class RectTransformPositionByDevice : public Platform::Behaviour, public RectTransformPositionByDeviceValues
{
public:
    RectTransformPositionByDevice() = default;
    RectTransformPositionByDevice(const RectTransformPositionByDevice& other)
        : Platform::Behaviour(other), RectTransformPositionByDeviceValues(other)
    {
    }
};
