#pragma once
// What a pointer event handler is told: the pointer, where it is, what it hit and what it
// pressed. One record per pointer lives in the event system and is reused frame to frame, so the
// press and drag state carries across frames; handlers may read it during the call only.

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"

namespace Platform::UI
{

// Pointer ids: fingers use their finger id; the mouse's left button is this one.
constexpr int MOUSE_POINTER_ID = -1;

enum class PointerButton
{
    Left,
    Right,
    Middle,
};

enum class RaycastModule
{
    // A graphic of a canvas.
    UI,
    // A world object found through a camera ray (see IWorldRaycaster).
    World,
};

struct RaycastResult
{
    Handle<SceneObject> object;
    RaycastModule module{RaycastModule::UI};
    // From the camera along the ray (0 on overlay canvases).
    float distance{0.0f};
    Vector3 worldPosition{};
    Vector3 worldNormal{};
    Vector2 screenPosition{};
    // Ordering keys (filled by the event system).
    int sortingOrder{0};
    int canvasOrder{0};
    int depth{0};
    float cameraDepth{0.0f};
    bool overlay{false};

    bool IsValid() const { return static_cast<bool>(object); }
    SceneObject* Object() const { return object.Get(); }
};

struct PointerEventData
{
    int pointerId{MOUSE_POINTER_ID};
    PointerButton button{PointerButton::Left};
    // Pixels from the bottom-left.
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object under the pointer, the object that took the press (a down or click handler), the
    // object hit when the press began, the object being dragged.
    Handle<SceneObject> pointerEnter;
    Handle<SceneObject> pointerPress;
    Handle<SceneObject> rawPointerPress;
    Handle<SceneObject> pointerDrag;
    Handle<SceneObject> lastPress;
    int clickCount{0};
    float clickTime{-1000.0f};
    bool dragging{false};
    bool eligibleForClick{false};
    // False: the drag starts on the first move (a handler may clear it when a drag may begin).
    bool useDragThreshold{true};
    bool used{false};

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    void Use() { used = true; }
};

} // namespace Platform::UI
