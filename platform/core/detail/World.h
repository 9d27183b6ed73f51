/*
 * Declares the static state-changing calls that the core's source files share: an id table, scene
 * records, and the lists of behaviours per hook. Everything is static, so there is one world per
 * process and no instance to pass around. A hook pass goes from CallHook to ForEachLive, which
 * walks one list between BeginIteration and EndIteration.
 */
#pragma once
// Runtime internals shared by the core's .cpp files. Not for game code.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace Platform
{

class ObjectTable
{
public:
    static ObjectId Allocate(Object* object);
    static ObjectId Reserve();
    static void Bind(ObjectId id, Object* object);
    static void Release(ObjectId id);
    static Object* Resolve(ObjectId id);
    // Writes the id into the object and nothing else; the table is not touched here.
    static void Assign(Object& object, ObjectId id) { object.m_id = id; }
};

struct SceneRecord
{
    SceneId id;
    std::string name;
    int buildIndex{-1};
    bool loaded{false};
    // Plain pointers: destroying the record does not delete the objects.
    std::vector<SceneObject*> roots;
};

class World
{
public:
    static constexpr int PERSISTENT_SCENE = 0;
    static constexpr int TEMPLATE_SCENE = 1;

    // Scenes.
    static SceneRecord* FindScene(SceneId id);
    // Returns a reference, so unlike FindScene it cannot report that there is no scene.
    static SceneRecord& ActiveScene();
    static SceneRecord& CreateScene(std::string name, int buildIndex);
    static void SetActiveScene(SceneId id);
    static std::vector<SceneRecord*> LoadedScenes();
    static void LoadedScenes(std::vector<SceneRecord*>& out);
    static void UnloadScene(SceneId id);
    static void AddRoot(SceneObject& object, SceneId scene);
    static void RemoveRoot(SceneObject& object);
    static void SetSceneRecursive(SceneObject& object, SceneId scene);

    // Objects.
    static SceneObject* NewObject(std::string_view name, ObjectId reserved);
    static bool CreatingTemplates();
    static void PushTemplateScope();
    static void PopTemplateScope();

    // Hooks.
    static void PushBatch();
    static void PopBatch();
    static bool InBatch();
    static void ComponentAttached(Component& component);
    static void ActivationChanged(SceneObject& root);
    static void EnabledChanged(Component& component);
    static void RunStartPhase();
    // Calls `call` on every live, started behaviour whose type overrides the list's hook; entries
    // added meanwhile wait for the next pass.
    template <class Call> static void ForEachLive(Detail::HookList list, Call&& call)
    {
        // This is the list itself, not a copy. A call may append and make the vector reallocate,
        // so the loop uses an index and a count taken up front: with 3 entries and one appended
        // during the pass, it still stops after index 2. The list must not shrink before
        // EndIteration, or the index would run past its end.
        std::vector<Behaviour*>& items = HookListOf(list);
        BeginIteration();
        const std::size_t count = items.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            // The slot is read afresh at each step, so an entry set to null by an earlier call in
            // the same pass is skipped.
            if (Behaviour* b = items[i])
            {
                call(*b);
            }
        }
        EndIteration();
    }
    // The hook is a template argument, so the lambda captures nothing. LIST and HOOK must belong
    // together; nothing here checks the pair.
    template <Detail::HookList LIST, void (Behaviour::*HOOK)()> static void CallHook()
    {
        ForEachLive(LIST, [](Behaviour& b) { (b.*HOOK)(); });
    }
    static std::vector<Behaviour*>& HookListOf(Detail::HookList list);
    static void BeginIteration();
    static void EndIteration();
    static void CompactUpdatable();
    static void CompactHookList(int list);

    // Destruction.
    static void QueueDestroy(Object& object, float delaySeconds);
    static void DestroyNow(Object& object);
    static void RunDeferredDestroys();
    static void DestroyAllForTests();

    // Copies.
    static SceneObject* Clone(const SceneObject& original, Transform* parent, bool worldPositionStays);

    static void ResetForTests();

private:
    static void SyncComponent(Component& c);
    static void QueueStart(Behaviour& b);
    static void AddUpdatable(Behaviour& b);
    static void RemoveUpdatable(Component& c);
    static void SetActiveInHierarchy(SceneObject& object, bool active);
    static void CollectChangedTemplate(SceneObject& object, bool parentActive);
    static void ShutDownComponent(Component& c);
    static void DestroyTree(SceneObject& root);
    // This names a function directly in Platform; one of the same name in an unnamed namespace
    // would not get this access.
    friend void CollectChanged(SceneObject&, bool, std::vector<ObjectId>&);
};

} // namespace Platform
