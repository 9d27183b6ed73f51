#pragma once
// One set of things an activator switches together: controllers, objects and components that
// follow the group, and objects and components that do the opposite.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace UniActivation
{

class ActivationControllerBase;

struct ActivationGroup
{
    std::vector<Platform::Handle<ActivationControllerBase>> activationControllers;
    std::vector<Platform::Handle<Platform::SceneObject>> sceneObjects;
    std::vector<Platform::Handle<Platform::Component>> components;
    // Switched the other way: off while the group is on, on when it goes off.
    std::vector<Platform::Handle<Platform::SceneObject>> sceneObjectsToDeactivate;
    std::vector<Platform::Handle<Platform::Component>> componentsToDeactivate;

    // Switches the group on or off. When switching off for a newly selected group, members that
    // group shares are left as they are. Missing entries are skipped.
    void Activate(bool activate, const ActivationGroup* selected) const;

    bool Contains(const ActivationControllerBase* controller) const;
    bool Contains(const Platform::Component* component) const;
    bool Contains(const Platform::SceneObject* object) const;

    friend bool operator==(const ActivationGroup&, const ActivationGroup&) = default;
};

} // namespace UniActivation
