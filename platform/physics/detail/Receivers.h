#pragma once
// Delivery of physics callbacks to the behaviours of an object, safe against anything the callbacks
// do: the behaviours are listed before the first call, and every call is preceded by a check that the
// object, the behaviour and the event's parties are still there.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Platform::Detail
{

// Behaviour ids of one object, in a buffer of its own per nesting level (a callback may set off
// another delivery).
class ReceiverList
{
public:
    explicit ReceiverList(const SceneObject& object);
    ~ReceiverList();
    ReceiverList(const ReceiverList&) = delete;
    ReceiverList& operator=(const ReceiverList&) = delete;

    const std::vector<ObjectId>& Ids() const { return *m_ids; }

private:
    std::vector<ObjectId>* m_ids;
};

inline bool HasBehaviours(const SceneObject& object)
{
    for (const auto& component : object.Components())
    {
        if (component->IsBehaviour())
        {
            return true;
        }
    }
    return false;
}

// Whether an object still takes physics callbacks: alive, active, and not on its way out.
inline SceneObject* LiveReceiver(ObjectId objectId)
{
    auto* object = static_cast<SceneObject*>(ResolveObject(objectId));
    return object && !object->IsPendingDestroy() && object->IsActiveInHierarchy() ? object : nullptr;
}

// call(behaviour) for each active and enabled behaviour of the object while stillValid() holds.
template <class Valid, class Call> void ForEachReceiver(ObjectId objectId, Valid&& stillValid, Call&& call)
{
    const SceneObject* object = LiveReceiver(objectId);
    if (!object)
    {
        return;
    }
    ReceiverList list(*object);
    for (const ObjectId id : list.Ids())
    {
        if (!stillValid() || !LiveReceiver(objectId))
        {
            return;
        }
        auto* behaviour = static_cast<Behaviour*>(ResolveObject(id));
        if (behaviour && behaviour->IsActiveAndEnabled())
        {
            call(*behaviour);
        }
    }
}

} // namespace Platform::Detail
