#pragma once
// Pointer and selection events. A component receives an event by implementing the handler
// interface; the event system delivers each event to the first object, walking up from the hit
// object, that has an active and enabled component implementing it, and calls every such
// component on that object.

#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/ui/PointerEventData.h"

namespace Platform::UI
{

class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Told at press time on the object that would be dragged, before any drag begins.
class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

class ISelectHandler
{
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler
{
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Sending events by hand (a bridge that makes a UI button follow another control, say).
namespace Events
{

template <class Handler> bool HasHandler(const SceneObject& object)
{
    for (const auto& c : object.Components())
    {
        if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
        {
            return true;
        }
    }
    return false;
}

// The object itself or its nearest parent with an active Handler, or nullptr.
template <class Handler> SceneObject* FindHandler(SceneObject* start)
{
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent())
    {
        if (HasHandler<Handler>(t->GetSceneObject()))
        {
            return &t->GetSceneObject();
        }
    }
    return nullptr;
}

// Calls `method` on every active Handler of the object; false when it has none. Stops if a
// handler destroys the object at once.
template <class Handler, class... Params, class... Args>
bool Execute(SceneObject* target, void (Handler::*method)(Params...), Args&&... args)
{
    if (!target)
    {
        return false;
    }
    const Handle<SceneObject> guard(target);
    bool handled = false;
    for (std::size_t i = 0; guard && i < target->Components().size(); ++i)
    {
        Component* c = target->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(c); handler && c->IsActiveAndEnabled())
        {
            handled = true;
            (handler->*method)(args...);
        }
    }
    return handled;
}

// Execute on the nearest object (start or a parent) with a Handler; returns that object.
template <class Handler, class... Params, class... Args>
SceneObject* ExecuteUpwards(SceneObject* start, void (Handler::*method)(Params...), Args&&... args)
{
    SceneObject* target = FindHandler<Handler>(start);
    Execute<Handler>(target, method, std::forward<Args>(args)...);
    return target;
}

} // namespace Events

} // namespace Platform::UI
