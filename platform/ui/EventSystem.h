#pragma once
// Routes pointers to the UI (and, through IWorldRaycaster, to world objects). One per run,
// started by the first canvas or the first call here. Each frame, right after input is sampled:
//  - every finger is a pointer (id = finger id); with no finger down, a fed mouse is pointer -1;
//  - the top-most raycast target under the pointer is found (see Canvas.h for the order; a canvas
//    group with blocksRaycasts false lets the pointer through its subtree, a mask clips it);
//  - enter/exit go to the objects the pointer entered or left; a press goes to the first
//    IPointerDownHandler walking up from the hit object (the press target is that object, or the
//    first click handler when none takes the down); the release sends up to the press target and
//    a click when the pointer is released over the same click target and no drag took the press;
//  - a drag begins once the pointer has moved the drag threshold (pixels) from where it pressed;
//    the drag target (the first IDragHandler walking up) gets begin, drag on every move, end on
//    release; when the drag target is not the press target, the press is given up (up, no click);
//  - the mouse's scroll goes to the first IScrollHandler walking up from the hit object.

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace Platform::UI
{

class IWorldRaycaster;

class EventSystem
{
public:
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;
    // A second press of the same target within this time counts as a double click.
    static constexpr float MULTI_CLICK_SECONDS = 0.3f;

    static int PixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    // Whether the pointer is over a UI raycast target this frame (-1: the mouse).
    static bool IsPointerOverUI(int pointerId = MOUSE_POINTER_ID);
    // The pointer's record, nullptr while the pointer is not down (fingers) or not fed (mouse).
    static const PointerEventData* GetPointer(int pointerId);

    // Everything under a screen point, top-most first.
    static void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out);

    // Selection: the previous object gets IDeselectHandler, the new one ISelectHandler.
    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);

    static void AddWorldRaycaster(IWorldRaycaster* raycaster);
    static void RemoveWorldRaycaster(IWorldRaycaster* raycaster);

    // Starts routing (done on first use).
    static void EnsureRunning();
};

} // namespace Platform::UI
