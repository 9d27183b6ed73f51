/*
 * Switches five lists from one flag: three follow it and two take its opposite. Contains lets
 * groups overlap: a group going off asks the selected one about each following member and leaves
 * the shared ones alone.
 */
#include "uni/activation/ActivationGroup.h"

#include <algorithm>

#include "uni/activation/ActivationControllerBase.h"

namespace UniActivation
{

namespace
{
template <class T> bool Holds(const std::vector<Platform::Handle<T>>& list, const T* element)
{
    // A null element never matches, even if the list holds empty handles.
    return element && std::find(list.begin(), list.end(), element) != list.end();
}

// Whether a member stays as it is: a group going off keeps what the selected group shares.
template <class T> bool Kept(bool activate, const ActivationGroup* selected, const T* member)
{
    // If a group with x and y goes off for a selected group with y and z, x is switched off and y
    // is not touched. Sharing is looked up in the list of the same kind, so a controller that the
    // other group lists as a component does not count.
    return !activate && selected && selected->Contains(member);
}
} // namespace

void ActivationGroup::Activate(bool activate, const ActivationGroup* selected) const
{
    for (const auto& handle : activationControllers)
    {
        if (ActivationControllerBase* controller = handle.Get();
            controller && !Kept(activate, selected, controller))
        {
            // A controller may answer with a delay or a transition, whereas the components and
            // objects below are switched directly.
            controller->SetActive(activate);
        }
    }
    for (const auto& handle : components)
    {
        if (Platform::Component* component = handle.Get(); component && !Kept(activate, selected, component))
        {
            component->SetEnabled(activate);
        }
    }
    for (const auto& handle : sceneObjects)
    {
        if (Platform::SceneObject* object = handle.Get(); object && !Kept(activate, selected, object))
        {
            object->SetActive(activate);
        }
    }
    for (const auto& handle : componentsToDeactivate)
    {
        if (Platform::Component* component = handle.Get())
        {
            component->SetEnabled(!activate);
        }
    }
    for (const auto& handle : sceneObjectsToDeactivate)
    {
        if (Platform::SceneObject* object = handle.Get())
        {
            object->SetActive(!activate);
        }
    }
}

bool ActivationGroup::Contains(const ActivationControllerBase* controller) const
{
    return Holds(activationControllers, controller);
}

bool ActivationGroup::Contains(const Platform::Component* component) const
{
    return Holds(components, component);
}

bool ActivationGroup::Contains(const Platform::SceneObject* object) const
{
    return Holds(sceneObjects, object);
}

} // namespace UniActivation
