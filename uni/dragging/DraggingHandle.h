#pragma once
// Turns a touch controller's swipe into a drag: the controller's swipe starts it, its button's up
// (a release or a cancel) ends it. A swipe flag that falls while the finger moves back does not
// end the drag. Positions are screen pixels from the bottom-left.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "uni/button/Button.h"
#include "uni/touch/TouchButtonController.h"
#include "uni/utilities/EventListener.h"

namespace UniButton
{

struct DraggingHandleValues
{
    // Designer values.
    Platform::Handle<Button> button;
    Platform::Handle<TouchButtonController> touchButtonController;

    friend bool operator==(const DraggingHandleValues&, const DraggingHandleValues&) = default;
};

class DraggingHandle : public Platform::Behaviour, public DraggingHandleValues
{
public:
    Platform::Event<DraggingHandle&> onStartDragging;
    Platform::Event<DraggingHandle&> onStopDragging;

    DraggingHandle() = default;
    // A copy keeps the settings; it starts idle, with no listeners.
    DraggingHandle(const DraggingHandle& other) : Platform::Behaviour(other), DraggingHandleValues(other) {}

    bool IsDragging() const { return dragging; }
    // Read from the controller; zero without one.
    float DraggingDistance() const;
    Platform::Vector2 DraggingMovement() const;
    Platform::Vector2 DraggingPosition() const;
    Platform::Vector2 DraggingStartPosition() const;

    // Counts the followed touch as a swipe at once (one controller update with no swipe distance),
    // which starts the drag; the controller keeps its swipe distance.
    void ForceDraggingStart();
    // Hands that finger (or mouse button) to the controller as a swipe, which starts the drag.
    void GiveToTouch(int touchIndex);

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void StartDragging();
    void StopDragging();

    bool dragging{false};
    Uni::EventListener m_swipe;
    Uni::EventListener m_up;
};

} // namespace UniButton
