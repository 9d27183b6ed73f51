/*
 * Creates scene objects around a component type picked at run time and strips objects down to a
 * list of such types. Building runs from an optional search of the loaded scenes to a new object,
 * its placement and last its component. Copying clones the whole source, then lets
 * DestroyComponents remove what the list does not name.
 */
#include "uni/editor/ComponentBuilderUtility.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace UniEditor
{

namespace Detail
{
std::string ShortTypeName(const char* mangled)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete. When demangling fails, the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // Namespaces and enclosing classes go; template arguments stay whole.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        const char c = full[i];
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        // Only a "::" outside angle brackets moves the start, so "A::B<C::D>" becomes "B<C::D>".
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
        {
            start = i + 2;
        }
    }
    return full.substr(start);
}
} // namespace Detail

namespace
{
bool MatchesAny(const Platform::Component& component, std::span<const ComponentTypeValue> types)
{
    return std::any_of(types.begin(), types.end(),
                       [&](const ComponentTypeValue& type) { return type.Matches(component); });
}
} // namespace

void ComponentBuilderUtility::PlaceUnder(Platform::Transform& child, Platform::Transform& parent)
{
    child.SetParent(&parent, false);
    // Local values are relative to the parent, so they are reset after it is set.
    child.SetLocalPosition(Platform::Vector3::Zero());
    child.SetLocalRotation(Platform::Quaternion::Identity());
    child.SetLocalScale(Platform::Vector3::One());
}

void ComponentBuilderUtility::CopyLocalPlace(const Platform::Transform& from, Platform::Transform& to)
{
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
}

Platform::Component* ComponentBuilderUtility::BuildComponent(const ComponentTypeValue& type,
                                                             std::string_view name, BuildParent parent)
{
    Platform::SceneObject* object = Platform::SceneObject::Create(name);
    // Placed before the component is added, so a hook that runs during the adding already sees the
    // final parent and position.
    if (parent.transform != nullptr)
    {
        PlaceUnder(object->GetTransform(), *parent.transform);
    }
    return type.GetOrAddTo(*object);
}

Platform::Component* ComponentBuilderUtility::BuildComponentIfDoesntExist(const ComponentTypeValue& type,
                                                                          std::string_view name,
                                                                          BuildParent parent)
{
    // A component that is found stays where it is; the name and parent then have no effect.
    if (Platform::Component* found = type.FindInLoadedScenes())
    {
        return found;
    }
    return BuildComponent(type, name, parent);
}

Platform::SceneObject*
ComponentBuilderUtility::CopyComponents(std::string_view name, const Platform::SceneObject* source,
                                        std::span<const ComponentTypeValue> componentTypesToCopy)
{
    if (!source)
    {
        return nullptr;
    }
    Platform::SceneObject* copy = Platform::SceneObject::Instantiate(*source);
    copy->SetName(name);
    // Keeping the listed types and destroying at once means the caller receives a copy that is
    // already stripped.
    DestroyComponents(copy, componentTypesToCopy, true, true);
    return copy;
}

void ComponentBuilderUtility::DestroyComponents(Platform::SceneObject* object,
                                                std::span<const ComponentTypeValue> componentTypes,
                                                bool keepComponentTypes, bool immediateDestruction)
{
    if (!object)
    {
        return;
    }
    // Chosen first: destroying changes the object's list of components.
    std::vector<Platform::Component*> doomed;
    for (Platform::Component* component : object->GetComponents<Platform::Component>())
    {
        // Doomed when the match differs from the keep flag: matching components go when it is
        // false, the others when it is true. With an empty list nothing matches, so either nothing
        // goes or everything but the transform.
        if (!component->IsTransform() && MatchesAny(*component, componentTypes) != keepComponentTypes)
        {
            doomed.push_back(component);
        }
    }
    for (Platform::Component* component : doomed)
    {
        if (immediateDestruction)
        {
            Platform::Object::DestroyImmediate(component);
        }
        else
        {
            Platform::Object::Destroy(component);
        }
    }
}

} // namespace UniEditor
