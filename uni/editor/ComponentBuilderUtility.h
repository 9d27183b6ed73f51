#pragma once
// Builds components on objects of their own, or adds one where it is missing. Used by services
// that create themselves on first use and by components that need a companion on their object.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace UniEditor
{

class ComponentBuilderUtility
{
public:
    // A new object named `name`, under `parent` (when given) at its local origin with identity
    // rotation and unit scale, carrying the component (added unless the object already has one).
    // The component's created hook runs inside the call unless a hook batch is open.
    template <class ComponentType>
    static ComponentType* BuildComponent(std::string_view name, Platform::Transform* parent = nullptr)
    {
        Platform::SceneObject* object = Platform::SceneObject::Create(name);
        if (parent != nullptr)
        {
            PlaceUnder(object->GetTransform(), *parent);
        }
        return object->GetOrAddComponent<ComponentType>();
    }
    template <class ComponentType>
    static ComponentType* BuildComponent(std::string_view name, Platform::SceneObject* parent)
    {
        return BuildComponent<ComponentType>(name, parent ? &parent->GetTransform() : nullptr);
    }
    template <class ComponentType>
    static ComponentType* BuildComponent(std::string_view name, const Platform::Component* parent)
    {
        return BuildComponent<ComponentType>(name, parent ? &parent->GetTransform() : nullptr);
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

private:
    static void PlaceUnder(Platform::Transform& child, Platform::Transform& parent);
};

} // namespace UniEditor
