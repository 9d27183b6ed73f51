/*
 * Turns mouse and touch input into enter, exit, press, click, drag and scroll calls on scene
 * objects. On each pass ProcessPointers casts every pointer it routes against the canvases and
 * world raycasters, sorts the hits and hands the top one to HandleEnterExit, Press, Drag and
 * Release. Each pointer has a slot that outlives the pass, which is how a release is matched to
 * its press and a second click to the first. Slots, selection and scratch lists share one static
 * state without locking, so the calls belong on one thread.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"
#include "platform/ui/WorldRaycaster.h"

namespace Platform::UI
{

namespace
{

// What is remembered about one pointer between passes. Slots stay in the list until
// ResetEventSystem, so a finger id that comes back finds its last press again and a double tap can
// be counted.
struct PointerSlot
{
    PointerEventData data;
    // Objects the pointer is inside (the entered object and its parents up to a common root).
    std::vector<Handle<SceneObject>> hovered;
    // The pointer is being followed; GetPointer hides a slot that is neither active nor released.
    bool active{false};
    // Released this frame: still readable until the next frame's routing.
    bool released{false};
    // Set by ProcessTouch in this pass; an active finger without it has vanished.
    bool seen{false};
};

struct EventState
{
    std::vector<PointerSlot> slots;
    Handle<SceneObject> selected;
    // True while select and deselect handlers run, which makes SetSelected refuse nested changes.
    bool selecting{false};
    int dragThreshold{EventSystem::DEFAULT_DRAG_THRESHOLD};
    // Scratch lists, kept to stay allocation-free frame to frame.
    std::vector<RaycastResult> results;
    std::vector<Canvas*> canvases;
    std::vector<Camera*> cameras;
    std::vector<Graphic*> graphics;
};

EventState& S()
{
    static EventState s_state;
    return s_state;
}

// Registered for the process's life, like runtime systems.
std::vector<IWorldRaycaster*>& WorldRaycasters()
{
    static std::vector<IWorldRaycaster*> s_raycasters;
    return s_raycasters;
}

PointerSlot* FindSlot(int pointerId)
{
    for (PointerSlot& slot : S().slots)
    {
        if (slot.data.pointerId == pointerId)
        {
            return &slot;
        }
    }
    return nullptr;
}

// The reference points into the vector, so it holds only until another slot is added. A new slot
// starts at the given position, which makes the first mouse delta zero instead of a jump from the
// origin.
PointerSlot& GetSlot(int pointerId, Vector2 position)
{
    if (PointerSlot* slot = FindSlot(pointerId))
    {
        return *slot;
    }
    PointerSlot slot;
    slot.data.pointerId = pointerId;
    slot.data.position = position;
    S().slots.push_back(slot);
    return S().slots.back();
}

// ---------------------------------------------------------------------------------------------
// Raycasting

bool InsideMasks(const SceneObject& object, const SceneObject& canvasRoot, Vector2 point,
                 const Camera* camera)
{
    // The walk includes the object itself and the canvas root, and the point must lie inside every
    // active mask between them. A mask on an object without a RectTransform clips nothing.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    {
        const SceneObject& o = t->GetSceneObject();
        const auto* mask = o.GetComponent<Mask>();
        const auto* rectMask = o.GetComponent<RectMask2D>();
        const bool clips =
            (mask && mask->IsActiveAndEnabled()) || (rectMask && rectMask->IsActiveAndEnabled());
        if (clips)
        {
            const auto* rect = o.GetComponent<RectTransform>();
            if (rect && !rect->ContainsScreenPoint(point, camera))
            {
                return false;
            }
        }
        if (&o == &canvasRoot)
        {
            break;
        }
    }
    return true;
}

// The fixed inputs of one canvas's cast plus the running depth counter, passed by reference so
// that the whole recursion shares one numbering.
struct CanvasCast
{
    const Canvas* canvas;
    const Camera* camera;
    const SceneObject* root;
    Vector2 point;
    int depth;
};

// Visits the tree parent first, then children in order, so later siblings and deeper objects get
// higher depths and rank above. A root with children A and B, where A has a child C, is numbered
// root 0, A 1, C 2, B 3. An inactive object is skipped with its whole subtree.
void CastObject(CanvasCast& cast, SceneObject& object, bool blocked, std::vector<RaycastResult>& out)
{
    if (!object.IsActiveInHierarchy())
    {
        return;
    }
    for (const auto& c : object.Components())
    {
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (group && group->IsActiveAndEnabled())
        {
            // Applies the same rule as CanvasGroup::AllowsRaycasts, but from the top down. Below a
            // parent that is blocked, a group that ignores its parents and blocks raycasts sets
            // this back to false, so its subtree can be hit again. The flag is passed by value, so
            // siblings are not affected.
            blocked =
                group->IgnoreParentGroups() ? !group->BlocksRaycasts() : blocked || !group->BlocksRaycasts();
        }
    }
    const int depth = cast.depth++;
    if (!blocked)
    {
        for (const auto& c : object.Components())
        {
            const auto* graphic = dynamic_cast<const Graphic*>(c.get());
            if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget())
            {
                continue;
            }
            const RectTransform& rect = graphic->GetRectTransform();
            Vector2 local;
            // The mask test comes last because it walks up the parents; most candidates should
            // already fail on their own rectangle.
            if (!rect.ScreenPointToLocalPoint(cast.point, cast.camera, local) ||
                !rect.GetRect().Contains(local) || !InsideMasks(object, *cast.root, cast.point, cast.camera))
            {
                continue;
            }
            RaycastResult r;
            r.object = &object;
            r.module = RaycastModule::UI;
            r.worldPosition = object.GetTransform().TransformPoint(Vector3(local));
            r.worldNormal = -(object.GetTransform().Rotation() * Vector3::Forward());
            r.distance = cast.camera
                             ? Vector3::Distance(cast.camera->GetTransform().Position(), r.worldPosition)
                             : 0.0f;
            r.screenPosition = cast.point;
            r.sortingOrder = cast.canvas->SortingOrder();
            r.canvasOrder = cast.canvas->EnableOrder();
            r.depth = depth;
            r.cameraDepth = cast.camera ? cast.camera->Depth() : 0.0f;
            r.overlay = cast.camera == nullptr;
            out.push_back(r);
            // One hit per object is enough, even when several of its graphics contain the point.
            break;
        }
    }
    const Transform& t = object.GetTransform();
    for (std::size_t i = 0; i < t.Children().size(); ++i)
    {
        CastObject(cast, t.Children()[i]->GetSceneObject(), blocked, out);
    }
}

// Casts through every camera whose pixel rect holds the point, so an object seen by two cameras
// can be reported twice, with different camera depths.
void CastWorld(Vector2 point, std::vector<RaycastResult>& out)
{
    if (WorldRaycasters().empty())
    {
        return;
    }
    std::vector<Camera*>& cameras = S().cameras;
    Camera::AllCameras(cameras);
    for (const Camera* camera : cameras)
    {
        if (!camera->PixelRect().Contains(point))
        {
            continue;
        }
        const Ray ray = camera->ScreenPointToRay(Vector3(point));
        const float maxDistance = camera->FarClipPlane() - camera->NearClipPlane();
        for (IWorldRaycaster* raycaster : WorldRaycasters())
        {
            // Marks where this raycaster's hits begin; the fields filled in below are set here for
            // all of them, whatever the raycaster wrote.
            const std::size_t first = out.size();
            raycaster->Raycast(*camera, ray, maxDistance, out);
            for (std::size_t i = first; i < out.size(); ++i)
            {
                out[i].module = RaycastModule::World;
                out[i].screenPosition = point;
                out[i].cameraDepth = camera->Depth();
            }
        }
    }
}

// True when a is above b.
bool Above(const RaycastResult& a, const RaycastResult& b)
{
    // UI is above the world at any distance.
    if (a.module != b.module)
    {
        return a.module == RaycastModule::UI;
    }
    if (a.module == RaycastModule::World)
    {
        if (a.cameraDepth != b.cameraDepth)
        {
            return a.cameraDepth > b.cameraDepth;
        }
        return a.distance < b.distance;
    }
    // Equal enable orders are taken to mean the same canvas, where only the tree order counts.
    if (a.canvasOrder == b.canvasOrder)
    {
        return a.depth > b.depth;
    }
    // Between canvases the tests run from strongest to weakest: overlay, camera depth, sorting
    // order, distance, enable order. Two camera canvases at the same camera depth with sorting
    // orders 5 and 2 therefore rank 5 first, even when it is farther away.
    if (a.overlay != b.overlay)
    {
        return a.overlay;
    }
    if (!a.overlay && a.cameraDepth != b.cameraDepth)
    {
        return a.cameraDepth > b.cameraDepth;
    }
    if (a.sortingOrder != b.sortingOrder)
    {
        return a.sortingOrder > b.sortingOrder;
    }
    if (!a.overlay && a.distance != b.distance)
    {
        return a.distance < b.distance;
    }
    return a.canvasOrder > b.canvasOrder;
}

// Replaces the contents of out with every hit, topmost first. Depth restarts at 0 for each canvas,
// so it means nothing between canvases. The sort is not stable, so hits that Above ranks equal
// come in no fixed order.
void Raycast(Vector2 point, std::vector<RaycastResult>& out)
{
    out.clear();
    std::vector<Canvas*>& canvases = S().canvases;
    Canvas::RootCanvases(canvases);
    for (const Canvas* canvas : canvases)
    {
        const Camera* camera = canvas->EventCamera();
        if (camera && !camera->PixelRect().Contains(point))
        {
            continue;
        }
        CanvasCast cast{canvas, camera, &canvas->GetSceneObject(), point, 0};
        CastObject(cast, canvas->GetSceneObject(), false, out);
    }
    CastWorld(point, out);
    std::sort(out.begin(), out.end(), Above);
}

// Returns a copy, because the shared result list is overwritten by the next call. With no hit the
// result is a default one.
RaycastResult TopHit(Vector2 point)
{
    std::vector<RaycastResult>& results = S().results;
    Raycast(point, results);
    return results.empty() ? RaycastResult{} : results.front();
}

// ---------------------------------------------------------------------------------------------
// Routing

SceneObject* CommonRoot(SceneObject* a, SceneObject* b)
{
    if (!a || !b)
    {
        return nullptr;
    }
    // The first parent of a that is also in b's chain is the nearest common one. Each walk starts
    // at the object itself, so when one object is an ancestor of the other, that ancestor is
    // returned.
    for (Transform* x = &a->GetTransform(); x; x = x->Parent())
    {
        for (Transform* y = &b->GetTransform(); y; y = y->Parent())
        {
            if (x == y)
            {
                return &x->GetSceneObject();
            }
        }
    }
    return nullptr;
}

// Sends exit and enter calls only for the part of the tree that changed. Moving from C in A/B/C to
// D in A/D finds A as the common parent, so C and B are left, D is entered, and A hears nothing.
void HandleEnterExit(PointerSlot& slot, SceneObject* entered)
{
    PointerEventData& data = slot.data;
    // Without an old object there is no chain to walk up, for instance when it was destroyed, so
    // the hovered list supplies the objects that are still owed an exit.
    if (!entered || !data.pointerEnter)
    {
        // Deepest first, as when leaving one object at a time.
        for (auto it = slot.hovered.rbegin(); it != slot.hovered.rend(); ++it)
        {
            Events::Execute<IPointerExitHandler>(it->Get(), &IPointerExitHandler::OnPointerExit, data);
        }
        slot.hovered.clear();
        if (!entered)
        {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == entered)
    {
        return;
    }
    SceneObject* common = CommonRoot(data.pointerEnter.Get(), entered);
    if (SceneObject* old = data.pointerEnter.Get())
    {
        for (Transform* t = &old->GetTransform(); t && &t->GetSceneObject() != common; t = t->Parent())
        {
            SceneObject* o = &t->GetSceneObject();
            Events::Execute<IPointerExitHandler>(o, &IPointerExitHandler::OnPointerExit, data);
            std::erase(slot.hovered, Handle<SceneObject>(o));
        }
    }
    // Set before the enter handlers run, so they already see the new object in the event data.
    data.pointerEnter = entered;
    for (Transform* t = &entered->GetTransform(); t && &t->GetSceneObject() != common; t = t->Parent())
    {
        SceneObject* o = &t->GetSceneObject();
        Events::Execute<IPointerEnterHandler>(o, &IPointerEnterHandler::OnPointerEnter, data);
        slot.hovered.emplace_back(o);
    }
}

// Starts a press: resets the click and drag state, then settles who is pressed and who would be
// dragged. Those two are looked up separately, so a button inside a draggable list can be pressed
// while the list is the drag target.
void Press(PointerEventData& data, SceneObject* hit)
{
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Runs before the down handlers, so that one of them can select its own object afterwards. A
    // press on empty space finds no handler and clears the selection.
    if (Events::FindHandler<ISelectHandler>(hit) != EventSystem::Selected())
    {
        EventSystem::SetSelected(nullptr);
    }
    SceneObject* pressed =
        Events::ExecuteUpwards<IPointerDownHandler>(hit, &IPointerDownHandler::OnPointerDown, data);
    // An object that handles clicks but not presses still has to be recorded, or Release would
    // have nothing to match the click against.
    if (!pressed)
    {
        pressed = Events::FindHandler<IPointerClickHandler>(hit);
    }
    const float now = Time::UnscaledTime();
    // Counts 1, 2, 3 as long as each press lands on the same object within MULTI_CLICK_SECONDS of
    // the one before. Any other press starts again at 1.
    const bool repeat =
        pressed && pressed == data.lastPress.Get() && now - data.clickTime < EventSystem::MULTI_CLICK_SECONDS;
    data.clickCount = repeat ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.pointerDrag = Events::FindHandler<IDragHandler>(hit);
    // Comes after useDragThreshold was set to true, so a handler can turn the threshold off for
    // this press.
    Events::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

// The up call goes to the pressed object wherever the pointer is now, but a click also needs the
// click handler under the pointer to be that same object. Pressing a button and sliding off it
// before letting go gives an up and no click.
void Release(PointerEventData& data, SceneObject* hit, bool allowClick)
{
    Events::Execute<IPointerUpHandler>(data.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, data);
    SceneObject* clickTarget = Events::FindHandler<IPointerClickHandler>(hit);
    if (allowClick && data.eligibleForClick && data.pointerPress && data.pointerPress.Get() == clickTarget)
    {
        Events::Execute<IPointerClickHandler>(clickTarget, &IPointerClickHandler::OnPointerClick, data);
    }
    data.eligibleForClick = false;
    // Must be copied before the reset, since the next press compares against it. When a drag has
    // taken the pointer over, pointerPress is already empty and the click count starts again at 1.
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (data.dragging)
    {
        // The end of the drag follows the up and click calls, and dragging is still true while its
        // handler runs.
        Events::Execute<IEndDragHandler>(data.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, data);
    }
    data.dragging = false;
    data.pointerDrag.Reset();
}

void Drag(PointerEventData& data)
{
    if (!data.pointerDrag || !data.IsPointerMoving())
    {
        return;
    }
    const float threshold = static_cast<float>(S().dragThreshold);
    // Compares squares to spare a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and just starts the drag. The distance is measured from the press position, so slow
    // movement adds up over frames.
    if (!data.dragging && (!data.useDragThreshold ||
                           (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold))
    {
        Events::Execute<IBeginDragHandler>(data.pointerDrag.Get(), &IBeginDragHandler::OnBeginDrag, data);
        // Set after the begin handlers, which still see false; the first OnDrag follows in the
        // same pass.
        data.dragging = true;
    }
    if (!data.dragging)
    {
        return;
    }
    // An object that is both pressed and dragged keeps its press, and so can still be clicked on
    // release.
    if (data.pointerPress.Get() != data.pointerDrag.Get())
    {
        // The drag takes the pointer over: the pressed control lets go without a click.
        Events::Execute<IPointerUpHandler>(data.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, data);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    Events::Execute<IDragHandler>(data.pointerDrag.Get(), &IDragHandler::OnDrag, data);
}

void ProcessTouch(const Touch& touch)
{
    PointerSlot& slot = GetSlot(touch.fingerId, touch.position);
    PointerEventData& data = slot.data;
    slot.seen = true;
    data.button = PointerButton::Left;
    data.position = touch.position;
    // A finger that has just landed has no earlier position to have moved from.
    data.delta = touch.phase == TouchPhase::Began ? Vector2::Zero() : touch.deltaPosition;
    data.scrollDelta = Vector2::Zero();
    data.pointerCurrentRaycast = TopHit(touch.position);
    SceneObject* hit = data.pointerCurrentRaycast.Object();
    switch (touch.phase)
    {
    case TouchPhase::Began:
        slot.active = true;
        // Enter comes before the press, so a control knows the finger is over it when it gets the
        // down call.
        HandleEnterExit(slot, hit);
        Press(data, hit);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (slot.active)
        {
            // A cancelled touch sends the up and end-drag calls but never a click.
            Release(data, hit, touch.phase == TouchPhase::Ended);
        }
        // A lifted finger hovers over nothing, unlike a mouse after its button goes up.
        HandleEnterExit(slot, nullptr);
        slot.active = false;
        slot.released = true;
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        // A finger first seen after it went down (multi-touch switched on) only moves.
        slot.active = true;
        HandleEnterExit(slot, hit);
        Drag(data);
        break;
    }
}

// Follows the left button only. Down and up are tested separately, so a click that starts and ends
// within one frame runs through both Press and Release.
void ProcessMouse()
{
    const Vector2 position(Input::MousePosition());
    PointerSlot& slot = GetSlot(MOUSE_POINTER_ID, position);
    PointerEventData& data = slot.data;
    slot.active = true;
    data.button = PointerButton::Left;
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = Input::MouseScrollDelta();
    data.pointerCurrentRaycast = TopHit(position);
    SceneObject* hit = data.pointerCurrentRaycast.Object();
    if (Input::GetMouseButtonDown(0))
    {
        data.delta = Vector2::Zero();
        Press(data, hit);
    }
    if (Input::GetMouseButtonUp(0))
    {
        Release(data, hit, true);
    }
    HandleEnterExit(slot, hit);
    // After a release pointerDrag is empty, so this does nothing in that frame.
    Drag(data);
    if (data.scrollDelta.SqrMagnitude() > 0.0f)
    {
        Events::ExecuteUpwards<IScrollHandler>(hit, &IScrollHandler::OnScroll, data);
    }
}

// A finger that vanished without an end (or lifted while routing was off) lets go quietly.
void DropUnseenFingers()
{
    for (PointerSlot& slot : S().slots)
    {
        // Ids from 0 up are treated as fingers. ProcessMouse does not set seen, so the id test is
        // what restricts this to touches.
        if (slot.data.pointerId >= 0 && slot.active && !slot.seen)
        {
            // With no hit and clicks disallowed, the pressed object gets its up and a running drag
            // its end, so no control stays stuck in a pressed state.
            Release(slot.data, nullptr, false);
            HandleEnterExit(slot, nullptr);
            slot.active = false;
        }
    }
}

} // namespace

namespace Detail
{
// The flags are cleared first because ProcessTouch sets them again and DropUnseenFingers reads the
// outcome. The mouse is routed only in frames without touches.
void ProcessPointers()
{
    for (PointerSlot& slot : S().slots)
    {
        slot.seen = false;
        slot.released = false;
    }
    const std::vector<Touch>& touches = Input::Touches();
    for (const Touch& touch : touches)
    {
        ProcessTouch(touch);
    }
    DropUnseenFingers();
    if (touches.empty() && Input::MousePresent())
    {
        ProcessMouse();
    }
}

// Drops all pointer and selection state without sending exit, up or deselect calls. Registered
// world raycasters stay.
void ResetEventSystem()
{
    EventState& s = S();
    s.slots.clear();
    s.selected.Reset();
    s.selecting = false;
    s.dragThreshold = EventSystem::DEFAULT_DRAG_THRESHOLD;
}
} // namespace Detail

int EventSystem::PixelDragThreshold()
{
    return S().dragThreshold;
}

void EventSystem::SetPixelDragThreshold(int pixels)
{
    EnsureRunning();
    // At 0 the distance test is always met, so the first movement starts a drag.
    S().dragThreshold = pixels < 0 ? 0 : pixels;
}

// The pointer leads into the slot list, so it should be used at once and not stored. A finger that
// ended normally can still be read until the next pass.
const PointerEventData* EventSystem::GetPointer(int pointerId)
{
    const PointerSlot* slot = FindSlot(pointerId);
    return slot && (slot->active || slot->released) ? &slot->data : nullptr;
}

// Uses the hit from the pointer's last routing instead of casting again.
bool EventSystem::IsPointerOverUI(int pointerId)
{
    const PointerEventData* data = GetPointer(pointerId);
    return data && data->pointerCurrentRaycast.IsValid() &&
           data->pointerCurrentRaycast.module == RaycastModule::UI;
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out)
{
    Raycast(screenPosition, out);
}

SceneObject* EventSystem::Selected()
{
    return S().selected.Get();
}

// Passing nullptr clears the selection, and choosing the object already selected sends no calls.
// The new object is stored before any handler runs, so Selected() already returns it inside
// OnDeselect.
void EventSystem::SetSelected(SceneObject* object)
{
    EventState& s = S();
    if (s.selecting)
    {
        Log::Warning("A selection change made while another was under way was ignored.");
        return;
    }
    if (s.selected.Get() == object)
    {
        return;
    }
    EnsureRunning();
    s.selecting = true;
    SceneObject* previous = s.selected.Get();
    s.selected = object;
    Events::Execute<IDeselectHandler>(previous, &IDeselectHandler::OnDeselect);
    Events::Execute<ISelectHandler>(object, &ISelectHandler::OnSelect);
    s.selecting = false;
}

void EventSystem::AddWorldRaycaster(IWorldRaycaster* raycaster)
{
    EnsureRunning();
    auto& list = WorldRaycasters();
    // A raycaster listed twice would report each of its hits twice. The list holds a plain pointer
    // and does not own it, so the raycaster must stay alive while it is registered.
    if (raycaster && std::find(list.begin(), list.end(), raycaster) == list.end())
    {
        list.push_back(raycaster);
    }
}

void EventSystem::RemoveWorldRaycaster(IWorldRaycaster* raycaster)
{
    std::erase(WorldRaycasters(), raycaster);
}

void EventSystem::EnsureRunning()
{
    Detail::EnsureRuntime();
}

} // namespace Platform::UI
