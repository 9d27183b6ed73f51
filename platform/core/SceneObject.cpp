/*
 * Creates, copies, activates and finds scene objects, relying on World for the scene lists and the
 * hook calls. A new object gets its transform first; later components are linked to it and set up
 * before World is told of them. The searches share one depth-first walk over the loaded scenes,
 * which ends as soon as a visitor returns true. The two scope classes at the end open and close a
 * World state in pairs.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/detail/World.h"

namespace Platform
{

SceneObject::SceneObject(std::string_view name) : m_name(name)
{
    AttachTransform();
}

SceneObject::SceneObject(std::string_view name, ObjectId reservedId) : Object(reservedId), m_name(name)
{
    AttachTransform();
}

// Puts the transform at index 0 without going through Attach: it gets no cloner or hooks here, is
// marked created at once and is not reported to World.
void SceneObject::AttachTransform()
{
    auto transform = std::make_unique<Transform>();
    transform->m_owner = this;
    transform->m_created = true;
    m_transform = transform.get();
    m_components.push_back(std::move(transform));
}

SceneObject::~SceneObject()
{
    // Components go first (their ids are released with them), the transform last.
    while (m_components.size() > 1)
    {
        // Goes from the last added back to index 1, so a component's destructor can still reach
        // the transform and the components added before it.
        m_components.pop_back();
    }
    m_components.clear();
}

SceneObject* SceneObject::Create(std::string_view name)
{
    return World::NewObject(name, ObjectId{});
}

SceneObject* SceneObject::Create(std::string_view name, Transform* parent)
{
    SceneObject* object = Create(name);
    if (parent)
    {
        object->GetTransform().SetParent(parent, false);
    }
    return object;
}

SceneObject* SceneObject::Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays)
{
    // An object that is only queued for destruction still passes this test.
    if (original.m_destroyed)
    {
        Log::Error("The object to copy has been destroyed.");
        return nullptr;
    }
    return World::Clone(original, parent, worldPositionStays);
}

SceneObject* SceneObject::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                      Transform* parent)
{
    SceneObject* copy = Instantiate(original, parent, false);
    if (copy)
    {
        copy->GetTransform().SetPositionAndRotation(position, rotation);
    }
    return copy;
}

bool SceneObject::IsCreatingTemplates()
{
    return World::CreatingTemplates();
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner, std::uint8_t hooks,
                         const std::function<void()>* init)
{
    Component* raw = component.get();
    raw->m_owner = this;
    raw->m_cloner = cloner;
    raw->m_hooks = hooks;
    m_components.push_back(std::move(component));
    // Runs once the component is in the list, so init can already look it up through its owner,
    // and before World is told, so a created hook sees the values init set.
    if (init)
    {
        (*init)();
    }
    World::ComponentAttached(*raw);
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
    {
        Log::Error("A layer must lie in 0..31.");
        return;
    }
    m_layer = layer;
}

void SceneObject::SetActive(bool active)
{
    // Setting the same value again stops here, so World is told only of real changes. This flag is
    // the object's own; an inactive parent can still keep it inactive in the hierarchy.
    if (m_activeSelf == active || m_destroyed)
    {
        return;
    }
    m_activeSelf = active;
    World::ActivationChanged(*this);
}

namespace
{
// Visits a parent before its children, inactive ones included, so visitors must test for activity
// themselves. True stops the whole walk, not just this branch. A visitor must not add or remove
// children, since the child list is being iterated.
template <class Visit> bool Walk(SceneObject& object, Visit& visit)
{
    if (visit(object))
    {
        return true;
    }
    for (Transform* child : object.GetTransform().Children())
    {
        if (Walk(child->GetSceneObject(), visit))
        {
            return true;
        }
    }
    return false;
}

template <class Visit> void WalkLoaded(Visit visit)
{
    for (SceneRecord* scene : World::LoadedScenes())
    {
        // Copy: a visitor does not change the hierarchy, but keep the walk safe anyway.
        const std::vector<SceneObject*> roots = scene->roots;
        for (SceneObject* root : roots)
        {
            if (Walk(*root, visit))
            {
                return;
            }
        }
    }
}
} // namespace

SceneObject* SceneObject::Find(std::string_view name)
{
    if (name.empty())
    {
        return nullptr;
    }
    const auto slash = name.find('/');
    if (slash != std::string_view::npos)
    {
        // "/A/B/C" gives rootOnly, rootName "A" and rest "B/C"; "/A" has no further slash, so rest
        // is empty and the object itself is the result. Without the leading slash, as in "A/B",
        // the first name may match at any depth.
        const bool rootOnly = slash == 0;
        std::string_view path = rootOnly ? name.substr(1) : name;
        const auto first = path.find('/');
        const std::string_view rootName = path.substr(0, first);
        const std::string_view rest =
            first == std::string_view::npos ? std::string_view{} : path.substr(first + 1);
        SceneObject* result = nullptr;
        WalkLoaded(
            [&](SceneObject& o)
            {
                if (o.GetTransform().Parent() && rootOnly)
                {
                    return false;
                }
                if (o.GetName() != rootName)
                {
                    return false;
                }
                Transform* t = rest.empty() ? &o.GetTransform() : o.GetTransform().Find(rest);
                // Only the end of the path is tested here. If it is missing or inactive the walk
                // goes on, so another object with the same first name can still match.
                if (t && t->GetSceneObject().IsActiveInHierarchy())
                {
                    result = &t->GetSceneObject();
                    return true;
                }
                return false;
            });
        return result;
    }
    SceneObject* result = nullptr;
    WalkLoaded(
        [&](SceneObject& o)
        {
            if (o.IsActiveInHierarchy() && o.GetName() == name)
            {
                result = &o;
                return true;
            }
            return false;
        });
    return result;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag)
{
    SceneObject* result = nullptr;
    WalkLoaded(
        [&](SceneObject& o)
        {
            if (o.IsActiveInHierarchy() && o.CompareTag(tag))
            {
                result = &o;
                return true;
            }
            return false;
        });
    return result;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag)
{
    std::vector<SceneObject*> result;
    WalkLoaded(
        [&](SceneObject& o)
        {
            if (o.IsActiveInHierarchy() && o.CompareTag(tag))
            {
                result.push_back(&o);
            }
            return false;
        });
    return result;
}

std::vector<SceneObject*> SceneObject::LoadedRoots()
{
    std::vector<SceneObject*> roots;
    LoadedRoots(roots);
    return roots;
}

void SceneObject::LoadedRoots(std::vector<SceneObject*>& out)
{
    out.clear();
    // Kept between calls so its storage is reused; calls must therefore come from one thread.
    static std::vector<SceneRecord*> s_scenes;
    World::LoadedScenes(s_scenes);
    for (SceneRecord* scene : s_scenes)
    {
        out.insert(out.end(), scene->roots.begin(), scene->roots.end());
    }
}

void SceneObject::DontDestroyOnLoad(SceneObject* object)
{
    if (!object || object->m_isTemplate)
    {
        return;
    }
    if (object->GetTransform().Parent())
    {
        Log::Warning("Only root objects can be kept across scene loads: \"" + object->GetName() + "\".");
        return;
    }
    // Already kept: returning here leaves its place among the persistent roots unchanged.
    if (object->m_scene.value == World::PERSISTENT_SCENE)
    {
        return;
    }
    // The object leaves its old root list before it joins the persistent one, so no walk meets it
    // twice. The last call takes the descendants along, whose scene ids would otherwise still name
    // the old scene.
    World::RemoveRoot(*object);
    World::AddRoot(*object, SceneId{World::PERSISTENT_SCENE});
    World::SetSceneRecursive(*object, SceneId{World::PERSISTENT_SCENE});
}

TemplateScope::TemplateScope()
{
    World::PushTemplateScope();
}
TemplateScope::~TemplateScope()
{
    World::PopTemplateScope();
}

HookBatch::HookBatch()
{
    World::PushBatch();
}
HookBatch::~HookBatch()
{
    // When this closes the outermost batch the deferred hooks run inside this call, so anything
    // they use must outlive the batch object.
    World::PopBatch();
}

} // namespace Platform
