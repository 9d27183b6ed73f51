#pragma once
// On tall screens, moves its own rect by a designer offset when it starts.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

struct TranslateByDeviceValues
{
    // Designer value.
    Platform::Vector2 iphoneXTranslate{};

    friend bool operator==(const TranslateByDeviceValues&, const TranslateByDeviceValues&) = default;
};

class TranslateByDevice : public Platform::Behaviour, public TranslateByDeviceValues
{
public:
    TranslateByDevice() = default;
    TranslateByDevice(const TranslateByDevice& other)
        : Platform::Behaviour(other), TranslateByDeviceValues(other)
    {
    }

    // Adds the offset to the rect's anchored position, on tall screens only.
    void CheckIphoneX();

protected:
    void OnStarted() override { CheckIphoneX(); }
};
