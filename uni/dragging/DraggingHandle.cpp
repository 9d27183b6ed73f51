/*
 * Turns a touch controller's swipe into a dragging state with start and stop events. The
 * controller's swipe event starts a drag and the button's up event ends it, both through listeners
 * set up in OnStarted. The position and distance queries read straight from the controller,
 * whether or not a drag is on, and give zero without one.
 */
#include "uni/dragging/DraggingHandle.h"

namespace UniButton
{

float DraggingHandle::DraggingDistance() const
{
    return touchButtonController ? touchButtonController->TouchDistanceFromStart() : 0.0f;
}

Platform::Vector2 DraggingHandle::DraggingMovement() const
{
    if (!touchButtonController)
    {
        return {};
    }
    const Platform::Vector3 movement = touchButtonController->TouchMovementFromStart();
    return {movement.x, movement.y};
}

Platform::Vector2 DraggingHandle::DraggingPosition() const
{
    return touchButtonController ? touchButtonController->CurrentTouchPosition() : Platform::Vector2{};
}

Platform::Vector2 DraggingHandle::DraggingStartPosition() const
{
    return touchButtonController ? touchButtonController->StartTouchPosition() : Platform::Vector2{};
}

void DraggingHandle::ForceDraggingStart()
{
    TouchButtonController* controller = touchButtonController.Get();
    if (dragging || controller == nullptr)
    {
        return;
    }
    // The threshold is 0 for this one update only. dragging is not set here: it changes when the
    // update raises onSwipe, so the call depends on the listener added in OnStarted.
    const float minDistance = controller->swipe.minDistance;
    controller->swipe.minDistance = 0.0f;
    controller->UpdateController();
    // The update may have raised events whose listeners removed the controller.
    if (TouchButtonController* still = touchButtonController.Get())
    {
        still->swipe.minDistance = minDistance;
    }
}

void DraggingHandle::GiveToTouch(int touchIndex)
{
    if (touchButtonController)
    {
        touchButtonController->ForceStartTouch(touchIndex, true);
    }
}

void DraggingHandle::OnStarted()
{
    if (TouchButtonController* controller = touchButtonController.Get())
    {
        m_swipe.Listen(*controller, &TouchButtonController::onSwipe, this,
                       [this](bool swiping)
                       {
                           // The end of a swipe is ignored; the drag lasts until the button goes
                           // up.
                           if (swiping)
                           {
                               StartDragging();
                           }
                       });
    }
    if (Button* followed = button.Get())
    {
        m_up.Listen(*followed, &Button::onUp, this, [this] { StopDragging(); });
    }
    // Catches up with a swipe that began before the listener was added.
    if (touchButtonController && touchButtonController->IsSwiping())
    {
        StartDragging();
    }
}

void DraggingHandle::OnDestroyed()
{
    // The listeners capture this, so they must not outlive the component.
    m_swipe.Stop();
    m_up.Stop();
}

void DraggingHandle::StartDragging()
{
    if (!dragging)
    {
        // Set before the event, so a listener that calls ForceDraggingStart returns at once and a
        // second swipe event cannot start the drag twice.
        dragging = true;
        onStartDragging.Invoke(*this);
    }
}

void DraggingHandle::StopDragging()
{
    if (dragging)
    {
        dragging = false;
        onStopDragging.Invoke(*this);
    }
}

} // namespace UniButton
