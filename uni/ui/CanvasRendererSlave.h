#pragma once
// Keeps a UI element's renderer tint equal to another element's, after every frame's updates.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace UniUI
{

struct CanvasRendererSlaveValues
{
    // Designer value: the element followed.
    Platform::Handle<Platform::UI::Graphic> master;
    // The element on its own object, taken when created.
    Platform::Handle<Platform::UI::Graphic> slave;

    friend bool operator==(const CanvasRendererSlaveValues&, const CanvasRendererSlaveValues&) = default;
};

class CanvasRendererSlave : public Platform::Behaviour, public CanvasRendererSlaveValues
{
public:
    CanvasRendererSlave() = default;
    CanvasRendererSlave(const CanvasRendererSlave& other)
        : Platform::Behaviour(other), CanvasRendererSlaveValues(other)
    {
    }

    void OnCreated() override;
    // Nothing while either end is missing.
    void OnLateFrame() override;
};

} // namespace UniUI
