/*
 * Does the work of an instance policy that does not depend on the component's type, for the
 * templates in the header to share. ClaimInstance writes the duplicate line before dropping a
 * newcomer, and applies the lifetime only once the slot is taken.
 */
#include "platform/core/SingleInstance.h"

#include <string>

#include "platform/core/Transform.h"

namespace Platform
{

void InstanceMessage::Write(std::string_view typeName) const
{
    if (text.empty())
    {
        return;
    }
    std::string line;
    if (name == InstanceNameAt::Before)
    {
        line += typeName;
    }
    line += text;
    if (name == InstanceNameAt::After)
    {
        line += typeName;
    }
    Log::Write(level, line);
}

void ApplyInstanceLifetime(Component& instance, InstanceLifetime lifetime)
{
    SceneObject& object = instance.GetSceneObject();
    switch (lifetime)
    {
    case InstanceLifetime::Scene:
        return;
    case InstanceLifetime::KeptWhenRoot:
        if (!instance.GetTransform().Parent())
        {
            SceneObject::DontDestroyOnLoad(&object);
        }
        return;
    case InstanceLifetime::KeptAtRoot:
        // Only root objects can be kept across loads.
        if (instance.GetTransform().Parent())
        {
            instance.GetTransform().SetParent(nullptr);
        }
        SceneObject::DontDestroyOnLoad(&object);
        return;
    }
}

namespace Detail
{

// Destroys the newcomer's whole object, so other components on it go too; Keep and Replace leave
// it alone.
void DropNewcomer(Component& newcomer, Newcomer policy)
{
    SceneObject& object = newcomer.GetSceneObject();
    switch (policy)
    {
    case Newcomer::Keep:
    case Newcomer::Replace:
        return;
    case Newcomer::DeactivateAndDestroy:
        // Deactivation comes first because the destroy takes effect only at the end of the frame.
        object.SetActive(false);
        Object::Destroy(&object);
        return;
    case Newcomer::Destroy:
        Object::Destroy(&object);
        return;
    }
}

} // namespace Detail

} // namespace Platform
