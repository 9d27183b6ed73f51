#pragma once
// What the two singleton bases share: the type's name for messages and objects, and the search
// of the loaded scenes for a live component of the type.
//
// A singleton type names itself: static constexpr const char* TYPE_FULL_NAME = "PlayerAccount";

#include <concepts>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"

namespace Helpers::Detail
{

template <class T>
concept NamedSingleton = requires
{
    {
        T::TYPE_FULL_NAME
        } -> std::convertible_to<std::string_view>;
};

// The first component of type T on an object active in the hierarchy, active scene first.
// Templates are never found; objects kept across loads are reached through their registration.
template <class T> T* FindInLoadedScenes()
{
    for (const Platform::Scene& scene : Platform::SceneManager::LoadedScenes())
    {
        for (Platform::SceneObject* root : scene.GetRootObjects())
        {
            if (T* found = root->GetComponentInChildren<T>())
            {
                return found;
            }
        }
    }
    return nullptr;
}

// The registered live instance, else the first one the search finds, which is registered.
// `seeking` (when given) runs before the search, `notFound` when there is still none.
template <class T> T* SeekInstance(Platform::Handle<T>& registered, void (*seeking)(), void (*notFound)())
{
    if (!registered)
    {
        if (seeking)
        {
            seeking();
        }
        registered = FindInLoadedScenes<T>();
    }
    T* instance = registered.Get();
    if (!instance)
    {
        notFound();
    }
    return instance;
}

} // namespace Helpers::Detail
