#pragma once
// Builds components on objects of their own, finds or adds one where it is missing, and copies or
// strips objects down to chosen component types. Used by services that create themselves on first
// use and by components that need a companion on their object. Every operation comes in a form
// with the type as a template argument and, for the build operations and the type lists, a form
// with a ComponentTypeValue chosen at run time. A built object is named after the component's
// type unless a name is given.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace UniEditor
{

namespace Detail
{
// The unqualified name of a type ("Debug_OnEnable" for UniEditor::Debug_OnEnable).
std::string ShortTypeName(const char* mangled);
} // namespace Detail

// The name of a component type, the same for every object.
template <class T> const std::string& TypeName()
{
    static const std::string s_name = Detail::ShortTypeName(typeid(T).name());
    return s_name;
}

// A component type chosen at run time: its name, whether a component is of it (or derives from it),
// how to add one to an object and how to find one in the loaded scenes.
class ComponentTypeValue
{
public:
    template <class T> static ComponentTypeValue Of()
    {
        static_assert(std::is_base_of_v<Platform::Component, T>);
        return ComponentTypeValue(&TypeName<T>(), &IsA<T>, &Add<T>, &FindLoaded<T>);
    }

    const std::string& Name() const { return *m_name; }
    // The component is of this type or of one derived from it.
    bool Matches(const Platform::Component& component) const { return m_matches(component); }
    // The object's first component of this type, added when it has none (a base that cannot be
    // made on its own is only looked up).
    Platform::Component* GetOrAddTo(Platform::SceneObject& object) const { return m_getOrAdd(object); }
    // A component of this type on an active object of the loaded scenes; nullptr when there is none.
    Platform::Component* FindInLoadedScenes() const { return m_findLoaded(); }

private:
    using Matcher = bool (*)(const Platform::Component&);
    using Adder = Platform::Component* (*)(Platform::SceneObject&);
    using Finder = Platform::Component* (*)();
    ComponentTypeValue(const std::string* name, Matcher matches, Adder add, Finder find)
        : m_name(name), m_matches(matches), m_getOrAdd(add), m_findLoaded(find)
    {
    }
    template <class T> static bool IsA(const Platform::Component& c)
    {
        if constexpr (std::is_base_of_v<T, Platform::Component>)
        {
            return true;
        }
        else
        {
            return dynamic_cast<const T*>(&c) != nullptr;
        }
    }
    // A base that cannot be made on its own (Component, Renderer...) is only found.
    template <class T> static Platform::Component* Add(Platform::SceneObject& o)
    {
        if constexpr (std::is_default_constructible_v<T>)
        {
            return o.GetOrAddComponent<T>();
        }
        else
        {
            return o.GetComponent<T>();
        }
    }
    template <class T> static Platform::Component* FindLoaded()
    {
        return Platform::SceneObject::FindObjectOfType<T>();
    }

    const std::string* m_name;
    Matcher m_matches;
    Adder m_getOrAdd;
    Finder m_findLoaded;
};

// Where a built object goes: under a transform, an object or a component's object; none for a root.
struct BuildParent
{
    BuildParent() = default;
    BuildParent(Platform::Transform* parent) : transform(parent) {}
    BuildParent(Platform::SceneObject* parent) : transform(parent ? &parent->GetTransform() : nullptr) {}
    BuildParent(const Platform::Component* parent) : transform(parent ? &parent->GetTransform() : nullptr) {}

    Platform::Transform* transform{nullptr};
};

class ComponentBuilderUtility
{
public:
    // A new object named `name` (the type's name when not given), under `parent` (when given) at
    // its local origin with identity rotation and unit scale, carrying the component (added unless
    // the object already has one). The component's created hook runs inside the call unless a hook
    // batch is open.
    static Platform::Component* BuildComponent(const ComponentTypeValue& type, std::string_view name,
                                               BuildParent parent = {});
    static Platform::Component* BuildComponent(const ComponentTypeValue& type, BuildParent parent = {})
    {
        return BuildComponent(type, type.Name(), parent);
    }
    template <class ComponentType>
    static ComponentType* BuildComponent(std::string_view name, BuildParent parent = {})
    {
        return Built<ComponentType>(BuildComponent(ComponentTypeValue::Of<ComponentType>(), name, parent));
    }
    template <class ComponentType> static ComponentType* BuildComponent(BuildParent parent = {})
    {
        return BuildComponent<ComponentType>(TypeName<ComponentType>(), parent);
    }

    // A component of that type on an active object of the loaded scenes; only when there is none,
    // BuildComponent with the same arguments.
    static Platform::Component* BuildComponentIfDoesntExist(const ComponentTypeValue& type,
                                                            std::string_view name, BuildParent parent = {});
    static Platform::Component* BuildComponentIfDoesntExist(const ComponentTypeValue& type,
                                                            BuildParent parent = {})
    {
        return BuildComponentIfDoesntExist(type, type.Name(), parent);
    }
    template <class ComponentType>
    static ComponentType* BuildComponentIfDoesntExist(std::string_view name, BuildParent parent = {})
    {
        return Built<ComponentType>(
            BuildComponentIfDoesntExist(ComponentTypeValue::Of<ComponentType>(), name, parent));
    }
    template <class ComponentType> static ComponentType* BuildComponentIfDoesntExist(BuildParent parent = {})
    {
        return BuildComponentIfDoesntExist<ComponentType>(TypeName<ComponentType>(), parent);
    }

    // The component on a new object named after its type, beside `a_rObjectPlace` (under the same
    // parent) with the same local position, rotation and scale; nullptr without a place.
    template <class ComponentType>
    static ComponentType* BuildAtSamePlace(const Platform::Component* a_rObjectPlace)
    {
        if (!a_rObjectPlace)
        {
            return nullptr;
        }
        ComponentType* built = BuildComponent<ComponentType>(a_rObjectPlace->GetTransform().Parent());
        CopyLocalPlace(a_rObjectPlace->GetTransform(), built->GetTransform());
        return built;
    }

    // The object's component of that type, added when missing; nullptr for a missing object.
    template <class TComponentType> static TComponentType* GetOrAddComponent(Platform::SceneObject* object)
    {
        return object ? object->GetOrAddComponent<TComponentType>() : nullptr;
    }
    // The same on the component's object.
    template <class TComponentType>
    static TComponentType* GetOrAddComponent(const Platform::Component* a_rComponent)
    {
        return a_rComponent ? GetOrAddComponent<TComponentType>(&a_rComponent->GetSceneObject()) : nullptr;
    }

    // A copy of `source` named `name` keeping, besides its transform, only the components of the
    // listed types (or of types derived from them); the others are removed from the copy at once.
    // nullptr without a source.
    static Platform::SceneObject* CopyComponents(std::string_view name, const Platform::SceneObject* source,
                                                 std::span<const ComponentTypeValue> componentTypesToCopy);
    static Platform::SceneObject*
    CopyComponents(std::string_view name, const Platform::SceneObject* source,
                   std::initializer_list<ComponentTypeValue> componentTypesToCopy)
    {
        return CopyComponents(name, source,
                              std::span(componentTypesToCopy.begin(), componentTypesToCopy.size()));
    }
    template <class T>
    static Platform::SceneObject* CopyComponents(std::string_view name, const Platform::SceneObject* source)
    {
        return CopyComponents(name, source, {ComponentTypeValue::Of<T>()});
    }

    // Destroys the object's components that match the listed types (equal or derived), or with
    // `keepComponentTypes` those that do not; at once when `immediateDestruction`, else at the end
    // of the frame. Transforms are never destroyed.
    static void DestroyComponents(Platform::SceneObject* object,
                                  std::span<const ComponentTypeValue> componentTypes, bool keepComponentTypes,
                                  bool immediateDestruction);
    static void DestroyComponents(Platform::SceneObject* object,
                                  std::initializer_list<ComponentTypeValue> componentTypes,
                                  bool keepComponentTypes, bool immediateDestruction)
    {
        DestroyComponents(object, std::span(componentTypes.begin(), componentTypes.size()),
                          keepComponentTypes, immediateDestruction);
    }

private:
    template <class T> static T* Built(Platform::Component* component) { return static_cast<T*>(component); }
    static void PlaceUnder(Platform::Transform& child, Platform::Transform& parent);
    static void CopyLocalPlace(const Platform::Transform& from, Platform::Transform& to);
};

} // namespace UniEditor
