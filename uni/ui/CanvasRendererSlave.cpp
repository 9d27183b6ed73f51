/*
 * Finds its own graphic once at creation, then copies the master's tint onto it late in each
 * frame.
 */
#include "uni/ui/CanvasRendererSlave.h"

#include "platform/core/SceneObject.h"

namespace UniUI
{

void CanvasRendererSlave::OnCreated()
{
    slave = GetComponent<Platform::UI::Graphic>();
}

void CanvasRendererSlave::OnLateFrame()
{
    if (master && slave)
    {
        slave->SetCanvasTint(master->CanvasTint());
    }
}

} // namespace UniUI
