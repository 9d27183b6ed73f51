#pragma once
// On tall screens, moves its own rect by a designer offset when it starts.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

class TranslateByDevice : public Platform::Behaviour
{
public:
    // Designer value.
    Platform::Vector2 iphoneXTranslate{};

    // Adds the offset to the rect's anchored position, on tall screens only.
    void CheckIphoneX();

protected:
    void OnStarted() override { CheckIphoneX(); }
};
