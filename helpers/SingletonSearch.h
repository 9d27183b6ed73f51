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

// The first component of type T on an object active in the hierarchy, active scene first, then the
// objects kept across loads. Templates are never found.
template <class T> T* FindInLoadedScenes() { return Platform::SceneObject::FindObjectOfType<T>(); }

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
