/*
 * Owns the scene objects and drives them from creation to destruction. Hooks can destroy objects,
 * so the code mostly carries ids across them and resolves these again afterwards. A change of
 * active or enabled state ends in SyncComponent, which fires the hooks that are due and queues
 * behaviours for RunStartPhase; that phase puts them in the hook lists. Destroy requests wait for
 * RunDeferredDestroys unless made at once through DestroyNow. Lists, queues and depth counters
 * live in one shared WorldState, so a push or begin call needs its matching pop or end.
 */
#include "platform/core/detail/World.h"

#include <algorithm>
#include <deque>
#include <string>

#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/detail/Invokes.h"

namespace Platform
{

// ---------------------------------------------------------------------------------------------
// Object table: slot + generation, so a handle to a freed slot never resolves to its next tenant.

namespace
{
// used differs from object: a reserved slot is in use while object is still null, until Bind fills
// it.
struct Slot
{
    Object* object{nullptr};
    std::uint32_t generation{1};
    bool used{false};
};

std::vector<Slot>& Slots()
{
    // Never destroyed: objects still alive at exit release their slots from their own destructors.
    static auto* s_slots = new std::vector<Slot>(1); // slot 0 is the null id
    return *s_slots;
}

std::vector<std::uint32_t>& FreeSlots()
{
    static auto* s_free = new std::vector<std::uint32_t>();
    return *s_free;
}

// Index in the upper half, generation in the lower: index 3, generation 2 gives 3 * 2^32 + 2 =
// 12884901890. Both take part, so a reused slot gets a different key.
std::uint64_t Key(ObjectId id)
{
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

// Points into the CloneScope of the copy being made and is null at other times.
std::unordered_map<std::uint64_t, ObjectId>* s_cloneMap = nullptr;
} // namespace

namespace Detail
{
bool g_cloneInProgress = false;

Object* ResolveObject(ObjectId id)
{
    const std::vector<Slot>& slots = Slots();
    if (id.index == 0 || id.index >= slots.size())
    {
        return nullptr;
    }
    const Slot& slot = slots[id.index];
    // An old handle fails on the generation; a slot reserved but not yet bound gives null as well.
    return slot.generation == id.generation ? slot.object : nullptr;
}

// Ids inside the tree being copied turn into those of their copies; ids outside it come back
// unchanged, so a copy still refers to the same outside objects.
ObjectId RemapForClone(ObjectId id)
{
    if (s_cloneMap)
    {
        auto it = s_cloneMap->find(Key(id));
        if (it != s_cloneMap->end())
        {
            return it->second;
        }
    }
    return id;
}
} // namespace Detail

ObjectId ObjectTable::Reserve()
{
    std::vector<Slot>& slots = Slots();
    std::vector<std::uint32_t>& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty())
    {
        index = free.back();
        free.pop_back();
    }
    else
    {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back(Slot{});
    }
    // Taken only now, because push_back above may have moved the table.
    Slot& slot = slots[index];
    slot.used = true;
    slot.object = nullptr;
    return ObjectId{index, slot.generation};
}

ObjectId ObjectTable::Allocate(Object* object)
{
    const ObjectId id = Reserve();
    Slots()[id.index].object = object;
    return id;
}

void ObjectTable::Bind(ObjectId id, Object* object)
{
    std::vector<Slot>& slots = Slots();
    if (id.index != 0 && id.index < slots.size() && slots[id.index].generation == id.generation)
    {
        slots[id.index].object = object;
    }
}

void ObjectTable::Release(ObjectId id)
{
    std::vector<Slot>& slots = Slots();
    if (id.index == 0 || id.index >= slots.size())
    {
        return;
    }
    Slot& slot = slots[id.index];
    // A second release of one id would put the index on the free list twice and give two objects
    // the same slot.
    if (slot.generation != id.generation || !slot.used)
    {
        return;
    }
    slot.object = nullptr;
    slot.used = false;
    // Handles {5, 1} go stale here: slot 5 now has generation 2, so they resolve to null even
    // after reuse.
    ++slot.generation;
    FreeSlots().push_back(id.index);
}

Object* ObjectTable::Resolve(ObjectId id)
{
    return Detail::ResolveObject(id);
}

// ---------------------------------------------------------------------------------------------
// Object base

Object::Object() : m_id(ObjectTable::Allocate(this)) {}

Object::Object(ObjectId reserved) : m_id(reserved)
{
    ObjectTable::Bind(m_id, this);
}

// A copy never takes over the id of its source. Within World::Clone it gets the id reserved for
// it, which other copies may already hold through RemapForClone; otherwise it gets a fresh one.
Object::Object(const Object& other)
{
    ObjectId reserved{};
    if (Detail::g_cloneInProgress && s_cloneMap)
    {
        auto it = s_cloneMap->find(Key(other.m_id));
        if (it != s_cloneMap->end())
        {
            reserved = it->second;
        }
    }
    if (reserved.IsNull())
    {
        m_id = ObjectTable::Allocate(this);
    }
    else
    {
        m_id = reserved;
        ObjectTable::Bind(m_id, this);
    }
}

Object::~Object()
{
    ObjectTable::Release(m_id);
}

void Object::Destroy(Object* object, float delaySeconds)
{
    if (object)
    {
        World::QueueDestroy(*object, delaySeconds);
    }
}

void Object::DestroyImmediate(Object* object)
{
    if (object)
    {
        World::DestroyNow(*object);
    }
}

// ---------------------------------------------------------------------------------------------
// World state

namespace
{
struct DelayedDestroy
{
    double due;
    ObjectId id;
};

// holes counts the null entries that RemoveUpdatable leaves in items until a compaction squeezes
// them out.
struct HookListState
{
    std::vector<Behaviour*> items;
    int holes{0};
};

// The queues hold ids, so an entry whose object dies in the meantime resolves to null and is
// skipped. Each scratch list swaps with its queue: the entries being worked on stay put while
// hooks fill the queue, and both keep their memory.
struct WorldState
{
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneRecord> scenes;
    int activeScene{2};
    int templateDepth{0};
    int batchDepth{0};
    std::vector<ObjectId> batchQueue;
    // Live, started behaviours per hook their type overrides, in the order they started.
    HookListState hooks[Detail::HOOK_LIST_COUNT];
    // Number of nested walks over the hook lists; entries must not shift while it is above 0.
    int iterating{0};
    std::vector<ObjectId> startQueue;
    std::vector<ObjectId> startScratch;
    std::vector<ObjectId> destroyQueue;
    std::vector<ObjectId> destroyScratch;
    std::vector<DelayedDestroy> delayed;
    // Lists of objects whose active state changed, one per nesting level of activation changes
    // (hooks may activate other objects), kept for reuse; a deque so deeper levels never move them.
    std::deque<std::vector<ObjectId>> activationLists;
    std::size_t activationDepth{0};

    WorldState() { Init(); }
    // A scene's id is its index here, which FindScene relies on, so these three go in in this
    // order and later ones are appended.
    void Init()
    {
        scenes.clear();
        scenes.push_back(SceneRecord{SceneId{0}, "DontDestroyOnLoad", -1, true, {}});
        scenes.push_back(SceneRecord{SceneId{1}, "[templates]", -1, true, {}});
        scenes.push_back(SceneRecord{SceneId{2}, "", -1, true, {}});
        activeScene = 2;
    }
};

WorldState& W()
{
    static auto* s_world = new WorldState();
    return *s_world;
}

bool IsLive(const Component& c)
{
    return c.IsActiveAndEnabled();
}

} // namespace

// Moves the live entries forward in place and keeps their order: A, null, C becomes A, C, and C's
// slot changes from 2 to 1. The slot must follow, or RemoveUpdatable would clear another
// behaviour's entry.
void World::CompactHookList(int list)
{
    HookListState& hooks = W().hooks[list];
    std::size_t out = 0;
    for (Behaviour* b : hooks.items)
    {
        if (b)
        {
            hooks.items[out] = b;
            b->m_hookSlots[list] = static_cast<std::int32_t>(out);
            ++out;
        }
    }
    hooks.items.resize(out);
    hooks.holes = 0;
}

void World::CompactUpdatable()
{
    WorldState& w = W();
    if (w.iterating > 0)
    {
        return;
    }
    for (int list = 0; list < Detail::HOOK_LIST_COUNT; ++list)
    {
        if (w.hooks[list].holes > 0)
        {
            CompactHookList(list);
        }
    }
}

void World::AddUpdatable(Behaviour& b)
{
    if (b.m_inHookLists)
    {
        return;
    }
    b.m_inHookLists = true;
    WorldState& w = W();
    for (int list = 0; list < Detail::HOOK_LIST_COUNT; ++list)
    {
        // Bit n of m_hooks stands for list n: a value of 5 (binary 101) puts the behaviour in
        // lists 0 and 2.
        if ((b.m_hooks >> list) & 1u)
        {
            // Holes left by behaviours switched off between frames are reclaimed before growing.
            std::vector<Behaviour*>& items = w.hooks[list].items;
            if (items.size() == items.capacity() && w.hooks[list].holes > 0 && w.iterating == 0)
            {
                CompactHookList(list);
            }
            b.m_hookSlots[list] = static_cast<std::int32_t>(items.size());
            items.push_back(&b);
        }
    }
}

void World::RemoveUpdatable(Component& c)
{
    if (!c.m_inHookLists)
    {
        return;
    }
    c.m_inHookLists = false;
    WorldState& w = W();
    for (int list = 0; list < Detail::HOOK_LIST_COUNT; ++list)
    {
        if (const std::int32_t slot = c.m_hookSlots[list]; slot >= 0)
        {
            // A null instead of an erase keeps the other behaviours' slots right and does not
            // disturb a walk in progress.
            w.hooks[list].items[static_cast<std::size_t>(slot)] = nullptr;
            ++w.hooks[list].holes;
            c.m_hookSlots[list] = -1;
        }
    }
}

// The list may contain nulls and may grow, and so move, while a hook runs: walk it by index, skip
// nulls, and do so between BeginIteration and EndIteration.
std::vector<Behaviour*>& World::HookListOf(Detail::HookList list)
{
    return W().hooks[list].items;
}
void World::BeginIteration()
{
    ++W().iterating;
}
void World::EndIteration()
{
    --W().iterating;
    CompactUpdatable();
}

// ---------------------------------------------------------------------------------------------
// Scenes

SceneRecord* World::FindScene(SceneId id)
{
    WorldState& w = W();
    if (id.value < 0 || id.value >= static_cast<int>(w.scenes.size()))
    {
        return nullptr;
    }
    // The pointer is good until CreateScene grows the list. A scene that was unloaded is still
    // found.
    return &w.scenes[static_cast<std::size_t>(id.value)];
}

SceneRecord& World::ActiveScene()
{
    return W().scenes[static_cast<std::size_t>(W().activeScene)];
}

SceneRecord& World::CreateScene(std::string name, int buildIndex)
{
    WorldState& w = W();
    const int id = static_cast<int>(w.scenes.size());
    w.scenes.push_back(SceneRecord{SceneId{id}, std::move(name), buildIndex, true, {}});
    return w.scenes.back();
}

void World::SetActiveScene(SceneId id)
{
    if (FindScene(id))
    {
        W().activeScene = id.value;
    }
}

std::vector<SceneRecord*> World::LoadedScenes()
{
    std::vector<SceneRecord*> out;
    LoadedScenes(out);
    return out;
}

void World::LoadedScenes(std::vector<SceneRecord*>& out)
{
    out.clear();
    WorldState& w = W();
    // The active scene first, then other loaded scenes, then the persistent objects.
    out.push_back(&w.scenes[static_cast<std::size_t>(w.activeScene)]);
    for (std::size_t i = 2; i < w.scenes.size(); ++i)
    {
        if (static_cast<int>(i) != w.activeScene && w.scenes[i].loaded)
        {
            out.push_back(&w.scenes[i]);
        }
    }
    out.push_back(&w.scenes[PERSISTENT_SCENE]);
}

void World::UnloadScene(SceneId id)
{
    SceneRecord* scene = FindScene(id);
    if (!scene || id.value == PERSISTENT_SCENE || id.value == TEMPLATE_SCENE)
    {
        return;
    }
    // Destroying a root can run hooks that create or destroy other roots: take one at a time.
    while (true)
    {
        // Looked up again each time round, because a hook may create a scene and move the list.
        scene = FindScene(id);
        if (scene->roots.empty())
        {
            break;
        }
        DestroyNow(*scene->roots.front());
    }
    // The record stays in place, or the ids of later scenes would no longer match their index.
    scene->loaded = false;
}

// An unknown scene falls back to the active one. The object's m_scene is set here so that
// RemoveRoot can later find the right list.
void World::AddRoot(SceneObject& object, SceneId scene)
{
    SceneRecord* record = FindScene(scene);
    if (!record)
    {
        record = &ActiveScene();
    }
    object.m_scene = record->id;
    record->roots.push_back(&object);
}

// Searches the list of the object's current m_scene, so call it before that field changes; an
// object that is no root is left alone.
void World::RemoveRoot(SceneObject& object)
{
    SceneRecord* record = FindScene(object.m_scene);
    if (!record)
    {
        return;
    }
    auto it = std::find(record->roots.begin(), record->roots.end(), &object);
    if (it != record->roots.end())
    {
        record->roots.erase(it);
    }
}

void World::SetSceneRecursive(SceneObject& object, SceneId scene)
{
    object.m_scene = scene;
    for (Transform* child : object.GetTransform().m_children)
    {
        SetSceneRecursive(child->GetSceneObject(), scene);
    }
}

// ---------------------------------------------------------------------------------------------
// Objects

bool World::CreatingTemplates()
{
    return W().templateDepth > 0;
}
void World::PushTemplateScope()
{
    ++W().templateDepth;
}
void World::PopTemplateScope()
{
    --W().templateDepth;
}

SceneObject* World::NewObject(std::string_view name, ObjectId reserved)
{
    WorldState& w = W();
    std::unique_ptr<SceneObject> owned(reserved.IsNull() ? new SceneObject(name)
                                                         : new SceneObject(name, reserved));
    SceneObject* object = owned.get();
    object->m_isTemplate = CreatingTemplates();
    object->m_storeIndex = static_cast<std::int32_t>(w.objects.size());
    w.objects.push_back(std::move(owned));
    AddRoot(*object, object->m_isTemplate ? SceneId{TEMPLATE_SCENE} : ActiveScene().id);
    return object;
}

// ---------------------------------------------------------------------------------------------
// Hooks

void World::PushBatch()
{
    ++W().batchDepth;
}

void World::PopBatch()
{
    WorldState& w = W();
    // Inner batches leave the queue to the outermost. By now the depth is 0, so SyncComponent runs
    // the hooks instead of queueing the component again.
    if (--w.batchDepth > 0)
    {
        return;
    }
    // Hooks may open batches of their own and queue more: drain until nothing is left.
    std::size_t next = 0;
    while (next < w.batchQueue.size())
    {
        const ObjectId id = w.batchQueue[next++];
        if (auto* c = static_cast<Component*>(Detail::ResolveObject(id)))
        {
            c->m_batchQueued = false;
            SyncComponent(*c);
        }
    }
    w.batchQueue.clear();
}

bool World::InBatch()
{
    return W().batchDepth > 0;
}

void World::QueueStart(Behaviour& b)
{
    // Started once already: it goes straight back into the hook lists, and OnStarted does not run
    // a second time.
    if (b.m_started)
    {
        AddUpdatable(b);
        return;
    }
    if (!b.m_startQueued)
    {
        b.m_startQueued = true;
        W().startQueue.push_back(b.GetId());
    }
}

// Compares what a component has been told with the state it should be in and fires only the
// missing hooks, so an extra call changes nothing. The order is OnCreated, then OnEnabled, then a
// place in the start queue. Components of templates get no hooks.
void World::SyncComponent(Component& c)
{
    if (c.m_destroyed || !c.m_owner || c.m_owner->m_isTemplate)
    {
        return;
    }
    SceneObject& owner = *c.m_owner;
    // OnCreated waits until the object is first active in the hierarchy, but not for the
    // component's own enabled flag.
    if (owner.m_activeInHierarchy && !c.m_created)
    {
        if (InBatch())
        {
            if (!c.m_batchQueued)
            {
                c.m_batchQueued = true;
                W().batchQueue.push_back(c.GetId());
            }
            // Leaving here holds OnEnabled back too, so it cannot come before OnCreated.
            return;
        }
        // Set before the hook, so a nested call from inside OnCreated does not run it again.
        c.m_created = true;
        const ObjectId id = c.GetId();
        c.OnCreated();
        // Order matters: the id must resolve before c is touched, as the hook may have freed it.
        if (!Detail::ResolveObject(id) || c.m_destroyed)
        {
            return;
        }
    }
    // Worked out after OnCreated, which may itself have changed the enabled flag or the active
    // state.
    const bool shouldBeEnabled = c.m_created && c.m_enabled && owner.m_activeInHierarchy;
    if (shouldBeEnabled && !c.m_enabledHookActive)
    {
        c.m_enabledHookActive = true;
        const ObjectId id = c.GetId();
        c.OnEnabled();
        if (!Detail::ResolveObject(id) || c.m_destroyed)
        {
            return;
        }
        // OnEnabled may have switched the component off again, and then it must not be queued.
        if (c.IsBehaviour() && IsLive(c))
        {
            QueueStart(static_cast<Behaviour&>(c));
        }
    }
    else if (!shouldBeEnabled && c.m_enabledHookActive)
    {
        c.m_enabledHookActive = false;
        // Out of the hook lists before OnDisabled, so a walk in progress no longer reaches it.
        RemoveUpdatable(c);
        c.OnDisabled();
    }
}

void World::ComponentAttached(Component& component)
{
    SyncComponent(component);
}

void World::EnabledChanged(Component& component)
{
    SyncComponent(component);
}

// Writes the new state to the whole tree before any hook runs, so hooks see the final state
// everywhere. The list names parents before children and holds just the objects that flipped: a
// child with its own flag off stays inactive when its parent is switched on and is not listed.
void CollectChanged(SceneObject& object, bool parentActive, std::vector<ObjectId>& changed)
{
    const bool active = object.IsActiveSelf() && parentActive;
    if (active != object.IsActiveInHierarchy())
    {
        changed.push_back(object.GetId());
    }
    World::SetActiveInHierarchy(object, active);
    for (Transform* child : object.GetTransform().Children())
    {
        CollectChanged(child->GetSceneObject(), active, changed);
    }
}

void World::SetActiveInHierarchy(SceneObject& object, bool active)
{
    object.m_activeInHierarchy = active;
}

void World::ActivationChanged(SceneObject& root)
{
    if (root.m_isTemplate)
    {
        const Transform* parent = root.GetTransform().Parent();
        CollectChangedTemplate(root, parent ? parent->GetSceneObject().m_activeInHierarchy : true);
        return;
    }
    const Transform* parent = root.GetTransform().Parent();
    const bool parentActive = parent ? parent->GetSceneObject().m_activeInHierarchy : true;
    WorldState& w = W();
    if (w.activationDepth == w.activationLists.size())
    {
        w.activationLists.emplace_back();
    }
    std::vector<ObjectId>& changed = w.activationLists[w.activationDepth];
    changed.clear();
    // Raises the depth for as long as this call lasts, on every way out; a nested call then takes
    // the next list instead of clearing this one.
    struct Level
    {
        std::size_t& depth;
        explicit Level(std::size_t& d) : depth(d) { ++depth; }
        ~Level() { --depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
    } level(w.activationDepth);
    CollectChanged(root, parentActive, changed);
    for (const ObjectId id : changed)
    {
        auto* object = static_cast<SceneObject*>(Detail::ResolveObject(id));
        if (!object || object->m_destroyed)
        {
            continue;
        }
        for (std::size_t i = 0; i < object->m_components.size(); ++i)
        {
            const ObjectId componentId = object->m_components[i]->GetId();
            SyncComponent(*object->m_components[i]);
            // With the object gone its component list is gone too, so nothing here may be read.
            if (!Detail::ResolveObject(id))
            {
                break;
            }
            auto* c = static_cast<Component*>(Detail::ResolveObject(componentId));
            // Routines stop when the object becomes inactive; switching off just the component
            // goes through EnabledChanged, which does not stop them.
            if (c && !object->m_activeInHierarchy && c->IsBehaviour())
            {
                RoutineScheduler::StopAll(static_cast<Behaviour&>(*c));
            }
        }
    }
}

// Sets the flags without listing changes or running hooks. Clone uses it for ordinary objects as
// well, before their components are attached.
void World::CollectChangedTemplate(SceneObject& object, bool parentActive)
{
    object.m_activeInHierarchy = object.m_activeSelf && parentActive;
    for (Transform* child : object.GetTransform().m_children)
    {
        CollectChangedTemplate(child->GetSceneObject(), object.m_activeInHierarchy);
    }
}

void World::RunStartPhase()
{
    WorldState& w = W();
    // Components that become live during a started hook start in this same phase.
    while (!w.startQueue.empty())
    {
        w.startScratch.clear();
        std::swap(w.startScratch, w.startQueue);
        for (const ObjectId id : w.startScratch)
        {
            auto* c = static_cast<Component*>(Detail::ResolveObject(id));
            if (!c)
            {
                continue;
            }
            // Cleared before the checks, so a behaviour that is off at this moment can be queued
            // again once it is enabled.
            c->m_startQueued = false;
            if (c->m_started || !IsLive(*c))
            {
                continue;
            }
            auto& b = static_cast<Behaviour&>(*c);
            b.m_started = true;
            // Before OnStarted: if that hook disables the behaviour, RemoveUpdatable finds it in
            // the lists. Adding it afterwards would leave a disabled behaviour in them.
            AddUpdatable(b);
            b.OnStarted();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::QueueDestroy(Object& object, float delaySeconds)
{
    WorldState& w = W();
    if (auto* c = dynamic_cast<Component*>(&object); c && c->IsTransform())
    {
        Log::Error("A transform cannot be destroyed on its own; destroy its scene object instead.");
        return;
    }
    if (delaySeconds > 0.0f)
    {
        // At game time 10 a delay of 1.5 makes it due at 11.5. No flag is set yet, so an earlier
        // undelayed request still goes through.
        w.delayed.push_back(DelayedDestroy{Time::GameTimeAsDouble() + delaySeconds, object.GetId()});
        return;
    }
    if (auto* so = dynamic_cast<SceneObject*>(&object))
    {
        if (so->m_destroyQueued)
        {
            return;
        }
        so->m_destroyQueued = true;
    }
    else if (auto* c = dynamic_cast<Component*>(&object))
    {
        if (c->m_destroyQueued)
        {
            return;
        }
        c->m_destroyQueued = true;
    }
    w.destroyQueue.push_back(object.GetId());
}

namespace
{
// A parent always comes before its descendants here; DestroyTree frees the list backwards for that
// reason.
void CollectTree(SceneObject& object, std::vector<ObjectId>& out)
{
    out.push_back(object.GetId());
    for (Transform* child : object.GetTransform().Children())
    {
        CollectTree(child->GetSceneObject(), out);
    }
}

template <class F> void ForEachAlive(const std::vector<ObjectId>& ids, F&& f)
{
    for (const ObjectId id : ids)
    {
        if (auto* o = static_cast<SceneObject*>(Detail::ResolveObject(id)))
        {
            f(*o);
        }
    }
}
} // namespace

void World::ShutDownComponent(Component& c)
{
    if (c.m_enabledHookActive)
    {
        c.m_enabledHookActive = false;
        RemoveUpdatable(c);
        c.OnDisabled();
    }
    RemoveUpdatable(c);
    if (c.IsBehaviour())
    {
        auto& b = static_cast<Behaviour&>(c);
        RoutineScheduler::StopAll(b);
        Invokes::CancelAll(b.GetId());
    }
}

void World::DestroyNow(Object& object)
{
    if (auto* so = dynamic_cast<SceneObject*>(&object))
    {
        DestroyTree(*so);
        return;
    }
    auto* c = dynamic_cast<Component*>(&object);
    if (!c || c->m_destroyed)
    {
        return;
    }
    if (c->IsTransform())
    {
        Log::Error("A transform cannot be destroyed on its own; destroy its scene object instead.");
        return;
    }
    const ObjectId id = c->GetId();
    c->m_destroyQueued = true;
    ShutDownComponent(*c);
    if (!Detail::ResolveObject(id))
    {
        return;
    }
    // OnDestroyed pairs with OnCreated: a component whose object was never active gets neither.
    if (c->m_created && !c->m_destroyHookRun && !c->m_owner->m_isTemplate)
    {
        c->m_destroyHookRun = true;
        c->OnDestroyed();
        if (!Detail::ResolveObject(id))
        {
            return;
        }
    }
    c->m_destroyed = true;
    SceneObject& owner = *c->m_owner;
    // The owner holds the component through a unique_ptr, so erasing the entry frees it and c must
    // not be used afterwards.
    auto it = std::find_if(owner.m_components.begin(), owner.m_components.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != owner.m_components.end())
    {
        owner.m_components.erase(it);
    }
}

void World::DestroyTree(SceneObject& root)
{
    if (root.m_destroyed)
    {
        return;
    }
    std::vector<ObjectId> tree;
    CollectTree(root, tree);
    // Marked before any hook runs, so a hook that destroys part of this tree again finds it
    // already taken care of and returns from DestroyTree at once.
    ForEachAlive(tree,
                 [](SceneObject& o)
                 {
                     o.m_destroyed = true;
                     o.m_destroyQueued = true;
                 });
    // Disabled hooks for the whole tree, then destroyed hooks, parents before children.
    ForEachAlive(tree,
                 [](SceneObject& o)
                 {
                     for (std::size_t i = 0; i < o.m_components.size(); ++i)
                     {
                         ShutDownComponent(*o.m_components[i]);
                     }
                 });
    ForEachAlive(tree,
                 [](SceneObject& o)
                 {
                     if (o.m_isTemplate)
                     {
                         return;
                     }
                     for (std::size_t i = 0; i < o.m_components.size(); ++i)
                     {
                         Component& c = *o.m_components[i];
                         if (c.m_created && !c.m_destroyHookRun)
                         {
                             c.m_destroyHookRun = true;
                             c.OnDestroyed();
                         }
                     }
                 });
    ForEachAlive(tree,
                 [](SceneObject& o)
                 {
                     for (auto& c : o.m_components)
                     {
                         c->m_destroyed = true;
                     }
                 });
    // Unlink the root from its parent or scene.
    if (auto* rootAlive = static_cast<SceneObject*>(Detail::ResolveObject(tree.front())))
    {
        Transform& t = rootAlive->GetTransform();
        if (Transform* parent = t.m_parent)
        {
            auto& siblings = parent->m_children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
            t.m_parent = nullptr;
            if (!parent->GetSceneObject().m_destroyed)
            {
                parent->NotifyChildrenChanged();
            }
        }
        else
        {
            RemoveRoot(*rootAlive);
        }
    }
    // Free children before parents so no freed transform is left in a live child list.
    WorldState& w = W();
    // A tree collected as R, A, A1, B is freed as B, A1, A, R.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
    {
        auto* o = static_cast<SceneObject*>(Detail::ResolveObject(*it));
        if (!o)
        {
            continue;
        }
        // A child added by a hook after the tree was collected goes with its parent.
        while (!o->GetTransform().m_children.empty())
        {
            Transform* child = o->GetTransform().m_children.back();
            o->GetTransform().m_children.pop_back();
            // With no parent set, DestroyTree treats the child as a root of its own; it is in no
            // root list, so RemoveRoot finds nothing to take out.
            child->m_parent = nullptr;
            if (!child->GetSceneObject().m_destroyed)
            {
                DestroyTree(child->GetSceneObject());
            }
        }
        if (Transform* parent = o->GetTransform().m_parent)
        {
            auto& siblings = parent->m_children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &o->GetTransform()), siblings.end());
            o->GetTransform().m_parent = nullptr;
        }
        const std::int32_t index = o->m_storeIndex;
        if (index < 0 || static_cast<std::size_t>(index) >= w.objects.size() || w.objects[index].get() != o)
        {
            continue;
        }
        std::unique_ptr<SceneObject> doomed = std::move(w.objects[static_cast<std::size_t>(index)]);
        // The last object fills the gap: when index 1 of 5 goes, the object at 4 moves to 1 and
        // its m_storeIndex becomes 1.
        if (static_cast<std::size_t>(index) != w.objects.size() - 1)
        {
            w.objects[static_cast<std::size_t>(index)] = std::move(w.objects.back());
            w.objects[static_cast<std::size_t>(index)]->m_storeIndex = index;
        }
        w.objects.pop_back();
        // Freed only when the store is in order again, so destructors that reach the store find it
        // consistent.
        doomed.reset();
    }
}

void World::RunDeferredDestroys()
{
    WorldState& w = W();
    if (!w.delayed.empty())
    {
        const double now = Time::GameTimeAsDouble();
        for (std::size_t i = 0; i < w.delayed.size();)
        {
            if (w.delayed[i].due <= now)
            {
                if (Object* o = Detail::ResolveObject(w.delayed[i].id))
                {
                    QueueDestroy(*o, 0.0f);
                }
                // The last entry takes this place, so i stays where it is and that entry is looked
                // at next.
                w.delayed[i] = w.delayed.back();
                w.delayed.pop_back();
            }
            else
            {
                ++i;
            }
        }
    }
    while (!w.destroyQueue.empty())
    {
        w.destroyScratch.clear();
        std::swap(w.destroyScratch, w.destroyQueue);
        for (const ObjectId id : w.destroyScratch)
        {
            if (Object* o = Detail::ResolveObject(id))
            {
                DestroyNow(*o);
            }
        }
    }
}

void World::DestroyAllForTests()
{
    WorldState& w = W();
    for (std::size_t i = 0; i < w.scenes.size(); ++i)
    {
        while (!w.scenes[i].roots.empty())
        {
            DestroyNow(*w.scenes[i].roots.front());
        }
    }
    // Anything left unlinked (should not happen) is freed without hooks.
    w.objects.clear();
}

void World::ResetForTests()
{
    // First, because hooks run here and can fill the queues and lists that are cleared below.
    DestroyAllForTests();
    WorldState& w = W();
    w.batchDepth = 0;
    w.templateDepth = 0;
    w.batchQueue.clear();
    for (HookListState& hooks : w.hooks)
    {
        hooks.items.clear();
        hooks.holes = 0;
    }
    w.iterating = 0;
    w.startQueue.clear();
    w.destroyQueue.clear();
    w.delayed.clear();
    w.Init();
}

// ---------------------------------------------------------------------------------------------
// Copies

namespace
{
struct CloneScope
{
    std::unordered_map<std::uint64_t, ObjectId> map;
    CloneScope()
    {
        s_cloneMap = &map;
        Detail::g_cloneInProgress = true;
    }
    ~CloneScope()
    {
        s_cloneMap = nullptr;
        Detail::g_cloneInProgress = false;
        // Reservations never bound (a component that could not be copied) go back.
        for (auto& [key, id] : map)
        {
            if (!Detail::ResolveObject(id))
            {
                ObjectTable::Release(id);
            }
        }
    }
};

// Parents before children, so Clone has made the parent's copy by the time a child looks for it.
void CollectForClone(const SceneObject& object, std::vector<const SceneObject*>& out)
{
    out.push_back(&object);
    for (const Transform* child : object.GetTransform().Children())
    {
        CollectForClone(child->GetSceneObject(), out);
    }
}
} // namespace

SceneObject* World::Clone(const SceneObject& original, Transform* parent, bool worldPositionStays)
{
    // There is one shared id map, and an inner copy would replace it.
    if (!HUB_EXPECT(!Detail::g_cloneInProgress,
                    "An object cannot be copied while another copy is being made."))
    {
        return nullptr;
    }
    std::vector<const SceneObject*> sources;
    CollectForClone(original, sources);

    // Declared outside the block below so that it outlives CloneScope: the created hooks held back
    // by the batch run after the id map is closed and may make copies of their own.
    HookBatch batch;
    SceneObject* rootCopy = nullptr;
    {
        CloneScope scope;
        for (const SceneObject* src : sources)
        {
            // Every id is reserved before anything is copied, so a component can be pointed at a
            // copy that is made later.
            scope.map[Key(src->GetId())] = ObjectTable::Reserve();
            for (const auto& c : src->m_components)
            {
                if (!c->m_destroyed)
                {
                    scope.map[Key(c->GetId())] = ObjectTable::Reserve();
                }
            }
        }
        // Objects and hierarchy first, so active states are right when components attach.
        std::vector<SceneObject*> copies;
        copies.reserve(sources.size());
        for (const SceneObject* src : sources)
        {
            SceneObject* copy = NewObject(src->m_name, scope.map[Key(src->GetId())]);
            copy->m_tag = src->m_tag;
            copy->m_layer = src->m_layer;
            copy->m_activeSelf = src->m_activeSelf;
            // The transform copy takes the id reserved for it.
            auto transform = std::make_unique<Transform>(src->GetTransform());
            transform->m_owner = copy;
            transform->m_created = true;
            // Switched over before the clear below frees the components the new object came with.
            // The pointer stays good after the move, as only ownership changes hands.
            copy->m_transform = transform.get();
            copy->m_components.clear();
            copy->m_components.push_back(std::move(transform));
            // The root's link is settled further down; these go under the copy of their parent,
            // out of the root list where NewObject put them.
            if (src != &original)
            {
                const ObjectId parentId =
                    scope.map[Key(src->GetTransform().Parent()->GetSceneObject().GetId())];
                auto* parentCopy = static_cast<SceneObject*>(Detail::ResolveObject(parentId));
                RemoveRoot(*copy);
                copy->m_transform->m_parent = parentCopy->m_transform;
                parentCopy->m_transform->m_children.push_back(copy->m_transform);
            }
            copies.push_back(copy);
        }
        rootCopy = copies.front();
        Transform& rootTransform = rootCopy->GetTransform();
        const Transform& srcTransform = original.GetTransform();
        if (parent)
        {
            if (parent->GetSceneObject().m_isTemplate != rootCopy->m_isTemplate)
            {
                Log::Error("A copy cannot be placed under an object of another store.");
            }
            else
            {
                RemoveRoot(*rootCopy);
                rootTransform.m_parent = parent;
                parent->m_children.push_back(&rootTransform);
                SetSceneRecursive(*rootCopy, parent->GetSceneObject().m_scene);
            }
        }
        for (SceneObject* copy : copies)
        {
            if (copy != rootCopy)
            {
                copy->m_scene = rootCopy->m_scene;
            }
        }
        // The links were set directly, without the setters that mark the cache dirty.
        rootTransform.ForceDirty();
        // World position and rotation are taken from the original: local (1, 0, 0) under an
        // unscaled, unrotated parent at (10, 0, 0) becomes (11, 0, 0) for a copy without parent.
        // Otherwise the copied local values apply to the new parent. The local scale is copied
        // either way.
        if (!parent || worldPositionStays)
        {
            rootTransform.SetPositionAndRotation(srcTransform.Position(), srcTransform.Rotation());
        }
        // Active states of the copy (no hooks yet: components are attached below).
        const Transform* p = rootTransform.Parent();
        CollectChangedTemplate(*rootCopy, p ? p->GetSceneObject().m_activeInHierarchy : true);

        for (std::size_t i = 0; i < sources.size(); ++i)
        {
            const SceneObject* src = sources[i];
            SceneObject* copy = copies[i];
            for (const auto& c : src->m_components)
            {
                if (c->m_destroyed || c->IsTransform())
                {
                    continue;
                }
                Component* made = c->m_cloner ? c->m_cloner(*c) : nullptr;
                if (!made)
                {
                    Log::Error("A component of \"" + src->m_name + "\" cannot be copied and was left out.");
                    continue;
                }
                copy->Attach(std::unique_ptr<Component>(made), c->m_cloner, c->m_hooks, nullptr);
            }
        }
    }
    if (parent)
    {
        parent->NotifyChildrenChanged();
    }
    return rootCopy;
}

} // namespace Platform
