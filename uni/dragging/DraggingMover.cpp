/*
 * Moves the dragged object in two stages: the handle's start event records an offset in screen
 * pixels, and each late frame places the object at the finger minus that offset.
 */
#include "uni/dragging/DraggingMover.h"

#include "platform/math/Vector3.h"

namespace UniButton
{

void DraggingMover::OnStarted()
{
    if (!draggingMovementCamera)
    {
        draggingMovementCamera = Platform::Camera::Main();
    }
    if (DraggingHandle* handle = draggingHandle.Get())
    {
        m_start.Listen(*handle, &DraggingHandle::onStartDragging, this,
                       [this](DraggingHandle&) { StartDragging(); });
        // A drag that began before this listener existed sent its start event unheard, so the
        // offset is taken here.
        if (handle->IsDragging())
        {
            StartDragging();
        }
    }
}

void DraggingMover::StartDragging()
{
    const Platform::Camera* camera = draggingMovementCamera.Get();
    if (camera == nullptr || !transformToDrag || !draggingHandle)
    {
        return;
    }
    const Platform::Vector3 screen = camera->WorldToScreenPoint(transformToDrag->Position());
    dragOffset = draggingHandle->DraggingStartPosition() - Platform::Vector2{screen.x, screen.y};
}

void DraggingMover::OnLateFrame()
{
    const Platform::Camera* camera = draggingMovementCamera.Get();
    if (!IsDragging() || camera == nullptr || !transformToDrag)
    {
        return;
    }
    // A touch starting at (110, 50) on an object at (100, 40) gives offset (10, 10); a finger at
    // (210, 50) then targets (200, 40).
    const Platform::Vector2 target = draggingHandle->DraggingPosition() - dragOffset;
    const float depth = camera->WorldToScreenPoint(transformToDrag->Position()).z;
    transformToDrag->SetPosition(camera->ScreenToWorldPoint({target.x, target.y, depth}));
}

void DraggingMover::OnDestroyed()
{
    m_start.Stop();
}

} // namespace UniButton
