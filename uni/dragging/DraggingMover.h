#pragma once
// Moves a transform with the finger while its handle drags, after every frame's updates: the
// object keeps the screen offset at which it was grabbed and its distance from the camera.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"
#include "uni/dragging/DraggingHandle.h"
#include "uni/utilities/EventListener.h"

namespace UniButton
{

struct DraggingMoverValues
{
    // Designer values; the main camera when none is set.
    Platform::Handle<DraggingHandle> draggingHandle;
    Platform::Handle<Platform::Transform> transformToDrag;
    Platform::Handle<Platform::Camera> draggingMovementCamera;

    friend bool operator==(const DraggingMoverValues&, const DraggingMoverValues&) = default;
};

class DraggingMover : public Platform::Behaviour, public DraggingMoverValues
{
public:
    // Pixels: touch start minus the object's screen position when the drag started.
    Platform::Vector2 dragOffset{};

    DraggingMover() = default;
    // A copy keeps the settings; it follows nothing until started.
    DraggingMover(const DraggingMover& other) : Platform::Behaviour(other), DraggingMoverValues(other) {}

    Platform::Camera* DraggingMovementCamera() const { return draggingMovementCamera.Get(); }
    bool IsDragging() const { return draggingHandle && draggingHandle->IsDragging(); }

    void OnStarted() override;
    // Nothing without a handle, a transform or a camera.
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void StartDragging();

    Uni::EventListener m_start;
};

} // namespace UniButton
