#pragma once
// Keeps a UI element's renderer tint equal to another element's, after every frame's updates.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace UniUI
{

class CanvasRendererSlave : public Platform::Behaviour
{
public:
    // Designer value: the element followed.
    Platform::Handle<Platform::UI::Graphic> master;
    // The element on its own object, taken when created.
    Platform::Handle<Platform::UI::Graphic> slave;

    void OnCreated() override;
    // Nothing while either end is missing.
    void OnLateFrame() override;
};

} // namespace UniUI
