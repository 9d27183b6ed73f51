#pragma once
// Gives a canvas scaler one of two designer reference resolutions by the screen's kind, when it
// starts.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/ui/CanvasScaler.h"

struct CanvasScalerByDeviceValues
{
    // Designer values.
    Platform::Handle<Platform::UI::CanvasScaler> canvasScaler;
    Platform::Vector2 normalRes{};
    Platform::Vector2 iphoneXRes{};

    friend bool operator==(const CanvasScalerByDeviceValues&, const CanvasScalerByDeviceValues&) = default;
};

class CanvasScalerByDevice : public Platform::Behaviour, public CanvasScalerByDeviceValues
{
public:
    CanvasScalerByDevice() = default;
    CanvasScalerByDevice(const CanvasScalerByDevice& other)
        : Platform::Behaviour(other), CanvasScalerByDeviceValues(other)
    {
    }

protected:
    void OnStarted() override;
};
