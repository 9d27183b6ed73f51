#pragma once
// A scene object: name, tag, layer, active flag, a transform and ordered components.
// Objects are owned by the runtime; code keeps Handle<SceneObject> across frames.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Platform
{

struct SceneId
{
    int value{-1};
    friend bool operator==(SceneId, SceneId) = default;
};

class SceneObject final : public Object
{
public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // A new root object in the active scene (or in the template store while a TemplateScope is open).
    static SceneObject* Create(std::string_view name = "New Object");
    static SceneObject* Create(std::string_view name, Transform* parent);

    // Copies an object tree with every component's settings; handles inside the copy that pointed
    // into the original tree point into the copy. The copy is active when the original is. Not
    // from inside another copy (a component's copy constructor): release builds log, nullptr.
    static SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr,
                                    bool worldPositionStays = false);
    static SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                    Transform* parent = nullptr);

    // Active objects only; a name with '/' is a path from a root.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    static void DontDestroyOnLoad(SceneObject* object);
    // Root objects of every loaded scene, the active one first and the kept-across-loads ones last.
    static std::vector<SceneObject*> LoadedRoots();
    // The same into `out` (cleared first), which keeps its capacity from call to call.
    static void LoadedRoots(std::vector<SceneObject*>& out);
    // The first component of type T in the loaded scenes (on active objects unless asked).
    template <class T> static T* FindObjectOfType(bool includeInactive = false)
    {
        for (SceneObject* root : LoadedRoots())
        {
            if (T* found = root->GetComponentInChildren<T>(includeInactive))
            {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false)
    {
        std::vector<T*> out;
        for (SceneObject* root : LoadedRoots())
        {
            root->GetComponentsInChildren<T>(out, includeInactive);
        }
        return out;
    }

    const std::string& GetName() const override { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *m_transform; }
    SceneId GetScene() const { return m_scene; }
    bool IsTemplate() const { return m_isTemplate; }
    bool IsPendingDestroy() const { return m_destroyQueued; }

    // Components. The created hook of an added component runs inside the call (after `init`, when
    // given), or when a scene build or copy finishes, or on first activation of an inactive object.
    template <class T, class... Args> T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), &CloneAs<T>, Detail::HooksOf<T>(), nullptr);
        return raw;
    }
    template <class T, class Init>
    requires std::is_invocable_v<Init, T&> T* AddComponentWith(Init&& init)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        std::function<void()> run = [raw, &init] { init(*raw); };
        Attach(std::move(owned), &CloneAs<T>, Detail::HooksOf<T>(), &run);
        return raw;
    }

    template <class T> T* GetComponent() const
    {
        for (const auto& c : m_components)
        {
            if (!c->m_destroyed)
            {
                if (T* t = dynamic_cast<T*>(c.get()))
                {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T> T* GetOrAddComponent()
    {
        T* found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T> void GetComponents(std::vector<T*>& out) const
    {
        for (const auto& c : m_components)
        {
            if (!c->m_destroyed)
            {
                if (T* t = dynamic_cast<T*>(c.get()))
                {
                    out.push_back(t);
                }
            }
        }
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Objects in the template store never get hooks and are never found.
    static bool IsCreatingTemplates();

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class Object;
    template <class T> static Component* CloneAs(const Component& source)
    {
        if constexpr (std::is_copy_constructible_v<T>)
        {
            return new T(static_cast<const T&>(source));
        }
        else
        {
            return nullptr;
        }
    }

    explicit SceneObject(std::string_view name);
    SceneObject(std::string_view name, ObjectId reservedId);
    void AttachTransform();
    void Attach(std::unique_ptr<Component> component, Component::Cloner cloner, std::uint8_t hooks,
                const std::function<void()>* init);

    std::string m_name;
    std::string m_tag{"Untagged"};
    int m_layer{0};
    bool m_activeSelf{true};
    bool m_activeInHierarchy{true};
    bool m_isTemplate{false};
    bool m_destroyQueued{false};
    bool m_destroyed{false};
    SceneId m_scene;
    Transform* m_transform{nullptr};
    std::vector<std::unique_ptr<Component>> m_components;
    std::int32_t m_storeIndex{-1};
};

// Opens the template store: objects created inside are templates (no hooks, not in any scene).
class TemplateScope
{
public:
    TemplateScope();
    ~TemplateScope();
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;
};

// Defers created/enabled hooks of everything added inside until the outermost batch closes, so a
// builder can set designer values first and every object exists before any created hook runs.
class HookBatch
{
public:
    HookBatch();
    ~HookBatch();
    HookBatch(const HookBatch&) = delete;
    HookBatch& operator=(const HookBatch&) = delete;
};

template <class T> T* Component::GetComponent() const
{
    return m_owner ? m_owner->GetComponent<T>() : nullptr;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !m_activeInHierarchy)
    {
        return nullptr;
    }
    if (T* own = GetComponent<T>())
    {
        return own;
    }
    const Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
    {
        if (T* found = t.GetChild(i)->GetSceneObject().template GetComponentInChildren<T>(includeInactive))
        {
            return found;
        }
    }
    return nullptr;
}

template <class T> void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    if (!includeInactive && !m_activeInHierarchy)
    {
        return;
    }
    GetComponents(out);
    const Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
    {
        t.GetChild(i)->GetSceneObject().template GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const
{
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
    {
        const SceneObject& o = t->GetSceneObject();
        if (includeInactive || o.m_activeInHierarchy)
        {
            if (T* found = o.GetComponent<T>())
            {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace Platform
