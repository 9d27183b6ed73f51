#pragma once
// Holds a designer reference to a rect; it changes nothing by itself.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class RectTransformPositionByDevice : public Platform::Behaviour
{
public:
    // Designer value.
    Platform::Handle<Platform::UI::RectTransform> target;
};
